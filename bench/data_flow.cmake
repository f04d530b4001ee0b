# Storing 2 000 registers' bytes by name, as a device-to-database transfer ends.
# Targets: two statements prepared once per store, the store under 300 ms.
vorna_add_benchmark(bench_data_flow ${CMAKE_CURRENT_LIST_DIR}/DataFlowStoreBench.cpp LINKS kvgKVGlobal)
