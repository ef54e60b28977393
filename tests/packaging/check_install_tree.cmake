# Installs the build into a fresh folder and checks that a desktop finds the program there: every
# file in its standard place, icons of the size their folder names, and the desktop entry and the
# metainfo naming the icon and the entry that were installed.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE_DIR}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(failures)
foreach(path IN LISTS quirnax_installed_files)
  if(NOT EXISTS ${STAGE_DIR}/${path})
    list(APPEND failures "missing: ${path}")
  endif()
endforeach()

foreach(size IN LISTS quirnax_icon_sizes)
  set(icon ${STAGE_DIR}/share/icons/hicolor/${size}x${size}/apps/quirnax.png)
  if(EXISTS ${icon})
    # A PNG's header chunk holds width and height as big-endian 32-bit numbers at byte 16.
    file(READ ${icon} header HEX OFFSET 16 LIMIT 8)
    string(SUBSTRING ${header} 0 8 width_hex)
    string(SUBSTRING ${header} 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      list(APPEND failures "icon in ${size}x${size} is ${width}x${height}")
    endif()
  endif()
endforeach()

set(desktop_entry ${STAGE_DIR}/share/applications/quirnax.desktop)
if(EXISTS ${desktop_entry})
  file(STRINGS ${desktop_entry} icon_line REGEX "^Icon=")
  file(STRINGS ${desktop_entry} exec_line REGEX "^Exec=")
  if(NOT icon_line STREQUAL "Icon=quirnax")
    list(APPEND failures "desktop entry names icon '${icon_line}', installed is quirnax.png")
  endif()
  if(NOT exec_line STREQUAL "Exec=quirnax")
    list(APPEND failures "desktop entry starts '${exec_line}', installed is bin/quirnax")
  endif()
endif()

set(metainfo ${STAGE_DIR}/share/metainfo/io.github.quirnax.Quirnax.metainfo.xml)
if(EXISTS ${metainfo})
  file(READ ${metainfo} metainfo_text)
  if(NOT metainfo_text MATCHES "<launchable type=\"desktop-id\">quirnax.desktop</launchable>")
    list(APPEND failures "metainfo does not launch the installed quirnax.desktop")
  endif()
endif()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "installed tree is incomplete:\n  ${report}")
endif()
