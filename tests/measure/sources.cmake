# Test files of this folder; see tests/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_TESTS
  measure/alarms_test.cpp
  measure/conversion_test.cpp
  measure/display_set_test.cpp
  measure/fast_fixed_test.cpp
  measure/field_values_test.cpp
  measure/force_resolution_test.cpp
  measure/grid_colours_test.cpp
  measure/live_cycle_test.cpp
  measure/replay_fields_test.cpp
)
list(APPEND SKYTORQ_GUI_TESTS
  measure/measurement_window_test.cpp
)
