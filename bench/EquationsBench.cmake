# Page equations: a server's chain with 3 dependent clients on pages of 50 and 500 clients, and the
# instance offsets of bit structures for counts 17 x 17 x 17 against 16 x 16 x 16.
# Targets: the chain within 1.3x between the page sizes (no text built or parsed per run); the offsets
# within 1.5x between the count sets (index combinations visited directly).
vorna_add_benchmark(bench_equations ${CMAKE_CURRENT_LIST_DIR}/EquationsBench.cpp MAIN GUI LINKS kvgIntfDesign)
