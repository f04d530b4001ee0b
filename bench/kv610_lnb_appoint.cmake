# The global input read of the KV610-LNb assignment read-back: the input tables built (1 973 whole-device
# registers, 44 input modules) and the read queued and answered on an emulated client over a generated
# model database with contiguous addresses. Target: under 150 ms (Release, one core).
if(TARGET kgKV610_Pattern)
  vorna_add_benchmark(bench_kv610_lnb_appoint ${CMAKE_CURRENT_LIST_DIR}/KV610LNbAppointBench.cpp
                      LINKS kgKV610_Pattern MAIN GUI)
  target_compile_definitions(bench_kv610_lnb_appoint PRIVATE
      KV610_BASE_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV610/KV610_Base.sql"
      LNB_APPOINT_SQL="${CMAKE_SOURCE_DIR}/DevPackages/KV610/Pattern/tests/LNbAppointment.sql")
endif()
