# Page pictures: a drawing of 500 elements painted onto a bitmap at zoom 1.25, as a page picture renders
# it on a scaled page. Target: under 20 ms.
vorna_add_benchmark(bench_page_picture ${CMAKE_CURRENT_LIST_DIR}/PagePictureBench.cpp MAIN GUI LINKS drawing)
