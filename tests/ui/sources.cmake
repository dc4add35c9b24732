# Test files of this folder; see tests/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_TESTS
)
list(APPEND SKYTORQ_GUI_TESTS
)
