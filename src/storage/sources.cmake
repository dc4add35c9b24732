# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_SOURCES
  storage/ini_file.cpp
)
list(APPEND SKYTORQ_GUI_SOURCES
)
