# KV61RT register model: a 3 000-line settings list loaded into a cluster of 3 000 registers (under
# 20 ms, one dictionary lookup a line), the display texts of all of them (under 5 ms) and a 40 x 60
# register set of a settings grid (under 10 ms).
vorna_add_benchmark(bench_kv61rt_regmodel ${CMAKE_CURRENT_LIST_DIR}/KV61RTRegModelBench.cpp LINKS kvgKV61RT)
