# cpack -G DEB on the build folder, then the package's contents and its declared dependencies:
# every shared library the game loads (ldd) must come from a Debian package the package depends
# on. Arguments: BUILD (the build folder, its game built), GAME (the executable), WORK.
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
        ./usr/share/man/man6/mahjong.6)
    string(FIND "${contents}" " ${file}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
    endif()
endforeach()

execute_process(COMMAND dpkg-deb --field "${debs}" Depends OUTPUT_VARIABLE depends
    COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "," ";" declared "${depends}")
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
    # The sanitizers' runtimes come with a sanitizer build only, never with a package's.
    if(name MATCHES "^lib(asan|ubsan)\\.")
        continue()
    endif()
    string(FIND "${linked}" "\t${name} => /" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the loader does not find ${name}:\n${linked}")
    endif()
    string(SUBSTRING "${linked}" ${at} -1 line)
    string(REGEX MATCH "=> (/[^ ]+)" found "${line}")
    set(path "${CMAKE_MATCH_1}")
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
