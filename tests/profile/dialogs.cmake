# The agreement, privacy and service dialogs and the settings they read. Included by this
# folder's CMakeLists.txt.
mahjong_add_test(dialog_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DialogsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/GameSettingsTest.cpp
    LIBS mahjong_profile mahjong_engine_audio mahjong_engine_testing)
