# Language prefill passes of the design data module and the register tree view. Targets: translating
# 2 000 rows against 3 000 dictionary words under 1 s for both FillWithTranslation and
# InitTreeDataCaptions; filling the tree view with a 2 000-item cluster under 300 ms.
vorna_add_benchmark(bench_design_lang ${CMAKE_CURRENT_LIST_DIR}/DesignLangBench.cpp MAIN GUI LINKS kvgIntfDesign)
