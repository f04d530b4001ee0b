# A KV61 tree page of 40 pages, 20 of them from one channel template: filling the compilers and loading
# the scripts under 50 ms, running the scripts of all pages under 5 ms (each page compiled once, run
# many times).
vorna_add_benchmark(bench_kv61_tree_page ${CMAKE_CURRENT_LIST_DIR}/KV61TreePageBench.cpp MAIN GUI LINKS kvgKV61Forms)
