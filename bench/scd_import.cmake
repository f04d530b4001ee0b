# SCD import: normalising and parsing a generated station of 100 IEDs (each with another maker's Private,
# 10 data sets and 50 inputs, about 10 MB) into the model. Target: under 3 s (Release, one core).
if(TARGET kvgKV610Forms)
  vorna_add_benchmark(bench_scd_import ${CMAKE_CURRENT_LIST_DIR}/ScdImportBench.cpp LINKS kvgKV610Forms MAIN GUI)
endif()
