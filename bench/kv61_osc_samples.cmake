# Sample lines of a 20-second phasor-record oscillogram: 1 000 periods x 8 channels x 32 samples (32 000
# lines) rebuilt under 500 ms.
if(TARGET kvgKV61Forms)
  vorna_add_benchmark(bench_kv61_osc_samples ${CMAKE_CURRENT_LIST_DIR}/KV61OscSamplesBench.cpp MAIN CORE
                      LINKS kvgKV61Forms)
endif()
