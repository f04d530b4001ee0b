# Switching a combo box of 16 items that is the data sender of a page list of 16 pages of 50 controls each:
# a switch without pending data reloads nothing, with pending data the 50 controls of the new page only.
# Target: under 10 ms per switch.
vorna_add_benchmark(bench_navigation ${CMAKE_CURRENT_LIST_DIR}/NavigationBench.cpp MAIN GUI LINKS kvgIntfDesign)
