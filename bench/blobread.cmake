# Reading one 64 KiB emulation image by key from maps of 50 and 500 rows: the time must not grow with the map.
vorna_add_benchmark(bench_blobread ${CMAKE_CURRENT_LIST_DIR}/BlobReadBench.cpp LINKS kvgObjTypes)
