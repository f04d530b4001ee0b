# Batch queue and burst transactions: a 64 KiB memory image read through the device proxy, and a burst of
# 100 transactions, over a line paced at 115200 baud, against the framing bound.
vorna_add_benchmark(bench_memory_queue ${CMAKE_CURRENT_LIST_DIR}/MemoryQueueBench.cpp MAIN CORE LINKS kvgMBProxy mbrtu)
