mahjong_add_test(profile_widget_tests
    SOURCES ButtonExTest.cpp
    LIBS mahjong_profile mahjong_engine_ui mahjong_engine_audio mahjong_engine_testing)
