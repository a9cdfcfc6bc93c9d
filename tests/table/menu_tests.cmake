# The table's menu: leaving (the question, the flight), the settings over the table and the
# exchange panel. Included by this folder's CMakeLists.txt.
mahjong_add_test(menu_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameMenuTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskFixture.cpp
    LIBS mahjong_table mahjong_engine_testing)
