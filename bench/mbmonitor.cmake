# The Modbus monitor: frames listed per second (no memo work per frame) and one memo refresh of a full list.
vorna_add_benchmark(bench_mbmonitor ${CMAKE_CURRENT_LIST_DIR}/MBMonitorBench.cpp LINKS vornaMain)
