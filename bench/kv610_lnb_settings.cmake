# The KV610-LNb settings window over the shipped model database: created (its data modules for sixteen
# groups) and its OZ function first activated (128 modules, 29 masks each). Target: under 300 ms
# (Release, one core).
if(TARGET kgKV610_Pattern)
  vorna_add_benchmark(bench_kv610_lnb_settings ${CMAKE_CURRENT_LIST_DIR}/KV610LNbSettingsBench.cpp
                      LINKS kgKV610_Pattern MAIN GUI)
  add_dependencies(bench_kv610_lnb_settings KV610_LNb_DB)
  target_compile_definitions(bench_kv610_lnb_settings PRIVATE
      LNB_MODEL_DB="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/DevMap/KV610/KV610_LNb.db")
endif()
