# SCD import: normalising and parsing generated stations into the model — 100 IEDs with other makers'
# Private elements (about 12 MB, target under 3 s) and a substation of 300 IEDs with 30 data sets of 50
# members each (about 42 MB, target under 2 s) — and filling the pages of one of its IEDs (under 0.5 s).
if(TARGET kvgKV610Forms)
  vorna_add_benchmark(bench_scd_import ${CMAKE_CURRENT_LIST_DIR}/ScdImportBench.cpp LINKS kvgKV610Forms MAIN GUI)
endif()
