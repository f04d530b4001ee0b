# CRC-16 of Modbus frames: the bit-by-bit routine against a table-driven one.
vorna_add_benchmark(bench_crc16 ${CMAKE_CURRENT_LIST_DIR}/Crc16Bench.cpp LINKS kvgCommon)
