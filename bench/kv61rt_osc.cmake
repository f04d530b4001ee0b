# KV61RT oscillogram sample assembly: joining 2 000 CPU points and building the sample buffer of 48 000 AI
# points of 16 channels (1 536 000 bytes) from what was read (under 5 ms, whole-segment copies).
vorna_add_benchmark(bench_kv61rt_osc_assembly ${CMAKE_CURRENT_LIST_DIR}/OscAssemblyBench.cpp LINKS kvgKV61RT)
