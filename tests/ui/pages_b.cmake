# Test files of this group; see tests/ui/sources.cmake.
list(APPEND SKYTORQ_GUI_TESTS
  ui/pages_b_test.cpp
  ui/fiera_test.cpp
)
