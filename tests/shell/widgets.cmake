mahjong_add_test(shell_widget_tests
    SOURCES MessageWidgetsTest.cpp
    LIBS mahjong_shell mahjong_engine_ui mahjong_engine_audio)
