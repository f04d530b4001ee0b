# Derived oscillogram channels: Build of 50 000 source lines of 6 analog and 8 digital channels with two
# equations. Target: under 150 ms (Release, one core).
if(TARGET kvgKV610Forms)
  vorna_add_benchmark(bench_kv610_channels ${CMAKE_CURRENT_LIST_DIR}/KV610ChannelGenBench.cpp
                      LINKS kvgKV610Forms MAIN CORE)
endif()
