# Resolving template offsets, binding and decoding the mixed fields of one page buffer.
# Target: under 2 µs per field on average, linear in the field count.
vorna_add_benchmark(bench_intfdesign ${CMAKE_CURRENT_LIST_DIR}/IntfDesignBench.cpp LINKS kvgIntfDesign)
