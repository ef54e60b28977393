# Builds the Debian package and checks that it installs every file under /usr, declares what the
# program needs at run time besides the libraries it links, and passes lintian without a tag, down
# to the informational and pedantic ones, but for those the package overrides.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

file(REMOVE_RECURSE ${PACKAGE_DIR})
execute_process(COMMAND ${CPACK} -G DEB -B ${PACKAGE_DIR}
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed: ${result}")
endif()
file(GLOB packages ${PACKAGE_DIR}/quirnax_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one quirnax_*.deb, found: ${packages}")
endif()

execute_process(COMMAND ${DPKG_DEB} --field ${packages} Depends OUTPUT_VARIABLE depends)
execute_process(COMMAND ${DPKG_DEB} --contents ${packages} OUTPUT_VARIABLE contents)

set(failures)
foreach(needed libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n
               fonts-liberation libc6)
  if(NOT depends MATCHES "(^|[ ,])${needed}([ ,(]|$)")
    list(APPEND failures "Depends lacks ${needed}: ${depends}")
  endif()
endforeach()
foreach(path IN LISTS quirnax_installed_files)
  string(REPLACE "." "\\." pattern "./usr/${path}")
  if(NOT contents MATCHES " ${pattern}\n")
    list(APPEND failures "package lacks /usr/${path}")
  endif()
endforeach()

execute_process(COMMAND ${LINTIAN} --pedantic --display-info --fail-on error,warning,info,pedantic
                        --tag-display-limit 0 ${packages}
                RESULT_VARIABLE lintian_result OUTPUT_VARIABLE lintian_output
                ERROR_VARIABLE lintian_output)
if(NOT lintian_result EQUAL 0)
  list(APPEND failures "lintian reports:\n${lintian_output}")
endif()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "Debian package is incomplete:\n  ${report}")
endif()
