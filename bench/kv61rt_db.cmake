# KV61RT databases and transfer: a cluster of 2 000 registers (three levels, 40 types) built from its
# database (under 100 ms, each type read once, one statement per structure type), and a 4 096-byte
# cluster read over a line paced at 115200 baud (18 requests, against the framing bound).
vorna_add_benchmark(bench_kv61rt_fill ${CMAKE_CURRENT_LIST_DIR}/KV61RTFillBench.cpp LINKS kvgKV61RT)
target_compile_definitions(bench_kv61rt_fill PRIVATE
    KV61RT_BASE_SQL="${CMAKE_SOURCE_DIR}/DevMap/KV61RT/KV61RT_Base.sql")
vorna_add_benchmark(bench_kv61rt_transfer ${CMAKE_CURRENT_LIST_DIR}/KV61RTTransferBench.cpp LINKS kvgKV61RT)
# An emulated KV61RT device object on the test model (under 30 ms) and the memory one object holds.
vorna_add_benchmark(bench_kv61rt_device ${CMAKE_CURRENT_LIST_DIR}/KV61RTDeviceBench.cpp MAIN GUI LINKS kvgKV61RT)
target_compile_definitions(bench_kv61rt_device PRIVATE
    KV61RT_TEST_DB="${CMAKE_BINARY_DIR}/testdata/KV61RT/KV61RT_Test.db"
    KV61RT_GLOBAL_DB="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/DevMap/KV61RT/KV61RT_Global.db")
# The "RT-Demo" window in emulation with a 300-control settings page, up to its 1725 message (under
# 500 ms), with the share of the device object and of the window.
if(TARGET kvgKV61RT_Demo)
  vorna_add_benchmark(bench_kv61rt_open ${CMAKE_CURRENT_LIST_DIR}/KV61RTOpenBench.cpp
      ${CMAKE_SOURCE_DIR}/DevPackages/KV61RT/tests/demo/RTDemo.cpp MAIN GUI LINKS kvgKV61RT)
  target_include_directories(bench_kv61rt_open PRIVATE ${CMAKE_SOURCE_DIR}/DevPackages/KV61RT/tests/demo)
  # The product case stands in for a model package: the packages' common code, the installed databases.
  target_link_libraries(bench_kv61rt_open PRIVATE kvgModelsCommon)
  add_dependencies(bench_kv61rt_open kvgKV61RT_Demo ProgSetDB IntfDataDB KV61RTGlobalDB KV61RT_71EBA52C_DB
      KV61RT_F39EDC62_DB KV61RT_F_71EBA52C_DB KV61RT_F_F39EDC62_DB)
  target_compile_definitions(bench_kv61rt_open PRIVATE
      KV61RT_DEMO_DIR="${CMAKE_BINARY_DIR}/bin/TestPlugins/KV61RT" VORNA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endif()
