# Draws the layer picture from the build's link graph and compares it with the committed one.
# Arguments: LINKS, PICTURE (docs/layers.mmd), WORK (where to draw).
cmake_minimum_required(VERSION 3.25)
execute_process(
    COMMAND ${CMAKE_COMMAND} -DLINKS=${LINKS} -DOUT=${WORK}
            -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/LayerPicture.cmake
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "drawing the layer picture failed")
endif()
file(READ ${WORK} drawn)
file(READ ${PICTURE} committed)
if(NOT drawn STREQUAL committed)
    message(FATAL_ERROR "${PICTURE} no longer matches the build's links: run "
                        "scripts/layer-picture.sh and commit the result")
endif()
