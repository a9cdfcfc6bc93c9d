# The hand view's own choices: the time-out void suit and the ting marks of a relaid hand.
# Included by this folder's CMakeLists.txt.
mahjong_add_test(hand_view_choices_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/HandViewChoicesTest.cpp
    LIBS mahjong_table_testkit)
