# Structure grid: adding log records and exporting them to CSV; linear growth, 10 000 records under 1 s.
vorna_add_benchmark(bench_kvgrid ${CMAKE_CURRENT_LIST_DIR}/KVGridBench.cpp MAIN GUI LINKS kvgKVControls)
