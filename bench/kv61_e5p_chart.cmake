# The trip-time curve of a KV61-E5P characteristic for a 500 A setting (about 45 000 evaluations).
# Target: under 100 ms per curve.
vorna_add_benchmark(bench_kv61_e5p_chart ${CMAKE_CURRENT_LIST_DIR}/KV61E5PChartBench.cpp MAIN GUI LINKS kgKV61_E5P_obj)
target_compile_definitions(bench_kv61_e5p_chart PRIVATE
    VORNA_E5P_MODEL_DB="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/DevMap/KV61/KV61_E5P.db")
add_dependencies(bench_kv61_e5p_chart KV61_E5P_DB)
