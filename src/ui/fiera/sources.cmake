# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_GUI_SOURCES
  ui/fiera/fiera_ui.cpp
  ui/fiera/tfiera.cpp
)
