# Logic diagrams: a diagram of 100 elements and 150 connections checked and loaded onto a panel, and the
# click hit test over its connections.
vorna_add_benchmark(bench_diag_stream ${CMAKE_CURRENT_LIST_DIR}/DiagStreamBench.cpp MAIN GUI LINKS kvgDiagEdit)
