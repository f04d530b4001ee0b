# One drawing of the KV24-SQZ terminal diagram of variant "133" on a 1600 x 1000 image under 10 ms.
if(TARGET kgKV24_SQZ_obj)
  vorna_add_benchmark(bench_kv24_wiring ${CMAKE_CURRENT_LIST_DIR}/KV24WiringBench.cpp MAIN GUI
                      LINKS kgKV24_SQZ_obj kgKV24_SQZ_meas_obj kgKV24_Common)
endif()
