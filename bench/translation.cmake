# Translation runs over generated files and databases. Targets: translating 5 000 page-item lines
# against a 3 000-line translation file and 3 000 dictionary words under 2 s; filling the dictionary
# from 3 000 lines in one transaction under 2 s; writing 100 pages of 150 lines under 2 s.
vorna_add_benchmark(bench_translation ${CMAKE_CURRENT_LIST_DIR}/TranslationBench.cpp MAIN GUI LINKS kvgIntfDesign)
