# Runs every command the top README shows (its indented lines) and checks that its links stay
# inside the repository. Commands name the release or debug build folder; they run in BUILD,
# the folder under test. The set-up, build, fuzzing, web, package and asset scripts install
# packages, build or rewrite the tree, and the web server runs until stopped: the scripts are
# only checked for being there and readable by their interpreter, the server not run.
# Arguments: SOURCE (the repository), BUILD.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${SOURCE}/README.md lines)
set(failures "")
set(count 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^    [^ ]")
        continue()
    endif()
    string(STRIP "${line}" command)
    math(EXPR count "${count} + 1")
    set(scripts "play|test|build|install-deps|fuzz|build-web|test-web|check-package")
    if(command MATCHES "^(scripts/(${scripts})\\.sh)( |$)")
        set(script ${CMAKE_MATCH_1})
        execute_process(COMMAND bash -n ${SOURCE}/${script} RESULT_VARIABLE status)
        if(NOT status EQUAL 0 OR NOT EXISTS ${SOURCE}/${script})
            string(APPEND failures "${command}: ${script} is missing or not a bash script\n")
        endif()
        continue()
    endif()
    if(command MATCHES "^python3 -m http\\.server ")
        continue()  # serves until stopped; python3 is Debian's
    endif()
    if(command MATCHES "^/usr/bin/python3 ([^ ]+)")
        if(NOT EXISTS ${SOURCE}/${CMAKE_MATCH_1})
            string(APPEND failures "${command}: ${CMAKE_MATCH_1} is missing\n")
        endif()
        continue()
    endif()
    string(REGEX REPLACE "(^| )build(-debug)?/" "\\1${BUILD}/" runnable "${command}")
    string(REGEX REPLACE "--test-dir build(-debug)?( |$)" "--test-dir ${BUILD}\\2" runnable
                         "${runnable}")
    execute_process(COMMAND sh -c "${runnable}" WORKING_DIRECTORY ${SOURCE}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        string(APPEND failures "${command}: exit status ${status}\n${output}\n")
    endif()
endforeach()

# Links: relative paths to files of the repository, never outside it.
file(READ ${SOURCE}/README.md text)
# Brackets would split CMake lists oddly: a link's "](" becomes "LINK(" first.
string(REPLACE "](" "LINK(" marked "${text}")
string(REGEX MATCHALL "LINK\\([^) ]+\\)" links "${marked}")
foreach(link IN LISTS links)
    string(REGEX REPLACE "^LINK\\((.*)\\)$" "\\1" target "${link}")
    if(target MATCHES "^(/|\\.\\.|[a-z]+:)" OR NOT EXISTS ${SOURCE}/${target})
        string(APPEND failures "link ${target} does not point at a file of the repository\n")
    endif()
endforeach()
if(text MATCHES "\\.\\./")
    string(APPEND failures "the README names a path outside the repository\n")
endif()

if(count EQUAL 0)
    string(APPEND failures "no commands found in README.md\n")
endif()
if(failures)
    message(NOTICE "${failures}")
    message(FATAL_ERROR "README.md shows commands or links that do not work as written")
endif()
message(STATUS "${count} README commands work as written")
