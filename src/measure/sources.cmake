# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_SOURCES
  measure/alarms.cpp
  measure/conversion.cpp
  measure/display_set.cpp
  measure/fast_fixed.cpp
  measure/field_values.cpp
  measure/force_resolution.cpp
  measure/grid_colours.cpp
  measure/live_cycle.cpp
  measure/replay_fields.cpp
)
list(APPEND SKYTORQ_GUI_SOURCES
  measure/measurement.cpp
  measure/measures_delegate.cpp
  measure/scheme_paint.cpp
)
