# The emulated "KV610-Test" window opened: construction, the six page frames, show and the information
# page's first read, under 300 ms (Release, one core).
if(TARGET kvgKV610Forms AND TARGET vorna_kv610test_db AND TARGET KV610FormsDB)
  set(kv610_test_package ${CMAKE_SOURCE_DIR}/DevPackages/KV610/KV610Forms/tests/testpackage)
  vorna_add_benchmark(bench_kv610_open ${CMAKE_CURRENT_LIST_DIR}/KV610OpenBench.cpp
      ${kv610_test_package}/KV610Test.cpp ${kv610_test_package}/KV610TestSettings.cpp
      ${kv610_test_package}/KV610TestLog.cpp ${kv610_test_package}/KV610TestMeas.cpp
      ${kv610_test_package}/KV610TestComtrade.cpp
      ${kv610_test_package}/KV610TestConfig.cpp MAIN GUI
      LINKS kvgKV610Forms kvgKV610Measurement)
  target_include_directories(bench_kv610_open PRIVATE ${kv610_test_package})
  add_dependencies(bench_kv610_open vorna_kv610test_db KV610FormsDB ProgSetDB)
  target_compile_definitions(bench_kv610_open PRIVATE
      KV610_TEST_DB="${VORNA_KV610TEST_DB}" VORNA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endif()
