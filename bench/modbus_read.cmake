# Modbus RTU master: 2 000 holding registers read over a line paced at 115200 baud, against the framing bound.
vorna_add_benchmark(bench_modbus_read ${CMAKE_CURRENT_LIST_DIR}/ModbusReadBench.cpp MAIN CORE LINKS mbrtu)
