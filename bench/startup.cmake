# The program's start from outside: the built program started with its packages and a fresh data folder,
# offscreen, timed to its main window painted, with its resident memory then. Targets: under 300 ms and
# 70 MB with every package of the tree, and at most 3 ms more for each package added.
if(TARGET vorna)
  vorna_add_benchmark(bench_startup ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp MAIN CORE LINKS Qt6::Core sqldb)
  target_compile_definitions(bench_startup PRIVATE VORNA_PROGRAM="$<TARGET_FILE:vorna>")
  add_dependencies(bench_startup vorna_app)
endif()
