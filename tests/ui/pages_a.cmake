# Test files of this group; see tests/ui/sources.cmake.
list(APPEND SKYTORQ_GUI_TESTS
  ui/pages_a_test.cpp
)
