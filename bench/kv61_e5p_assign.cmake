# One refresh of the KV61-E5P input, output and LED memos (15 + 8 + 18 tiles) from the assignment records,
# under 5 ms; nothing is parsed during a refresh.
if(TARGET kgKV61_E5P_obj)
  vorna_add_benchmark(bench_kv61_e5p_assign ${CMAKE_CURRENT_LIST_DIR}/KV61E5PAssignBench.cpp MAIN GUI LINKS kgKV61_E5P_obj)
endif()
