# The Debian package (cpack -G DEB in a build folder): what cmake --install puts under /usr,
# depending on the runtime libraries the game links and the Chinese font its text needs
# (engine/render opens the font's file by its path with FreeType).
set(CPACK_PACKAGE_NAME "sichuan-mahjong")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${MAHJONG_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sichuan mahjong against three computer players (四川麻将)")
# The long description as lines of at most 80 characters, as dpkg and apt show it.
set(CPACK_PACKAGE_DESCRIPTION "A single-player game of Sichuan mahjong: you against three computer players,
in blood battle to the end (血战到底) or blood flowing into a river (血流成河),
with the exchange of three, the void suit and fan scoring. Coins, the daily
sign-in, missions and the mall are kept between games.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "sichuan-mahjong")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# Players get no symbol tables (scripts/package.sh packs a release build).
set(CPACK_STRIP_FILES TRUE)
# dpkg-shlibdeps (dpkg-dev, which build-essential brings) declares each library the game uses,
# at the version its symbols need. Declared by hand: the font, whose file the game opens,
# and FreeType, which the game links but whose symbols only SDL2_ttf calls.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfreetype6, fonts-wqy-zenhei")
include(CPack)
