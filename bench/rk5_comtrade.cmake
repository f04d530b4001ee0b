# The ".dat" lines of 500-record KV61-RK5 and KV61-VS5 oscillograms, twelve channels (16 000 lines), under
# 100 ms each.
if(TARGET kvgKV61Forms)
  vorna_add_benchmark(bench_rk5_comtrade ${CMAKE_CURRENT_LIST_DIR}/RK5ComtradeBench.cpp MAIN CORE LINKS kvgKV61Forms)
endif()
