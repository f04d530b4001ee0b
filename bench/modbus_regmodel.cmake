# Register model: decoding registers of mixed types and looking registers up by name.
vorna_add_benchmark(bench_regmodel ${CMAKE_CURRENT_LIST_DIR}/RegModelBench.cpp LINKS kvgQBModBus)
