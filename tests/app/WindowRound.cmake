# Plays a round of the debug table in a window on a virtual X display with scripted input, and
# fails on any error in the game's trace or any missing picture. Arguments: XVFB_RUN, GAME, WORK,
# SCRIPT.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
    COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x720x24"
            "${GAME}" --table 1 --speed 60 --seed 5 --data-dir "${WORK}/data" --script "${SCRIPT}"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the game ended with ${status}:\n${errors}")
endif()
if(NOT EXISTS "${WORK}/end.png")
    message(FATAL_ERROR "the script's screenshot was not written")
endif()
set(trace "${WORK}/data/log/quibtorna.txt")
if(NOT EXISTS "${trace}")
    message(FATAL_ERROR "no trace file in ${WORK}/data/log")
endif()
file(READ "${trace}" lines)
foreach(bad IN ITEMS "error" "Error" "错误" "Invaild" "诈胡")
    string(FIND "${lines}" "${bad}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the trace reports \"${bad}\": see ${trace}")
    endif()
endforeach()
string(FIND "${errors}" "missing" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "pictures or sounds are missing:\n${errors}")
endif()
