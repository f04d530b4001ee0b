# Query list: reading and writing tab-indented text, lookups in sorted and unsorted lists.
vorna_add_benchmark(bench_querylist ${CMAKE_CURRENT_LIST_DIR}/QueryListBench.cpp LINKS PropEventsLib)
