mahjong_add_test(shell_widget_tests
    SOURCES MessageWidgetsTest.cpp PanelFitTest.cpp
    LIBS mahjong_shell mahjong_engine_ui mahjong_engine_audio mahjong_engine_testing)
