# The presenter that draws the desktop host's toasts and sheets. Included by this folder's
# CMakeLists.txt.
mahjong_add_test(host_presenter_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnginePresenterTest.cpp
    LIBS mahjong_host mahjong_shell mahjong_engine_audio mahjong_engine_testing)
