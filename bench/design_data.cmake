# Whole-database passes of the design data module over 300 pages of 150 form-text lines in a file
# database. Targets: the import pass under 1 s; storing the compiled copies within 1.3 times the time of
# compiling the same texts alone.
vorna_add_benchmark(bench_design_data ${CMAKE_CURRENT_LIST_DIR}/DesignDataBench.cpp MAIN GUI LINKS kvgIntfDesign)
