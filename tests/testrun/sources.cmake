# Test files of this folder; see tests/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_TESTS
  testrun/history_model_test.cpp
)
list(APPEND SKYTORQ_GUI_TESTS
  testrun/test_run_window_test.cpp
)
