# One 960 x 540 frame drawn by the software renderer: a table's worth of sprites and labels.
add_executable(render_frame_bench ${CMAKE_CURRENT_LIST_DIR}/render_frame_bench.cpp)
target_link_libraries(render_frame_bench PRIVATE mahjong_engine_render
    benchmark::benchmark benchmark::benchmark_main)
