# Plays a round of the debug table in a window on a virtual X display with scripted input, and
# fails on any error in the game's trace or any missing picture. Arguments: XVFB_RUN, GAME, WORK,
# SCRIPT.
include("${CMAKE_CURRENT_LIST_DIR}/../support/WindowGame.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
run_in_virtual_display("${XVFB_RUN}" "${WORK}"
    "${GAME}" --table 1 --frame-clock --speed 60 --seed 5 --data-dir "${WORK}/data" --script "${SCRIPT}")
expect_screenshots("${WORK}" end.png)
read_game_trace("${WORK}")
expect_clean_trace("${trace_lines}")
expect_nothing_missing("${game_errors}")
