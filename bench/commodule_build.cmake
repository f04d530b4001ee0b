# The communication-module dialog: a board's pages and controls built from the installed
# description and bound to its memory image, as one AcceptParams with a host that answers at once.
vorna_add_benchmark(bench_commodule_build ${CMAKE_CURRENT_LIST_DIR}/ComModuleBuildBench.cpp MAIN GUI
                    LINKS kvgComModule sqldb)
add_dependencies(bench_commodule_build ComModuleDB)
