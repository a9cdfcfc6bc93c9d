# The rules engine's hot paths and one whole round: judgement, ting lists, the human's ting scan,
# the computer player's discard, a round at each computer strength.
add_executable(rules_bench ${CMAKE_CURRENT_LIST_DIR}/RulesBench.cpp)
target_link_libraries(rules_bench PRIVATE mahjong_tools_cli benchmark::benchmark)
