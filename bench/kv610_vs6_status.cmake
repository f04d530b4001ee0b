# The KV610-VS6 input window's full refresh as its assignment reads: the global input read and the 44 input
# lists, built from the shipped model database, on an emulated client. Target: under 150 ms (Release, one
# core).
if(TARGET kgKV610_Pattern)
  vorna_add_benchmark(bench_kv610_vs6_status ${CMAKE_CURRENT_LIST_DIR}/KV610VS6StatusBench.cpp
                      LINKS kgKV610_Pattern MAIN GUI)
  target_compile_definitions(bench_kv610_vs6_status PRIVATE
      KV610_BASE_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_Base.sql"
      KV610_VS6_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_VS6.sql"
      KV610_VS6_PAGES_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_VS6_Pages.sql")
endif()
