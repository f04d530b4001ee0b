# The KV61-E5P window's configuration and settings trees first activated on the emulated relay, frames
# and page containers built, offscreen: under 300 ms for both.
vorna_add_benchmark(bench_kv61_e5p_pages ${CMAKE_CURRENT_LIST_DIR}/KV61E5PPagesBench.cpp MAIN GUI LINKS kgKV61_E5P_obj)
target_compile_definitions(bench_kv61_e5p_pages PRIVATE VORNA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
add_dependencies(bench_kv61_e5p_pages ProgSetDB KV61_E5P_DB KV610FormsDB)
