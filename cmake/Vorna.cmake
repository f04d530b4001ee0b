# Helpers every library folder uses, so a new deliverable is a few lines.
#
# A new library or test folder needs nothing for the build's speed: vorna_add_library and
# vorna_add_tests compile it in unity batches and give it the shared precompiled header; its file-local
# helpers need names unique within the library (two files' helpers meet in one batch).

# Precompiled headers: one for the libraries and plug-ins, one for the test programs, each made once and
# reused by every target of its kind (a header reused must be made with the same flags, hence two).
set(VORNA_PCH_LIB_HEADERS <QString> <QStringList> <QByteArray> <QVariant> <QObject> <vector> <memory>
    <functional>)
set(VORNA_PCH_TEST_HEADERS ${VORNA_PCH_LIB_HEADERS} <QWidget> <gtest/gtest.h>)
# Test programs run once per build: light code generation, most of the CPU time of a CI build.
set(VORNA_TEST_COMPILE_OPTIONS -O0 -Wno-subobject-linkage)

file(WRITE ${CMAKE_BINARY_DIR}/vorna_pch.cpp "// Holds the shared precompiled headers; compiles to nothing.\n")
add_library(vorna_pch_lib OBJECT ${CMAKE_BINARY_DIR}/vorna_pch.cpp)
target_link_libraries(vorna_pch_lib PRIVATE Qt6::Core)
target_precompile_headers(vorna_pch_lib PRIVATE ${VORNA_PCH_LIB_HEADERS})
if(VORNA_BUILD_TESTS)
  # Made with the flags of an executable (-fPIE, as CMake gives position-independent executables).
  add_library(vorna_pch_test OBJECT ${CMAKE_BINARY_DIR}/vorna_pch.cpp)
  set_target_properties(vorna_pch_test PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(vorna_pch_test PRIVATE -fPIE ${VORNA_TEST_COMPILE_OPTIONS})
  target_link_libraries(vorna_pch_test PRIVATE Qt6::Widgets GTest::gtest)
  target_precompile_headers(vorna_pch_test PRIVATE ${VORNA_PCH_TEST_HEADERS})
endif()
if(VORNA_BUILD_BENCH)
  # The benchmarks are optimised programs: the libraries' header set with the benchmark library's, made
  # with the flags of an executable.
  add_library(vorna_pch_bench OBJECT ${CMAKE_BINARY_DIR}/vorna_pch.cpp)
  set_target_properties(vorna_pch_bench PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(vorna_pch_bench PRIVATE -fPIE)
  target_link_libraries(vorna_pch_bench PRIVATE Qt6::Core benchmark::benchmark)
  target_precompile_headers(vorna_pch_bench PRIVATE ${VORNA_PCH_LIB_HEADERS} <benchmark/benchmark.h>)
endif()

# vorna_test_path(<var> <path>): <path> relative to the build folder, for the paths compiled into test
# programs. Their main() makes the build folder current, so the same relative text works in every
# clone, and the compiler cache, which hashes the text of every definition, serves a clone in another
# folder too.
function(vorna_test_path var path)
  file(RELATIVE_PATH rel ${CMAKE_BINARY_DIR} ${path})
  if(rel STREQUAL "")
    set(rel .)
  endif()
  set(${var} ${rel} PARENT_SCOPE)
endfunction()

# vorna_use_test_options(<target>): a test program's compile options and shared precompiled header.
function(vorna_use_test_options target)
  target_compile_options(${target} PRIVATE ${VORNA_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM vorna_pch_test)
endfunction()

# vorna_add_library(<name> [LINKS <targets>...])
# Builds every .cpp/.h below the calling folder (except tests/) into a shared library.
# (A PCH list is still accepted for branches written before the shared header and is ignored.)
function(vorna_add_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  # A folder with its own CMakeLists (the model packages below a platform, a library's helper program)
  # builds its own targets.
  list(FILTER sources EXCLUDE REGEX "/KV61RT/models/")
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file IN LISTS own_lists)
    get_filename_component(own_dir ${list_file} DIRECTORY)
    string(LENGTH "${own_dir}/" own_len)
    set(kept)
    foreach(s IN LISTS sources)
      string(SUBSTRING "${s}" 0 ${own_len} head)
      if(NOT head STREQUAL "${own_dir}/")
        list(APPEND kept ${s})
      endif()
    endforeach()
    set(sources ${kept})
  endforeach()
  if(NOT sources)
    # A library founded before its first unit lands still links.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} SHARED ${sources})
  # Only the plug-ins are ever unmapped. A library stays until the process ends, so a timer or
  # connection its code left pending (a window's single shot still queued when the program unloads the
  # packages at exit) never calls or frees unmapped code. GCC's unique symbols made this so already;
  # the flag makes it so with every compiler.
  target_link_options(${name} PRIVATE -Wl,-z,nodelete)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_precompile_headers(${name} REUSE_FROM vorna_pch_lib)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests AND VORNA_BUILD_TESTS)
    vorna_add_tests(${name})
  endif()
endfunction()

# vorna_add_tests(<library> [LINKS <targets>...] [GUI])
# One test program per library from its tests/*.cpp; GUI tests get a QApplication.
function(vorna_add_tests lib)
  cmake_parse_arguments(ARG "GUI" "" "LINKS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT test_sources)
    return()
  endif()
  set(exe ${lib}_tests)
  add_executable(${exe} ${test_sources})
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${exe} PRIVATE ${lib} ${ARG_LINKS} vorna_testmain GTest::gtest)
  vorna_use_test_options(${exe})
  vorna_test_path(data_dir ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  vorna_test_path(build_dir ${CMAKE_BINARY_DIR})
  target_compile_definitions(${exe} PRIVATE VORNA_TEST_DATA_DIR="${data_dir}" VORNA_BUILD_DIR="${build_dir}")
  # Each tests/*.sql becomes a database the tests copy before they use it.
  file(GLOB fixture_sql CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.sql)
  foreach(sql ${fixture_sql})
    get_filename_component(fixture ${sql} NAME_WE)
    vorna_add_database(${exe}_${fixture}_db ${sql} ${CMAKE_CURRENT_BINARY_DIR}/testdb/${fixture}.db)
    add_dependencies(${exe} ${exe}_${fixture}_db)
  endforeach()
  vorna_test_path(db_dir ${CMAKE_CURRENT_BINARY_DIR}/testdb)
  target_compile_definitions(${exe} PRIVATE VORNA_TEST_DB_DIR="${db_dir}")
  # Listing the tests of a large program built with the sanitizers takes longer than the default 5 s.
  gtest_discover_tests(${exe}
      DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vorna_add_benchmark(<name> <sources>... [MAIN GUI|CORE] LINKS <targets>...)
# MAIN GUI links the shared main() that runs the benchmarks inside a QApplication on the offscreen
# platform; MAIN CORE one inside a QCoreApplication. Without MAIN the sources bring their own main().
function(vorna_add_benchmark name)
  cmake_parse_arguments(ARG "" "MAIN" "LINKS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
  target_precompile_headers(${name} REUSE_FROM vorna_pch_bench)
  if(ARG_MAIN STREQUAL "GUI")
    target_link_libraries(${name} PRIVATE vorna_benchmain_gui)
  elseif(ARG_MAIN STREQUAL "CORE")
    target_link_libraries(${name} PRIVATE vorna_benchmain_core)
  elseif(ARG_MAIN)
    message(FATAL_ERROR "vorna_add_benchmark(${name}): MAIN must be GUI or CORE, not ${ARG_MAIN}")
  endif()
endfunction()

# vorna_add_database(<target> <sql>... <db>)
# Builds the SQLite file <db> from the SQL texts <sql>, read in the order given, at build time with the
# sqlite3 shell. A failing statement fails the build and leaves no file behind. Relative paths: <sql> from
# the source folder, <db> in the build folder. The SQL texts may also come as one list ("a.sql;b.sql").
function(vorna_add_database target)
  set(args ${ARGN})
  list(LENGTH args count)
  if(count LESS 2)
    message(FATAL_ERROR "vorna_add_database(${target}): needs at least one SQL file and the database")
  endif()
  list(POP_BACK args db)
  find_program(VORNA_SQLITE3 sqlite3 REQUIRED)
  get_filename_component(db_abs ${db} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  get_filename_component(db_dir ${db_abs} DIRECTORY)
  set(reads)
  set(sql_files)
  foreach(sql IN LISTS args)
    get_filename_component(sql_abs ${sql} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sql_files ${sql_abs})
    list(APPEND reads ".read '${sql_abs}'")
  endforeach()
  add_custom_command(OUTPUT ${db_abs}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${db_dir}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${db_abs}.tmp
      COMMAND ${VORNA_SQLITE3} -bail -batch -init /dev/null ${db_abs}.tmp ${reads}
      COMMAND ${CMAKE_COMMAND} -E rename ${db_abs}.tmp ${db_abs}
      DEPENDS ${sql_files}
      COMMENT "Building database ${db}"
      VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${db_abs})
  # What the build makes from DevMap/ for the program's own folder is installed with the program
  # (vorna_add_app); databases of tests, also those made from DevMap's texts elsewhere, are not.
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${CMAKE_SOURCE_DIR}/DevMap/" in_devmap)
  set(in_tests -1)
  if(VORNA_TEST_PLUGIN_DIR)
    string(FIND "${db_abs}" "${VORNA_TEST_PLUGIN_DIR}/" in_tests)
  endif()
  if(in_devmap EQUAL 0 AND NOT in_tests EQUAL 0)
    set_property(GLOBAL APPEND PROPERTY VORNA_APP_DATABASES ${target})
  endif()
endfunction()

# vorna_add_app(<dir>): the target vorna_app, which builds exactly what the program needs to start and
# open every device: the program, the device packages it loads from bin/DevPackages and the databases
# it installs. No test program, test package or benchmark; `tools/build-and-run.sh` builds only this.
function(vorna_add_app dir)
  set(packages)
  vorna_collect_packages(${dir} packages)
  get_property(databases GLOBAL PROPERTY VORNA_APP_DATABASES)
  add_custom_target(vorna_app DEPENDS vorna ${packages} ${databases})
endfunction()

# vorna_collect_packages(<dir> <var>): the plug-ins defined in <dir> and below whose output folder is
# the program's package folder bin/DevPackages.
function(vorna_collect_packages dir var)
  set(found ${${var}})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "MODULE_LIBRARY")
      get_target_property(out ${t} LIBRARY_OUTPUT_DIRECTORY)
      string(FIND "${out}/" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/DevPackages/" at)
      if(at EQUAL 0)
        list(APPEND found ${t})
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    vorna_collect_packages(${d} found)
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# vorna_unity(<target>): compiles the target's C++ sources in batches of VORNA_UNITY_BATCH_SIZE. Each
# batch is a generated file that includes its sources by paths relative to itself; CMake's own unity
# files name absolute paths, which put the clone's folder into every cache key, so a clone in another
# folder (as CI builds) would hit nothing of what the developer's checkout compiled.
function(vorna_unity target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  vorna_check_definitions(${target})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(cpp)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$" AND NOT s MATCHES "^\\$<")
      get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${source_dir})
      list(APPEND cpp ${abs})
    endif()
  endforeach()
  list(LENGTH cpp count)
  if(count LESS 2)
    return()
  endif()
  list(SORT cpp)
  set(dir ${binary_dir}/${target}_unity)
  set(batch 0)
  set(inbatch 0)
  set(content "")
  set(batches)
  foreach(abs IN LISTS cpp)
    file(RELATIVE_PATH rel ${dir} ${abs})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR inbatch "${inbatch} + 1")
    if(inbatch EQUAL VORNA_UNITY_BATCH_SIZE)
      file(CONFIGURE OUTPUT ${dir}/unity_${batch}.cpp CONTENT "${content}")
      list(APPEND batches ${dir}/unity_${batch}.cpp)
      math(EXPR batch "${batch} + 1")
      set(inbatch 0)
      set(content "")
    endif()
  endforeach()
  if(inbatch GREATER 0)
    file(CONFIGURE OUTPUT ${dir}/unity_${batch}.cpp CONTENT "${content}")
    list(APPEND batches ${dir}/unity_${batch}.cpp)
  endif()
  target_sources(${target} PRIVATE ${batches})
  set_source_files_properties(${cpp} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# vorna_check_definitions(<target>): a definition that carries the clone's folder makes every unit of a
# test program miss the compiler cache in another clone; vorna_test_path gives the path the way that hits.
# Benchmarks keep their working folder, so their few path definitions stay absolute and miss alone.
function(vorna_check_definitions target)
  if(NOT target MATCHES "_tests$")
    return()
  endif()
  get_target_property(defs ${target} COMPILE_DEFINITIONS)
  if(NOT defs)
    return()
  endif()
  foreach(def IN LISTS defs)
    string(FIND "${def}" "${CMAKE_SOURCE_DIR}/" at)
    if(at GREATER -1)
      message(AUTHOR_WARNING "${target}: the definition ${def} names the clone's folder; use vorna_test_path")
    endif()
  endforeach()
endfunction()

# vorna_unity_all(<dir>): vorna_unity for every target defined in <dir> and the folders below it.
function(vorna_unity_all dir)
  if(NOT VORNA_UNITY_BUILD)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    vorna_unity(${t})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    vorna_unity_all(${d})
  endforeach()
endfunction()

# vorna_share_pch(<dir>): the libraries' shared precompiled header for every optimised library defined in
# <dir> and below that has none of its own: the model packages and their object libraries, made apart
# from vorna_add_library for their hidden symbols (the header is made with default visibility; GCC
# accepts it for them, and a header it refused would only be read as text again; clang refuses such a
# header with an error, so under another compiler the hidden-symbol libraries keep none). Libraries
# compiled like the tests (-O0) are left alone: a header made with optimisation does not fit them.
function(vorna_share_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" OR t MATCHES "^vorna_pch_")
      continue()
    endif()
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reused ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(options ${t} COMPILE_OPTIONS)
    if(own OR reused OR "-O0" IN_LIST options)
      continue()
    endif()
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND "-fvisibility=hidden" IN_LIST options)
      continue()
    endif()
    target_precompile_headers(${t} REUSE_FROM vorna_pch_lib)
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    vorna_share_pch(${d})
  endforeach()
endfunction()

# vorna_drop_gcc_only_options(<dir>): with another compiler (clang, for a compile check of the tree),
# drops the options only GCC knows from every target defined in <dir> and the folders below it.
# -fno-gnu-unique keeps a package unloadable; other compilers make no unique symbols to begin with.
function(vorna_drop_gcc_only_options dir)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(options ${t} COMPILE_OPTIONS)
    if(options)
      list(REMOVE_ITEM options -fno-gnu-unique -Wno-subobject-linkage)
      set_property(TARGET ${t} PROPERTY COMPILE_OPTIONS ${options})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    vorna_drop_gcc_only_options(${d})
  endforeach()
endfunction()
