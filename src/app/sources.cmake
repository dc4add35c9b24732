# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_SOURCES
  app/conversions.cpp
  app/log_line.cpp
  app/regional.cpp
  app/text_file.cpp
)
list(APPEND SKYTORQ_GUI_SOURCES
  app/guard.cpp
  app/real_services.cpp
  app/shell.cpp
  app/tfskytorq.cpp
)
