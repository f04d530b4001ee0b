# The ".dat" lines of a KV24-SQZ oscillogram of 30 000 stored records (25 seconds at 1200 samples a second)
# under 30 ms.
if(TARGET kgKV24_SQZ_obj)
  vorna_add_benchmark(bench_kv24_comtrade ${CMAKE_CURRENT_LIST_DIR}/KV24ComtradeBench.cpp MAIN GUI
                      LINKS kgKV24_SQZ_obj kgKV24_SQZ_meas_obj kgKV24_Common)
endif()
