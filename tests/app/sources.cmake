# Test files of this folder; see tests/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_TESTS
  app/conversions_test.cpp
)
list(APPEND SKYTORQ_GUI_TESTS
  app/shell_test.cpp
)
