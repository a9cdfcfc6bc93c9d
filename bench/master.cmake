# 大师's time for one decision (it plays each weighed move out to the end of the round).
add_executable(master_bench ${CMAKE_CURRENT_LIST_DIR}/master_bench.cpp)
target_link_libraries(master_bench PRIVATE mahjong_tools_cli benchmark::benchmark
    benchmark::benchmark_main)
