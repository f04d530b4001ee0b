# The KV61G window of the "KV61G-TEST" model in emulation with a settings tree of 22 nodes over two groups
# (352 registers), up to its completion (under 300 ms), split between the start-up reads and the pages.
if(TARGET kvgKV61G_Demo)
  vorna_add_benchmark(bench_kv61g_open ${CMAKE_CURRENT_LIST_DIR}/KV61GOpenBench.cpp
      ${CMAKE_SOURCE_DIR}/DevPackages/KV61G/tests/demo/KV61GDemo.cpp MAIN GUI LINKS kvgKV61G_Global)
  target_include_directories(bench_kv61g_open PRIVATE ${CMAKE_SOURCE_DIR}/DevPackages/KV61G/tests/demo)
  add_dependencies(bench_kv61g_open kvgKV61G_Demo ProgSetDB KV61RT_71EBA52C_DB)
  target_compile_definitions(bench_kv61g_open PRIVATE
      KV61G_DEMO_DIR="${CMAKE_BINARY_DIR}/bin/TestPlugins/KV61RT" VORNA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endif()
