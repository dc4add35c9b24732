# Test files of this folder; see tests/CMakeLists.txt.
include(${CMAKE_CURRENT_LIST_DIR}/pages_a.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pages_b.cmake)
list(APPEND SKYTORQ_GUI_TESTS
  ui/window_walk_test.cpp
)
