# KV61RT COMTRADE data file: 48 000 lines (2 000 CPU points, 24 AI points each) of 16 analog and 32 digital
# channels built into one string list (under 150 ms).
vorna_add_benchmark(bench_kv61rt_comtrade ${CMAKE_CURRENT_LIST_DIR}/ComtradeBench.cpp LINKS kvgKV61RT)
