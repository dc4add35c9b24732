# Test files of this folder; see tests/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_TESTS
  certificate/figures_test.cpp
)
list(APPEND SKYTORQ_GUI_TESTS
)
