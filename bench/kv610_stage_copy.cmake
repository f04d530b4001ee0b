# A KV610-LNb stage copied to every stage of every group on the emulated relay: the 127 modules written
# into the relay's emulation data in the data folder. Target: under 1 s.
if(TARGET kgKV610_Pattern)
  vorna_add_benchmark(bench_kv610_stage_copy ${CMAKE_CURRENT_LIST_DIR}/KV610StageCopyBench.cpp
                      LINKS kgKV610_Pattern MAIN GUI)
  add_dependencies(bench_kv610_stage_copy KV610_LNb_DB KV610FormsDB ProgSetDB)
  target_compile_definitions(bench_kv610_stage_copy PRIVATE VORNA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endif()
