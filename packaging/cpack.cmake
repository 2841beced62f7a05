# The Debian package, made by `cpack` (or the `package` target) in the build
# directory. Its library dependencies are read from the game's binary with
# dpkg-shlibdeps; the Qt platform plugins and the two fonts the game's texts
# are drawn in are not linked, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME saikoro)
set(CPACK_PACKAGE_VENDOR "Saikoro developers")
set(CPACK_PACKAGE_CONTACT "Saikoro developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Push-your-luck dice roguelike")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player dice roguelike in Japanese with emoji: six floors of battles fought with one die, where ROLL adds to the bank, a 1 busts and STOP deals the bank as damage."
)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-noto-cjk, fonts-noto-color-emoji")

include(CPack)
