# Installs the build into a fresh prefix and checks that the program, both language libraries and the
# sound module land in one folder, where the program's loaders look for them, and that the language
# loader takes both libraries from there.
# -DBUILD_DIR=... -DPREFIX=... -DTEST_PROGRAM=<test_lang>
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
file(GLOB_RECURSE programs ${PREFIX}/*/ketras-imager)
list(LENGTH programs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one installed program, found: ${programs}")
endif()
get_filename_component(folder ${programs} DIRECTORY)
foreach(library "HVX US.so" "HVX German.so" "ketra-sound.so")
  if(NOT EXISTS "${folder}/${library}")
    message(FATAL_ERROR "${library} is not installed beside the program in ${folder}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "KETRA_INSTALLED_PROGRAM_FOLDER=${folder}"
                        ${TEST_PROGRAM} --gtest_filter=LanguageLibraries.Installed*
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "PASSED  \\] 1 test")
  message(FATAL_ERROR "the loader did not take the installed libraries:\n${output}")
endif()
file(REMOVE_RECURSE ${PREFIX})
