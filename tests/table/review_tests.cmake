# Review checks of the desk, the result screen and the table's menu against what they must do.
# Included by this folder's CMakeLists.txt.
mahjong_add_test(desk_review_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DeskReviewTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DeskFixture.cpp
    LIBS mahjong_table mahjong_engine_testing)
