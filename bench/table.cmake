# The table views: one software frame of the fullest table, and the redraw the desk does after
# every step of a round. They use the table test kit (built with the tests).
if(TARGET mahjong_table_testkit)
    add_executable(table_views_bench ${CMAKE_CURRENT_LIST_DIR}/table_views_bench.cpp)
    target_link_libraries(table_views_bench PRIVATE mahjong_table_testkit
        benchmark::benchmark benchmark::benchmark_main)
endif()
