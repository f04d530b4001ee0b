# The COMTRADE pair of a 10 s KV610-LNb recording (12 000 samples of 30 bytes): the configuration lines
# from the model's template, the data lines and both files' bytes in code page 866. Target: under 100 ms
# (Release, one core).
if(TARGET kgKV610_Pattern)
  vorna_add_benchmark(bench_kv610_lnb_comtrade ${CMAKE_CURRENT_LIST_DIR}/KV610LNbComtradeBench.cpp
                      LINKS kgKV610_Pattern MAIN CORE)
endif()
