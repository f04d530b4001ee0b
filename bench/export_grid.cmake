# Export grid: a 10 000-row, 12-column log written to .xlsx and read back. Targets: export under 2 s,
# import under 3 s, the writer in constant-memory mode.
vorna_add_benchmark(bench_export_grid ${CMAKE_CURRENT_LIST_DIR}/ExportGridBench.cpp MAIN GUI LINKS kvgCommon)
