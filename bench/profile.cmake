# Loading the nickname filter's word list.
add_executable(word_list_bench ${CMAKE_CURRENT_LIST_DIR}/word_list_bench.cpp)
target_link_libraries(word_list_bench PRIVATE mahjong_profile
    benchmark::benchmark benchmark::benchmark_main)
