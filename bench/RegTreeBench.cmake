# The register tree: a 4-step path looked up in generated trees whose levels hold 20 and 400 items, and
# the build of a 3 000-row structure. Targets: the wide tree within 2x of the narrow one; the build
# under 0.5 s.
vorna_add_benchmark(bench_regtree ${CMAKE_CURRENT_LIST_DIR}/RegTreeBench.cpp MAIN CORE LINKS kvgIntfDesign)
