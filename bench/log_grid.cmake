# KV61RT failure-log grid: the cell texts of 1000 records of 40 columns (numbers, bits, lists and a date)
# under 30 ms, and a whole fill of the frame's grid with them.
vorna_add_benchmark(bench_log_grid ${CMAKE_CURRENT_LIST_DIR}/LogGridBench.cpp MAIN GUI LINKS kvgKV61RT)
target_compile_definitions(bench_log_grid PRIVATE
    LOG_GRID_BASE_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV61RT/KV61RT_Base.sql")
