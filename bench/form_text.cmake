# Form text: a 2 000-line device page read into a form offscreen and written back, and a page twice as long.
vorna_add_benchmark(bench_form_text ${CMAKE_CURRENT_LIST_DIR}/FormTextBench.cpp MAIN GUI LINKS vcl)
