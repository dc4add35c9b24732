# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_CORE_SOURCES
  headlink/frame_decoder.cpp
  headlink/head_identification.cpp
  headlink/head_parameters.cpp
  headlink/memory_port.cpp
  headlink/port_names.cpp
  headlink/sim_frame_writer.cpp
  headlink/sim_head.cpp
  headlink/sim_model.cpp
  headlink/sim_pty.cpp
)
list(APPEND SKYTORQ_GUI_SOURCES
  headlink/head_link.cpp
  headlink/head_storage.cpp
  headlink/qt_serial_port.cpp
)
