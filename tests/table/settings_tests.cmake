# The settings panel. Included by this folder's CMakeLists.txt.
mahjong_add_test(settings_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameSetTest.cpp
    LIBS mahjong_table mahjong_engine_testing)
