# What an installation of the program holds, relative to its prefix; the icon sizes go with their
# file names.
set(quirnax_icon_sizes 32 48 64 128)
set(quirnax_installed_files
    bin/quirnax
    lib/quirnax/modules/libquirnax_print.so
    lib/quirnax/modules/libquirnax_plan.so
    share/applications/quirnax.desktop
    share/metainfo/io.github.quirnax.Quirnax.metainfo.xml
    share/doc/quirnax/copyright
    share/doc/quirnax/changelog.gz
    share/doc/quirnax/examples/spur-table-example.csv
    share/man/man1/quirnax.1.gz
    share/bash-completion/completions/quirnax
    share/lintian/overrides/quirnax)
foreach(size IN LISTS quirnax_icon_sizes)
  list(APPEND quirnax_installed_files share/icons/hicolor/${size}x${size}/apps/quirnax.png)
endforeach()
