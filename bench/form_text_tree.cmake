# Form text as a tree and back, and the language items of a page. Targets: parse plus export of a
# 2 000-line page under 60 ms and of a 4 000-line page within 2.2 times that; the language items of the
# 2 000-line page under 60 ms.
vorna_add_benchmark(bench_form_text_tree ${CMAKE_CURRENT_LIST_DIR}/FormTextTreeBench.cpp MAIN CORE LINKS kvgIntfDesign)
