# A KV61 database tree page of 40 pages x 25 spin edits over the family's test model grown by 1 000 number
# registers, in emulation: Init and the first activation up to the end of the first full read under
# 500 ms; a page switch under 30 ms.
if(TARGET kvgKV61Forms AND TARGET vorna_kv61test_db)
  vorna_add_benchmark(bench_kv61_db_tree_page ${CMAKE_CURRENT_LIST_DIR}/KV61DBTreePageBench.cpp MAIN GUI
                      LINKS kvgKV61Forms)
  target_compile_definitions(bench_kv61_db_tree_page PRIVATE VORNA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
                             KV61_TEST_MODEL_DB="${VORNA_KV61TEST_DB}")
  add_dependencies(bench_kv61_db_tree_page ProgSetDB vorna_kv61test_db)
endif()
