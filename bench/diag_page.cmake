# Logic diagram pages: a page's diagram of 100 elements and 150 connections reloaded from its SQLite
# blob through the actions module, and a full repaint of its panel.
vorna_add_benchmark(bench_diag_page ${CMAKE_CURRENT_LIST_DIR}/DiagPageBench.cpp MAIN GUI LINKS kvgDiagEdit sqldb)
