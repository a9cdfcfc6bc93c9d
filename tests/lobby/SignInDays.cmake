# The desktop game over several days on its debug clock: each start-up goes through consent and
# login to the lobby, and the player record is read after every run. Three days in a row raise
# the streak and pay 200, 450 and 700; the third run crosses midnight with the script's clock
# command before the lobby opens; a missed day pays 200 again; a clock set back opens no panel
# and changes nothing; two days in a row in 2100, past the signed 32-bit seconds, still count. Arguments: GAME (the executable), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
set(data "${WORK}/data")
file(MAKE_DIRECTORY "${data}")
# No start-up gift-bag offer (remote switch IsShowStart 0), so closing the sign-in panel leaves
# the lobby free for the quick start.
file(WRITE "${data}/remote-switches.txt" "0 1 0\n")
# The first start's offer of the guided round was answered: these starts are about the days.
file(WRITE "${data}/preferences.txt" "guide_offered=yes\n")

# The little-endian integer of SIZE bytes at OFFSET of the record.
function(record_field offset size out)
    file(READ "${data}/sav.sav" hex HEX)
    string(LENGTH "${hex}" length)
    if(NOT length EQUAL 288)
        message(FATAL_ERROR "the record holds ${length} hex digits, not 144 bytes")
    endif()
    set(value "")
    math(EXPR last "${size} - 1")
    foreach(i RANGE ${last})
        math(EXPR at "(${offset} + ${i}) * 2")
        string(SUBSTRING "${hex}" ${at} 2 byte)
        set(value "${byte}${value}")
    endforeach()
    math(EXPR value "0x${value}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# Reads what the checks look at: coins, streak, aid claims left, the eight daily counters.
function(read_record prefix)
    record_field(38 4 coins)
    record_field(64 1 streak)
    record_field(65 1 aid)
    set(daily "")
    foreach(i RANGE 7)
        math(EXPR at "67 + 4 * ${i}")
        record_field(${at} 4 counter)
        list(APPEND daily ${counter})
    endforeach()
    set(${prefix}_coins ${coins} PARENT_SCOPE)
    set(${prefix}_streak ${streak} PARENT_SCOPE)
    set(${prefix}_aid ${aid} PARENT_SCOPE)
    set(${prefix}_daily "${daily}" PARENT_SCOPE)
endfunction()

# One start of the game at local time NOW: consent (the first time), the start button, the
# lobby; SCRIPT_TAIL is played there, then the lobby's tree is dumped as the run ends.
function(run_day name now script_head script_tail)
    set(script "${WORK}/${name}.txt")
    file(WRITE "${script}" "${script_head}wait 2\ntap 583 146\nwait 1\ntap 480 274\nwait 4\n"
                           "dump ${WORK}/${name}.json\n${script_tail}quit\n")
    execute_process(
        COMMAND "${GAME}" --headless --seed 3 --data-dir "${data}" --now "${now}"
                --script "${script}"
        WORKING_DIRECTORY "${WORK}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${name}: the game ended with ${status}:\n${err}")
    endif()
    file(READ "${WORK}/${name}.json" tree)
    string(FIND "${tree}" "\"Scene_Main\"" lobby)
    if(lobby EQUAL -1)
        message(FATAL_ERROR "${name}: the game never reached the lobby")
    endif()
    string(FIND "${tree}" "\"Layer_SignIn\"" panel)
    if(panel EQUAL -1)
        set(${name}_panel OFF PARENT_SCOPE)
    else()
        set(${name}_panel ON PARENT_SCOPE)
    endif()
endfunction()

function(expect what actual wanted)
    if(NOT "${actual}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${what}: ${actual}, expected ${wanted}")
    endif()
endfunction()

# Closing the sign-in panel, then a whole round from the quick start with the human idle.
set(play_a_round "tap 782 482\nwait 1\ntap 781 259\nwait 1500\n")
set(no_counters "0;0;0;0;0;0;0;0")

# Day 1: the first sign-in pays 200 on top of the 5000 of a new record; a round is played.
run_day(day1 "2026-12-24 09:00" "" "${play_a_round}")
read_record(day1)
expect("day 1 panel" ${day1_panel} ON)
expect("day 1 streak" ${day1_streak} 1)
expect("day 1 aid" ${day1_aid} 2)
list(GET day1_daily 0 rounds)
expect("day 1 rounds played" ${rounds} 1)

# Day 2: 450 more, the daily counters back to 0.
run_day(day2 "2026-12-25 09:00" "" "")
read_record(day2)
math(EXPR wanted "${day1_coins} + 450")
expect("day 2 panel" ${day2_panel} ON)
expect("day 2 coins" ${day2_coins} ${wanted})
expect("day 2 streak" ${day2_streak} 2)
expect("day 2 daily counters" "${day2_daily}" "${no_counters}")
expect("day 2 aid" ${day2_aid} 2)

# Day 3: the run starts at 23:00 on day 2 and the script moves the clock past midnight before
# the lobby opens.
run_day(day3 "2026-12-25 23:00" "clock forward 2h\n" "")
read_record(day3)
math(EXPR wanted "${day2_coins} + 700")
expect("day 3 panel" ${day3_panel} ON)
expect("day 3 coins" ${day3_coins} ${wanted})
expect("day 3 streak" ${day3_streak} 3)

# 27 December is missed: the streak starts again at 200. A round is played.
run_day(day5 "2026-12-28 09:00" "" "${play_a_round}")
read_record(day5)
expect("after a missed day, panel" ${day5_panel} ON)
expect("after a missed day, streak" ${day5_streak} 1)
list(GET day5_daily 0 rounds)
expect("after a missed day, rounds played" ${rounds} 1)

# The clock set back a day: no panel, nothing paid, nothing reset.
run_day(back "2026-12-27 09:00" "" "")
read_record(back)
expect("clock set back, panel" ${back_panel} OFF)
expect("clock set back, coins" ${back_coins} ${day5_coins})
expect("clock set back, streak" ${back_streak} 1)
expect("clock set back, daily counters" "${back_daily}" "${day5_daily}")
expect("clock set back, aid" ${back_aid} ${day5_aid})

# Far ahead: 1 and 2 March 2100 (2100 is no leap year) are two days in a row.
run_day(far1 "2100-03-01 09:00" "" "")
read_record(far1)
math(EXPR wanted "${back_coins} + 200")
expect("1 March 2100, coins" ${far1_coins} ${wanted})
expect("1 March 2100, streak" ${far1_streak} 1)
expect("1 March 2100, daily counters" "${far1_daily}" "${no_counters}")
run_day(far2 "2100-03-02 09:00" "" "")
read_record(far2)
math(EXPR wanted "${far1_coins} + 450")
expect("2 March 2100, coins" ${far2_coins} ${wanted})
expect("2 March 2100, streak" ${far2_streak} 2)
