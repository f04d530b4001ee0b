# Settings of the "RT-Demo" window as an Excel workbook: export and import of 2 000 settings registers
# (each under 1.5 s) and of 4 000 (at most 2.3 times as long).
if(TARGET kvgKV61RT_Demo)
  vorna_add_benchmark(bench_kv61rt_excel ${CMAKE_CURRENT_LIST_DIR}/KV61RTExcelBench.cpp
      ${CMAKE_SOURCE_DIR}/DevPackages/KV61RT/tests/demo/RTDemo.cpp MAIN GUI LINKS kvgKV61RT)
  target_include_directories(bench_kv61rt_excel PRIVATE ${CMAKE_SOURCE_DIR}/DevPackages/KV61RT/tests/demo)
  add_dependencies(bench_kv61rt_excel kvgKV61RT_Demo ProgSetDB IntfDataDB)
  target_compile_definitions(bench_kv61rt_excel PRIVATE
      KV61RT_DEMO_DIR="${CMAKE_BINARY_DIR}/bin/TestPlugins/KV61RT" VORNA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endif()
