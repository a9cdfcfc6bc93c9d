# The desk controller, the result screens and whole rounds played headless. Included by this
# folder's CMakeLists.txt.
mahjong_add_test(desk_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RoundRecordTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskIdleRoundTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskScriptedTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskBrokenPicturesTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskEndOfRoundTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskOverlapTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskHintTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskFlowerPigTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskAutoPlayTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ResultScreenLayoutTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskHistoryTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskComfortTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskFixture.cpp
    LIBS mahjong_table mahjong_engine_testing)
