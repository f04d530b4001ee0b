# The COMTRADE pair of a KV610-VS6 and of a KV610-VS5 oscillogram of 36 000 points: each point decoded over
# the shipped "sOscill" items into its data line (VS5 leaving out the medium side's and three further
# columns), the configuration from the model's shipped template scaled by its channel table, both files
# written in code page 866. Target: under 1 s each (Release, one core).
if(TARGET kgKV610_Pattern AND TARGET KV610_VS6_DB)
  vorna_add_benchmark(bench_kv610_comtrade ${CMAKE_CURRENT_LIST_DIR}/KV610ComtradeBench.cpp
                      LINKS kgKV610_Pattern MAIN CORE)
  # VS5's templates over the VS6 rows they replace.
  vorna_add_database(KV610VS5OscBenchDB
      "${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_Base.sql;${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_VS6.sql;${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_VS5_Osc.sql"
      ${CMAKE_CURRENT_BINARY_DIR}/KV610_VS5_Osc.db)
  target_compile_definitions(bench_kv610_comtrade PRIVATE
                             VORNA_KV610_VS6_DB="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/DevMap/KV610/KV610_VS6.db"
                             VORNA_KV610_VS5_OSC_DB="${CMAKE_CURRENT_BINARY_DIR}/KV610_VS5_Osc.db")
  add_dependencies(bench_kv610_comtrade KV610_VS6_DB KV610VS5OscBenchDB)
endif()
