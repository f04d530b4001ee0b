# The .xlsx sheet reader: a 10 000 x 12 sheet and a 100 x 16 384 sheet, and the wide-row file that once
# took minutes; the time per cell stays flat as sheets grow wider.
vorna_add_benchmark(bench_xlsx_read ${CMAKE_CURRENT_LIST_DIR}/XlsxReadBench.cpp MAIN CORE LINKS xlsio)
target_compile_definitions(bench_xlsx_read PRIVATE
    VORNA_XLSX_WIDE_ROW="${CMAKE_SOURCE_DIR}/platform/xlsio/tests/data/xlsx-wide-row.xlsx")
