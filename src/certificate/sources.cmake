# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_SOURCES
)
list(APPEND SKYTORQ_GUI_SOURCES
)
