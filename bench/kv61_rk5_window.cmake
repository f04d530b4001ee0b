# The KV61-RK5 device window on the emulated relay opened with its settings tab shown (the first stage read
# through) and closed again, offscreen: under 300 ms per cycle.
if(TARGET kvgKV61RK5Core)
  vorna_add_benchmark(bench_kv61_rk5_window ${CMAKE_CURRENT_LIST_DIR}/KV61RK5WindowBench.cpp MAIN GUI
                      LINKS kvgKV61RK5Core)
  target_compile_definitions(bench_kv61_rk5_window PRIVATE VORNA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  add_dependencies(bench_kv61_rk5_window ProgSetDB KV61_RK5_DB KV610FormsDB)
endif()
