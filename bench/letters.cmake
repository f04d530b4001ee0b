# Register groups: requests per group read against the Modbus and own-rule minimums, merged block writes, sorting and cutting time.
vorna_add_benchmark(bench_letters ${CMAKE_CURRENT_LIST_DIR}/LetterBench.cpp MAIN CORE LINKS kvgQBModBus)
