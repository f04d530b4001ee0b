# Opening a device window of 100 pages (30 lazy, 2 disabled): only the 68 pages shown at open are parsed,
# and locating a page's row by ID stays under 1 ms per page.
vorna_add_benchmark(bench_page_tree ${CMAKE_CURRENT_LIST_DIR}/PageTreeBench.cpp MAIN GUI LINKS kvgCustom kvgObjTypes)
