# The round history: its bytes per round, loading a full history, adding a round to it, and a
# replay's step back on the engine.
add_executable(round_history_bench ${CMAKE_CURRENT_LIST_DIR}/round_history_bench.cpp)
target_link_libraries(round_history_bench PRIVATE mahjong_shell mahjong_tools_cli
    benchmark::benchmark benchmark::benchmark_main)
