# The table views: one software frame of the fullest table, and the redraw the desk does after
# every step of a round. They use the table test kit (built with the tests).
if(NOT MAHJONG_BUILD_TESTS)
    message(FATAL_ERROR "The benchmarks use the test kits: turn MAHJONG_BUILD_BENCH off or "
                        "MAHJONG_BUILD_TESTS on")
endif()
add_executable(table_views_bench ${CMAKE_CURRENT_LIST_DIR}/table_views_bench.cpp)
target_link_libraries(table_views_bench PRIVATE mahjong_table_testkit
    benchmark::benchmark benchmark::benchmark_main)
