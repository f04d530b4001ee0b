# Filling 2 000 registers with their types from a generated model database, cold and warm type container.
# Targets: every statement prepared once per fill, under 100 ms for the 2 000 registers.
vorna_add_benchmark(bench_dbautofill ${CMAKE_CURRENT_LIST_DIR}/DBAutoFillBench.cpp LINKS kvgDBAutoFill)
