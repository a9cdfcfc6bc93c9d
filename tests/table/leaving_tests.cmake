# Leaving and coming back: the way back from the result screen and the table's menu tapped
# twice before the screen changes, and the table's pause while the application comes back.
# Included by this folder's CMakeLists.txt.
mahjong_add_test(leaving_and_resuming_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/LeavingAndResumingTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskFixture.cpp
    LIBS mahjong_table mahjong_engine_testing)
