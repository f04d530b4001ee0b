# String lists: quicksort of 10 000 and 100 000 items, and caption tasks applied to 5 000 captions.
vorna_add_benchmark(bench_stringlists ${CMAKE_CURRENT_LIST_DIR}/StringListsBench.cpp LINKS kvgCommon)
