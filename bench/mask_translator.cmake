# Register-grid masks expanded for 16 parents x up to 200 child masks with bit names, and 2 000 captions
# translated against a 10 000-word table. Targets: expansion linear in the names produced, translation
# under 1 s for the 2 000 captions.
vorna_add_benchmark(bench_mask_translator ${CMAKE_CURRENT_LIST_DIR}/MaskTranslatorBench.cpp LINKS kvgObjTypes)
