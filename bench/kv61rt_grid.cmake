# KV61RT register grid page: a 40-column, 100-row register set of an in-memory cluster loaded into a
# page (offscreen, under 100 ms) and one full refresh of its cells (under 20 ms).
vorna_add_benchmark(bench_kv61rt_grid ${CMAKE_CURRENT_LIST_DIR}/KV61RTGridBench.cpp MAIN GUI LINKS kvgKV61RT)
