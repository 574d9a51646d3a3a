# Helpers that turn a folder of sources into a target, so adding a file needs no edit here.

set(QZ_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network)

# GCC 12's optimiser warns of overlapping copies and of reads and writes beyond a bound inside the
# standard library's inlined vector and string code where none can happen. The program's code
# avoids the forms that draw them; the tests, benchmarks and fuzz targets build without these
# warnings.
set(QZ_GCC12_FALSE_ALARMS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(QZ_GCC12_FALSE_ALARMS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
endif()

# How long ctest lets one test executable run before it ends it as hung: far beyond what a
# loaded machine makes of the slowest (7 minutes under a load of 30 on 8 cores), still inside
# the time of a whole CI run.
set(QZ_TEST_TIMEOUT 2400)

function(qz_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# qz_library(name DIRS d... [EXCLUDE f...] [QT] [LIBS l...])
# A folder with no sources yet gives an interface target, so dependants still link.
function(qz_library name)
  cmake_parse_arguments(A "QT" "" "DIRS;EXCLUDE;LIBS" ${ARGN})
  qz_glob_sources(srcs ${A_DIRS})
  foreach(ex IN LISTS A_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(cpps)
    add_library(${name} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(${name} ${scope} ${A_LIBS})
  if(A_QT)
    target_link_libraries(${name} ${scope} ${QZ_QT_LIBS})
  endif()
endfunction()

# qz_test_dir(dir LIBS l... [QT]): one test executable per folder under tests/.
function(qz_test_dir dir)
  cmake_parse_arguments(A "QT" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe test_${dir})
  add_executable(${exe} ${srcs})
  if(A_QT)
    target_link_libraries(${exe} PRIVATE qz_test_support ${A_LIBS})
  else()
    target_link_libraries(${exe} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main ${A_LIBS})
  endif()
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${exe} COMMAND ${exe})
  set_tests_properties(${exe} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${QZ_TEST_TIMEOUT})
endfunction()

# qz_bench_dir(dir LIBS l... [QT_MAIN]): one benchmark executable per folder under bench/;
# QT_MAIN gives it the shared main that runs the benchmarks inside an offscreen QApplication.
function(qz_bench_dir dir)
  cmake_parse_arguments(A "QT_MAIN" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(A_QT_MAIN)
    list(APPEND srcs ${CMAKE_CURRENT_SOURCE_DIR}/support/QtBenchMain.cpp)
    list(APPEND A_LIBS Qt6::Widgets)
  endif()
  add_executable(bench_${dir} ${srcs})
  target_link_libraries(bench_${dir} PRIVATE benchmark::benchmark ${A_LIBS})
  target_include_directories(bench_${dir} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
endfunction()
