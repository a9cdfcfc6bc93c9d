# Plays the same seeded headless round twice and fails unless both end on the same table.
# Arguments: GAME (the executable), WORK (a scratch folder), SCRIPT (the automation script).
foreach(run IN ITEMS 1 2)
    set(dir "${WORK}/run${run}")
    file(REMOVE_RECURSE "${dir}")
    file(MAKE_DIRECTORY "${dir}")
    execute_process(
        COMMAND "${GAME}" --headless --seed 20261223 --data-dir "${dir}/data" --script "${SCRIPT}"
        WORKING_DIRECTORY "${dir}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "run ${run} of ${GAME} ended with ${status}")
    endif()
    if(NOT EXISTS "${dir}/end.json")
        message(FATAL_ERROR "run ${run} wrote no dump")
    endif()
endforeach()
file(READ "${WORK}/run1/end.json" first)
file(READ "${WORK}/run2/end.json" second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "the same seed gave two different tables: compare ${WORK}/run1/end.json and ${WORK}/run2/end.json")
endif()
string(FIND "${first}" "\"Layer_Win\"" result)
if(result EQUAL -1)
    message(FATAL_ERROR "the round did not reach the result screen")
endif()
