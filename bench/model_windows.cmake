# Every model of the emulated-device list opened in turn in the program's main window, over the build
# tree's databases and packages: the time from the open command to the window shown with its first page
# filled, per model, the slowest three named. Target: under 200 ms for every model.
if(TARGET vornaMain)
  vorna_add_benchmark(bench_model_windows ${CMAKE_CURRENT_LIST_DIR}/ModelWindowsBench.cpp MAIN GUI LINKS vornaMain)
  # The whole program: defined at the end of the tree, known by the time dependencies are resolved.
  add_dependencies(bench_model_windows vorna_app)
  target_compile_definitions(bench_model_windows PRIVATE VORNA_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endif()
