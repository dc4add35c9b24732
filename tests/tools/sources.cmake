# Test files of this folder; see tests/CMakeLists.txt.
list(APPEND SKYTORQ_GUI_TESTS
  tools/replay_test.cpp
)

# The replay test runs the real skytorq-replay (and skytorq-headsim, whose path the headlink tests
# already give gui_tests); deferred because gui_tests does not exist yet while this file is read.
cmake_language(DEFER CALL add_dependencies gui_tests skytorq-replay)
cmake_language(DEFER CALL target_compile_definitions gui_tests PRIVATE
               "SKYTORQ_REPLAY=\"$<TARGET_FILE:skytorq-replay>\"")
