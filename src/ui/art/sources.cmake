# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_GUI_SOURCES
)
