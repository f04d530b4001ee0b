# The ".dat" lines of the longest KV61-E5P oscillogram the relays store (1129 records, 36 128 lines of six
# analog and 60 digital values), under 100 ms.
if(TARGET kgKV61_E5P_obj)
  vorna_add_benchmark(bench_kv61_e5p_osc ${CMAKE_CURRENT_LIST_DIR}/KV61E5POscBench.cpp MAIN GUI LINKS kgKV61_E5P_obj)
endif()
