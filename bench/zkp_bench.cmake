target_link_libraries(zkp_bench PRIVATE zkp)
