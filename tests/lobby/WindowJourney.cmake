# The whole way in and back in a real window on a virtual X display, with scripted input: the
# consent dialog, the start button, the lobby, the blood-flow field screen, a round played out by
# the time-outs, the result screen's way back, and the lobby again. Fails on an error in the
# game's trace, a missing picture, or a journey that does not end in the lobby. Arguments:
# XVFB_RUN, GAME, WRITE_RECORD, WORK, SCRIPT.
include("${CMAKE_CURRENT_LIST_DIR}/../support/WindowGame.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
# A player rich enough for the blood-flow fields; the host has no consent yet.
execute_process(COMMAND "${WRITE_RECORD}" "${WORK}/data/sav.sav" 20000 RESULT_VARIABLE written)
if(NOT written EQUAL 0)
    message(FATAL_ERROR "the player record could not be written")
endif()
# No start-up gift-bag offer (remote switch IsShowStart 0) after the sign-in panel closes.
file(WRITE "${WORK}/data/remote-switches.txt" "0 1 0\n")
run_in_virtual_display("${XVFB_RUN}" "${WORK}"
    "${GAME}" --frame-clock --speed 60 --seed 5 --data-dir "${WORK}/data" --script "${SCRIPT}")
expect_screenshots("${WORK}" lobby.png field.png result.png end.png)
read_game_trace("${WORK}")
# A computer player holding only two suits in blood flow writes this diagnostic of its choice of
# discard; it is the rules' own trace line, not a fault.
string(REGEX REPLACE "[^\n]*countLeastShouCard[^\n]*" "" lines "${trace_lines}")
expect_clean_trace("${lines}" "创建失败")
expect_steps("${lines}" "显示血流成河界面" "立刻开始游戏！！！！2 200 12000 400000")
expect_nothing_missing("${game_errors}")
file(READ "${WORK}/end.json" dump LIMIT 200)
string(FIND "${dump}" "\"Scene_Main\"" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the journey did not end in the lobby: see ${WORK}/end.json")
endif()
