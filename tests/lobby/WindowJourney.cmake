# The whole way in and back in a real window on a virtual X display, with scripted input: the
# consent dialog, the start button, the lobby, the blood-flow field screen, a round played out by
# the time-outs, the result screen's way back, and the lobby again. Fails on an error in the
# game's trace, a missing picture, or a journey that does not end in the lobby. Arguments:
# XVFB_RUN, GAME, WRITE_RECORD, WORK, SCRIPT.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
# A player rich enough for the blood-flow fields; the host has no consent yet.
execute_process(COMMAND "${WRITE_RECORD}" "${WORK}/data/sav.sav" 20000 RESULT_VARIABLE written)
if(NOT written EQUAL 0)
    message(FATAL_ERROR "the player record could not be written")
endif()
# No start-up gift-bag offer (remote switch IsShowStart 0) after the sign-in panel closes.
file(WRITE "${WORK}/data/remote-switches.txt" "0 1 0\n")
execute_process(
    COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x720x24"
            "${GAME}" --speed 60 --seed 5 --data-dir "${WORK}/data" --script "${SCRIPT}"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the game ended with ${status}:\n${errors}")
endif()
foreach(shot IN ITEMS lobby.png field.png result.png end.png)
    if(NOT EXISTS "${WORK}/${shot}")
        message(FATAL_ERROR "the script's screenshot ${shot} was not written")
    endif()
endforeach()
set(trace "${WORK}/data/log/quibtorna.txt")
if(NOT EXISTS "${trace}")
    message(FATAL_ERROR "no trace file in ${WORK}/data/log")
endif()
file(READ "${trace}" lines)
# A computer player holding only two suits in blood flow writes this diagnostic of its choice of
# discard; it is the rules' own trace line, not a fault.
string(REGEX REPLACE "[^\n]*countLeastShouCard[^\n]*" "" lines "${lines}")
foreach(bad IN ITEMS "error" "Error" "错误" "Invaild" "诈胡" "创建失败")
    string(FIND "${lines}" "${bad}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the trace reports \"${bad}\": see ${trace}")
    endif()
endforeach()
foreach(step IN ITEMS "显示血流成河界面" "立刻开始游戏！！！！2 200 12000 400000")
    string(FIND "${lines}" "${step}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the journey never got to \"${step}\": see ${trace}")
    endif()
endforeach()
string(FIND "${errors}" "missing" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "pictures or sounds are missing:\n${errors}")
endif()
file(READ "${WORK}/end.json" dump LIMIT 200)
string(FIND "${dump}" "\"Scene_Main\"" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the journey did not end in the lobby: see ${WORK}/end.json")
endif()
