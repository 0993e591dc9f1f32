# Run after every link of the test program: lists its suites and writes one CTest test per suite,
# so that a suite's shared set-up (SetUpTestSuite, a suite-wide build of sprites or a whole
# program run) happens once per suite rather than once per test.
# In: TEST_PROGRAM, WORKING_DIR, LABEL, OUT_FILE.

set(listing "${OUT_FILE}.json")
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests "--gtest_output=json:${listing}"
                OUTPUT_QUIET RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT EXISTS "${listing}")
  message(FATAL_ERROR "${TEST_PROGRAM} could not list its tests (${result})")
endif()
file(READ "${listing}" json)
string(JSON suiteCount LENGTH "${json}" testsuites)
math(EXPR last "${suiteCount} - 1")
set(tests "")
foreach(i RANGE ${last})
  string(JSON suite GET "${json}" testsuites ${i} name)
  string(APPEND tests
    "add_test([==[${suite}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${suite}]==] PROPERTIES LABELS [==[${LABEL}]==] "
    "WORKING_DIRECTORY [==[${WORKING_DIR}]==] SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
endforeach()
file(WRITE "${OUT_FILE}.new" "${tests}")
file(RENAME "${OUT_FILE}.new" "${OUT_FILE}")
