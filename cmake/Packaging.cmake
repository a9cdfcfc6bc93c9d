# The Debian package (cpack -G DEB in a build folder): what cmake --install puts under /usr,
# depending on the runtime libraries the game links and the Chinese font its text needs
# (engine/render looks the font up through fontconfig and opens it with FreeType).
set(CPACK_PACKAGE_NAME "sichuan-mahjong")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Sichuan Mahjong developers <mahjong@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sichuan mahjong against three computer players (四川麻将)")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "sichuan-mahjong")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libgcc-s1, libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, libpugixml1v5, libfontconfig1, libfreetype6, fonts-wqy-zenhei")
include(CPack)
