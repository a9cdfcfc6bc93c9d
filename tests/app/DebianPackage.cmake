# cpack -G DEB on the build folder, then the package's contents and its declared dependencies:
# every shared library the game loads (ldd) must come from a Debian package the package depends
# on. Arguments: BUILD (the build folder, its game built), GAME (the executable), WORK; RELEASE=ON
# for the package players get (scripts/package.sh): its game must be stripped and link no
# sanitizer runtime. MAINTAINER, when given, is the Maintainer field the package must carry.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND cpack -G DEB -B "${WORK}" --config "${BUILD}/CPackConfig.cmake"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no single package (${status}):\n${out}${err}")
endif()

execute_process(COMMAND dpkg-deb --contents "${debs}" OUTPUT_VARIABLE contents
    COMMAND_ERROR_IS_FATAL ANY)
foreach(file
        ./usr/bin/mahjong
        ./usr/share/sichuan-mahjong/assets/Image/Common.png
        ./usr/share/applications/sichuan-mahjong.desktop
        ./usr/share/icons/hicolor/128x128/apps/sichuan-mahjong.png
        ./usr/share/man/man6/mahjong.6.gz
        ./usr/share/doc/sichuan-mahjong/copyright
        ./usr/share/doc/sichuan-mahjong/changelog.gz)
    string(FIND "${contents}" " ${file}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
    endif()
endforeach()

if(DEFINED MAINTAINER)
    execute_process(COMMAND dpkg-deb --field "${debs}" Maintainer OUTPUT_VARIABLE maintainer
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT maintainer STREQUAL MAINTAINER)
        message(FATAL_ERROR "the package's maintainer is '${maintainer}', not '${MAINTAINER}'")
    endif()
    # Its changelog's newest entry is signed by the same maintainer.
    execute_process(COMMAND dpkg-deb --fsys-tarfile "${debs}"
        COMMAND tar -xO ./usr/share/doc/sichuan-mahjong/changelog.gz
        COMMAND gzip -dc
        OUTPUT_VARIABLE changelog COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "\n -- ([^\n]+)  [A-Z][a-z][a-z], " signed "${changelog}")
    if(NOT CMAKE_MATCH_1 STREQUAL MAINTAINER)
        message(FATAL_ERROR "the changelog is signed '${CMAKE_MATCH_1}', not '${MAINTAINER}':\n${changelog}")
    endif()
endif()

execute_process(COMMAND dpkg-deb --field "${debs}" Depends OUTPUT_VARIABLE depends
    COMMAND_ERROR_IS_FATAL ANY)
# Each linked library at the version its symbols need, so apt refuses a system too old for it.
if(NOT depends MATCHES "libsdl2-2\\.0-0 \\(>= [0-9]")
    message(FATAL_ERROR "the package does not say which SDL2 it needs: ${depends}")
endif()
string(REPLACE "," ";" declared "${depends}")
list(TRANSFORM declared REPLACE "\\(.*\\)" "")
list(TRANSFORM declared STRIP)
if(NOT "fonts-wqy-zenhei" IN_LIST declared)
    message(FATAL_ERROR "the package does not depend on the Chinese font: ${depends}")
endif()

# The libraries the game links directly (readelf), found where the loader finds them (ldd).
execute_process(COMMAND readelf --dynamic "${GAME}" OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ldd "${GAME}" OUTPUT_VARIABLE linked COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
foreach(entry IN LISTS needed)
    string(REGEX REPLACE ".*\\[(.+)\\]" "\\1" name "${entry}")
    # The sanitizers' runtimes come with a sanitizer build only, never with a player's package.
    if(name MATCHES "^lib(asan|ubsan)\\.")
        if(RELEASE)
            message(FATAL_ERROR "a release package's game links ${name}: not a release build")
        endif()
        continue()
    endif()
    # ldd names each library "name => /path (address)", the loader itself "/path (address)".
    string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${name}")
    string(REGEX MATCH "\t${pattern} => (/[^ ]+)" found "${linked}")
    set(path "${CMAKE_MATCH_1}")
    if(NOT found)
        string(REGEX MATCH "\t(/[^ ]+/${pattern}) \\(" found "${linked}")
        set(path "${CMAKE_MATCH_1}")
    endif()
    if(NOT found)
        message(FATAL_ERROR "the loader does not find ${name}:\n${linked}")
    endif()
    # With /lib merged into /usr/lib, the loader's path and the package database's may differ
    # by the /usr in front.
    string(REGEX REPLACE "^/usr/" "/" without "${path}")
    set(owner "")
    foreach(candidate "${path}" "${without}" "/usr${without}")
        execute_process(COMMAND dpkg-query --search "${candidate}" RESULT_VARIABLE status
            OUTPUT_VARIABLE owner ERROR_QUIET)
        if(status EQUAL 0)
            break()
        endif()
    endforeach()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "no Debian package owns ${path}")
    endif()
    string(REGEX REPLACE "[:,].*" "" owner "${owner}")
    if(NOT owner IN_LIST declared)
        message(FATAL_ERROR "the game links ${name} of ${owner}, which the package does not declare: ${depends}")
    endif()
    message(STATUS "${name}: ${owner}")
endforeach()
message(STATUS "Depends: ${depends}")

if(RELEASE)
    # The packed game, not the build's: cpack strips it (CPACK_STRIP_FILES).
    file(MAKE_DIRECTORY "${WORK}/unpacked")
    execute_process(COMMAND dpkg-deb --extract "${debs}" "${WORK}/unpacked" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND readelf --sections "${WORK}/unpacked/usr/bin/mahjong"
        OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
    if(sections MATCHES "\\.debug_info|\\.symtab")
        message(FATAL_ERROR "the packed game is not stripped")
    endif()
    file(SIZE "${WORK}/unpacked/usr/bin/mahjong" size)
    message(STATUS "release package ${debs}: game ${size} bytes, stripped")
endif()
