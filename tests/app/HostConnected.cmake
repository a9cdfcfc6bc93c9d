# The desktop game hands its host's files to the game: a remote switch file in the data folder
# reaches dealParamList, and the host keeps its installation identifier there. Arguments: GAME
# (the executable), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
file(WRITE "${WORK}/data/remote-switches.txt" "0 1 3\n")
file(WRITE "${WORK}/script.txt" "wait 1.5\nquit\n")
execute_process(
    COMMAND "${GAME}" --headless --seed 1 --data-dir "${WORK}/data" --script "${WORK}/script.txt"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GAME} ended with ${status}:\n${err}")
endif()
string(FIND "${out}${err}" "dealParamList: 3 of 9 values [0,1,3]" delivered)
if(delivered EQUAL -1)
    message(FATAL_ERROR "the remote switch file never reached the game")
endif()
if(NOT EXISTS "${WORK}/data/installation-id.txt")
    message(FATAL_ERROR "the host wrote no installation identifier in the data folder")
endif()
