# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_SOURCES
  testrun/history_model.cpp
  testrun/history_row.cpp
)
list(APPEND SKYTORQ_GUI_SOURCES
  testrun/history.cpp
  testrun/test_run.cpp
  testrun/weighing.cpp
)
