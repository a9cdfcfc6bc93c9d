# The steps shared by the tests that run the game in a window on a virtual X display (cmake -P
# scripts): the run, the screenshots it must leave, and the checks of its trace and errors.

# Runs the command after WORK under xvfb-run on a 1280x720 screen, in WORK; fails unless it
# ends with 0. Sets game_errors to what it wrote to its standard error.
function(run_in_virtual_display xvfb_run work)
    execute_process(
        COMMAND "${xvfb_run}" -a -s "-screen 0 1280x720x24" ${ARGN}
        WORKING_DIRECTORY "${work}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the game ended with ${status}:\n${errors}")
    endif()
    set(game_errors "${errors}" PARENT_SCOPE)
endfunction()

function(expect_screenshots work)
    foreach(shot IN LISTS ARGN)
        if(NOT EXISTS "${work}/${shot}")
            message(FATAL_ERROR "the script's screenshot ${shot} was not written")
        endif()
    endforeach()
endfunction()

# The engine names every picture or sound it could not load on standard error.
function(expect_nothing_missing errors)
    string(FIND "${errors}" "missing" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "pictures or sounds are missing:\n${errors}")
    endif()
endfunction()

# Sets trace_lines to the game's trace in WORK's data folder; fails when there is none.
function(read_game_trace work)
    set(trace "${work}/data/log/quibtorna.txt")
    if(NOT EXISTS "${trace}")
        message(FATAL_ERROR "no trace file in ${work}/data/log")
    endif()
    file(READ "${trace}" lines)
    set(trace_lines "${lines}" PARENT_SCOPE)
endfunction()

# Fails when the trace holds one of the words the game writes on a fault, or one of ARGN.
function(expect_clean_trace lines)
    foreach(bad IN ITEMS "error" "Error" "错误" "Invaild" "诈胡" ${ARGN})
        string(FIND "${lines}" "${bad}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "the trace reports \"${bad}\"")
        endif()
    endforeach()
endfunction()

# Fails unless the trace holds each of the journey's steps (ARGN).
function(expect_steps lines)
    foreach(step IN LISTS ARGN)
        string(FIND "${lines}" "${step}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the journey never got to \"${step}\"")
        endif()
    endforeach()
endfunction()
