# Tests of the computer player, the lookups and the tile notation; included by this folder's
# CMakeLists.txt.
mahjong_add_test(robot_lookup_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommonFunctionTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RobotTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/TileTextTest.cpp ${MAHJONG_QUIET_LOG}
    LIBS mahjong_rules)
mahjong_add_test(strong_player_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/StrongPlayerTest.cpp ${MAHJONG_QUIET_LOG}
    LIBS mahjong_rules_testkit)
mahjong_add_test(master_player_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MasterPlayerTest.cpp ${MAHJONG_QUIET_LOG}
    LIBS mahjong_rules_testkit)
