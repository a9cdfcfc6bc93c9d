# One engine frame over a large tree: timers, actions and input dispatch.
add_executable(engine_frame_bench ${CMAKE_CURRENT_LIST_DIR}/engine_frame_bench.cpp)
target_link_libraries(engine_frame_bench PRIVATE mahjong_engine_input mahjong_engine_scene
    benchmark::benchmark benchmark::benchmark_main)
