# The KV610-GHT assignment read-back: the global input read and relay 1's physical list, the 44 input and
# 40 relay modules built from the shipped model database, on an emulated client. Target: under 400 ms
# (Release, one core).
if(TARGET kgKV610_Pattern)
  vorna_add_benchmark(bench_kv610_ght_appoint ${CMAKE_CURRENT_LIST_DIR}/KV610GHTAppointmentBench.cpp
                      LINKS kgKV610_Pattern MAIN GUI)
  target_compile_definitions(bench_kv610_ght_appoint PRIVATE
      KV610_BASE_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_Base.sql"
      KV610_SETTAILS_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_SetTails.sql"
      KV610_GHT_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_GHT.sql")
endif()
