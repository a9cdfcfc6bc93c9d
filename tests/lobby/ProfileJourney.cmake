# The mall and the profile in a real window on a virtual X display: the taps come from the
# script, the new name from real key presses (xdotool) through X and SDL's text input. Then
# the record file must hold the bought coins, the counted purchase and the typed name.
# Arguments: XVFB_RUN, GAME, WRITE_RECORD, DRIVER, WORK, SCRIPT.
include("${CMAKE_CURRENT_LIST_DIR}/../support/WindowGame.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
set(coins 20000)
set(typed "Lucky7 Ace")
execute_process(COMMAND "${WRITE_RECORD}" "${WORK}/data/sav.sav" ${coins} RESULT_VARIABLE written)
if(NOT written EQUAL 0)
    message(FATAL_ERROR "the player record could not be written")
endif()
# No gift bag offered on entering the lobby, so the script's taps meet the lobby itself.
file(WRITE "${WORK}/data/remote-switches.txt" "0 1 0 1 0 1 1 0 1\n")
execute_process(
    COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x720x24"
            bash "${DRIVER}" "${GAME}" "${WORK}" "${SCRIPT}" "${typed}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the journey failed (${status}):\n${errors}")
endif()
expect_screenshots("${WORK}" lobby.png mall.png mall_sheet.png mall_bought.png typing.png typed.png
                   lobby_named.png)
file(READ "${WORK}/game.err" stderr)
expect_nothing_missing("${stderr}")
read_game_trace("${WORK}")
expect_steps("${trace_lines}" "显示商城界面" "显示个人信息" "onTextFieldAttachWithIME()")

# The record: the name in its first 32 bytes, the coins at byte 38, purchase counter at 99.
file(READ "${WORK}/data/sav.sav" record HEX)
string(HEX "${typed}" name)
string(LENGTH "${name}" length)
string(SUBSTRING "${record}" 0 ${length} stored)
string(SUBSTRING "${record}" ${length} 2 after)
if(NOT stored STREQUAL name OR NOT after STREQUAL "00")
    message(FATAL_ERROR "the record holds the name ${stored}${after}, not ${name}")
endif()
function(read_int32 offset out)
    math(EXPR at "${offset} * 2")
    string(SUBSTRING "${record}" ${at} 8 le)
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" be "${le}")
    math(EXPR value "0x${be}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()
read_int32(38 stored_coins)
read_int32(99 purchases)
# The first start of the day signs in for 200 coins before the mall sells card 3.
math(EXPR expected "${coins} + 200 + 250000")
if(NOT stored_coins EQUAL expected OR NOT purchases EQUAL 1)
    message(FATAL_ERROR "the record holds ${stored_coins} coins and ${purchases} purchases, "
                        "not ${expected} and 1")
endif()
file(READ "${WORK}/end.json" dump)
string(FIND "${dump}" "${typed}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the lobby does not show the new name: see ${WORK}/end.json")
endif()
