# The first activation of a KV610 settings channel of 16 groups x 8 stages with 10 masks a stage: its 128 data
# modules filled from a generated register database. Target: under 250 ms (Release, one core).
if(TARGET kvgKV610Forms)
  vorna_add_benchmark(bench_kv610_settings ${CMAKE_CURRENT_LIST_DIR}/KV610SettingsBench.cpp
                      LINKS kvgKV610Forms MAIN GUI)
endif()
