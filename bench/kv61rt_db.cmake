# KV61RT databases and transfer: a cluster of 2 000 registers (three levels, 40 types) built from its
# database (under 100 ms, each type read once, one statement per structure type), and a 4 096-byte
# cluster read over a line paced at 115200 baud (18 requests, against the framing bound).
vorna_add_benchmark(bench_kv61rt_fill ${CMAKE_CURRENT_LIST_DIR}/KV61RTFillBench.cpp LINKS kvgKV61RT)
target_compile_definitions(bench_kv61rt_fill PRIVATE
    KV61RT_BASE_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV61RT/KV61RT_Base.sql")
vorna_add_benchmark(bench_kv61rt_transfer ${CMAKE_CURRENT_LIST_DIR}/KV61RTTransferBench.cpp LINKS kvgKV61RT)
