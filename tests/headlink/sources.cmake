# Test files of this folder; see tests/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_TESTS
  headlink/frame_decoder_test.cpp
  headlink/frame_receiver_test.cpp
  headlink/head_commands_test.cpp
  headlink/port_names_test.cpp
  headlink/sim_head_test.cpp
)
list(APPEND SKYTORQ_GUI_TESTS
  headlink/head_link_window_test.cpp
  headlink/headsim_process_test.cpp
  headlink/link_session_test.cpp
  headlink/serial_port_link_test.cpp
)

# The simulator test runs the real skytorq-headsim: gui_tests needs its path and must be built
# after it. gui_tests does not exist yet while this file is read, hence the deferred calls.
cmake_language(DEFER CALL add_dependencies gui_tests skytorq-headsim)
cmake_language(DEFER CALL target_compile_definitions gui_tests PRIVATE
               "SKYTORQ_HEADSIM=\"$<TARGET_FILE:skytorq-headsim>\"")
