# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_SOURCES
  certificate/figures.cpp
)
list(APPEND SKYTORQ_GUI_SOURCES
  certificate/figures_handler.cpp
)
