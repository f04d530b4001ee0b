# Building a settings page from its form text (about seven lines a control) through the host request
# hook: reading, the registration pass and the load of every control. Target: a 300-control page under
# 250 ms, 600 controls at most 2.3 times that. Marking every control of a 5 000-control page changed and
# saving it stays linear (ten times the controls, at most twelve times the time).
vorna_add_benchmark(bench_reg_page ${CMAKE_CURRENT_LIST_DIR}/RegPageBench.cpp MAIN GUI LINKS kvgIntfDesign)
