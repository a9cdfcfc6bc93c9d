# The round history: its bytes per round, loading a full history, adding a round to it, and a
# replay's step back on the engine and on the table.
add_executable(round_history_bench ${CMAKE_CURRENT_LIST_DIR}/round_history_bench.cpp)
# The replay desk is built on the engine's headless stage (as table.cmake's benchmarks).
target_link_libraries(round_history_bench PRIVATE mahjong_table mahjong_engine_testing
    mahjong_tools_cli benchmark::benchmark benchmark::benchmark_main)
target_compile_definitions(round_history_bench PRIVATE MAHJONG_ASSETS="${MAHJONG_ASSETS_DIR}")
