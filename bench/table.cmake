# The table views: one software frame of the fullest table, and the redraw the desk does after
# every step of a round, on the table laid out by hand (table/preview) and the engine's headless
# stage.
add_executable(table_views_bench ${CMAKE_CURRENT_LIST_DIR}/table_views_bench.cpp)
target_link_libraries(table_views_bench PRIVATE mahjong_table_preview
    benchmark::benchmark benchmark::benchmark_main)
target_compile_definitions(table_views_bench PRIVATE MAHJONG_ASSETS="${MAHJONG_ASSETS_DIR}")
