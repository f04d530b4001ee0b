# The COMTRADE pair of a KV610-VS6 oscillogram of 36 000 points: each point decoded over the shipped
# "sOscill" items into its data line, the configuration from the shipped template scaled by the model's
# channel table, both files written in code page 866. Target: under 1 s (Release, one core).
if(TARGET kgKV610_Pattern AND TARGET KV610_VS6_DB)
  vorna_add_benchmark(bench_kv610_comtrade ${CMAKE_CURRENT_LIST_DIR}/KV610ComtradeBench.cpp
                      LINKS kgKV610_Pattern MAIN CORE)
  target_compile_definitions(bench_kv610_comtrade PRIVATE
                             VORNA_KV610_VS6_DB="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/DevMap/KV610/KV610_VS6.db")
  add_dependencies(bench_kv610_comtrade KV610_VS6_DB)
endif()
