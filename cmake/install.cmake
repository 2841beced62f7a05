# What `cmake --install` puts under the prefix: the game, whose pictures and
# sounds are compiled into it, its audio module in a folder of its own, and
# its desktop integration: the menu entry, the icon in the hicolor theme and
# the AppStream metainfo.
include(GNUInstallDirs)

install(TARGETS saikoro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(SAIKORO_MODULE_DIR lib/saikoro)
install(TARGETS saikoro_audio_module LIBRARY DESTINATION ${SAIKORO_MODULE_DIR})
# The game looks for its audio module there, relative to itself.
file(RELATIVE_PATH SAIKORO_BIN_TO_MODULES /${CMAKE_INSTALL_BINDIR} /${SAIKORO_MODULE_DIR})
target_compile_definitions(saikoro PRIVATE SAIKORO_INSTALLED_MODULE_DIR="${SAIKORO_BIN_TO_MODULES}")

configure_file(${CMAKE_SOURCE_DIR}/packaging/saikoro.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/${SAIKORO_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${SAIKORO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${CMAKE_SOURCE_DIR}/packaging/saikoro.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${SAIKORO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${SAIKORO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon's rendered sizes (assets/README.md), plus its SVG source.
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/images/icon/saikoro_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME saikoro.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/src/icon/saikoro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
