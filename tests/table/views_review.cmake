# Review checks of the table views. Included by this folder's CMakeLists.txt.
mahjong_add_test(views_review_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ViewsReviewTest.cpp
    LIBS mahjong_table_testkit)
