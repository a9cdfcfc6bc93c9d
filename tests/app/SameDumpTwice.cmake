# Plays the same seeded headless round twice and fails unless both end on the same table, and a
# round of another seed on a different one. Arguments: GAME (the executable), WORK (a scratch
# folder), SCRIPT (the automation script, which writes end.json).
function(play_round run seed)
    set(dir "${WORK}/${run}")
    file(REMOVE_RECURSE "${dir}")
    file(MAKE_DIRECTORY "${dir}")
    execute_process(
        COMMAND "${GAME}" --table 1 --headless --seed ${seed} --data-dir "${dir}/data" --script "${SCRIPT}"
        WORKING_DIRECTORY "${dir}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${run}: ${GAME} ended with ${status}")
    endif()
    if(NOT EXISTS "${dir}/end.json")
        message(FATAL_ERROR "${run} wrote no dump")
    endif()
endfunction()

play_round(first 20261223)
play_round(again 20261223)
play_round(other 7)
file(READ "${WORK}/first/end.json" first)
file(READ "${WORK}/again/end.json" again)
file(READ "${WORK}/other/end.json" other)
if(NOT first STREQUAL again)
    message(FATAL_ERROR "the same seed gave two different tables: compare ${WORK}/first/end.json and ${WORK}/again/end.json")
endif()
if(first STREQUAL other)
    message(FATAL_ERROR "two seeds gave the same table")
endif()
string(FIND "${first}" "\"Layer_Win\"" result)
if(result EQUAL -1)
    message(FATAL_ERROR "the round did not reach the result screen")
endif()
