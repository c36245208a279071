# ketra_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [QT] [TIMEOUT <s>])
# Builds one GoogleTest program and registers it with CTest, which gives it no environment of its own: a
# test program finds what it needs from its own location (tests/support/BuildFolder.h), so it runs alone too.
# QT: the program makes widgets; its main makes the QApplication on the offscreen platform.
# LABELS threaded: the program also runs under ThreadSanitizer in CI.
find_package(GTest REQUIRED)

function(ketra_add_test name)
  cmake_parse_arguments(T "QT" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # Tests may include anything of the source tree ("tests/support/TempDir.h" among it).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} ketra_qt_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABELS}"
    TIMEOUT ${T_TIMEOUT})
endfunction()
