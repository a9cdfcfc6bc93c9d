# cmake --install into a scratch prefix, then the installed game, started from a folder outside
# the build and the source tree without --assets, reads the installed assets and plays a short
# headless script. Arguments: BUILD (the build folder, its game built), WORK (a scratch folder).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${err}")
endif()

foreach(file
        bin/mahjong
        share/sichuan-mahjong/assets/Image/Common.plist
        share/sichuan-mahjong/assets/game-settings.txt
        share/applications/sichuan-mahjong.desktop
        share/icons/hicolor/48x48/apps/sichuan-mahjong.png
        share/icons/hicolor/256x256/apps/sichuan-mahjong.png
        share/man/man6/mahjong.6.gz
        share/doc/sichuan-mahjong/copyright)
    if(NOT EXISTS "${prefix}/${file}")
        message(FATAL_ERROR "the install lacks ${file}")
    endif()
endforeach()
file(READ "${prefix}/share/applications/sichuan-mahjong.desktop" entry)
foreach(line "Name=四川麻将" "GenericName=Mahjong Game" "Exec=mahjong" "Icon=sichuan-mahjong"
        "Categories=Game;BoardGame;")
    string(FIND "${entry}" "${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the menu entry lacks ${line}")
    endif()
endforeach()

file(MAKE_DIRECTORY "${WORK}/elsewhere")
execute_process(COMMAND "${prefix}/bin/mahjong" --version
    WORKING_DIRECTORY "${WORK}/elsewhere"
    RESULT_VARIABLE status OUTPUT_VARIABLE version ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT version MATCHES "^mahjong [0-9]+\\.[0-9]+\\.[0-9]+\n")
    message(FATAL_ERROR "mahjong --version said (${status}):\n${version}${err}")
endif()
# The installed copy, not the source tree's folder that the build also knows of.
string(FIND "${version}" "assets: ${prefix}/share/sichuan-mahjong/assets\n" installed)
if(installed EQUAL -1)
    message(FATAL_ERROR "the installed game reads assets from elsewhere:\n${version}")
endif()

file(WRITE "${WORK}/script.txt" "wait 2\nscreenshot installed.png\nquit\n")
execute_process(
    COMMAND "${prefix}/bin/mahjong" --headless --seed 3 --data-dir "${WORK}/data"
            --script "${WORK}/script.txt"
    WORKING_DIRECTORY "${WORK}/elsewhere"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed game ended with ${status}:\n${out}${err}")
endif()
if(NOT EXISTS "${WORK}/elsewhere/installed.png")
    message(FATAL_ERROR "the installed game wrote no screenshot")
endif()
string(FIND "${err}" "missing" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "the installed game misses pictures or sounds:\n${err}")
endif()
