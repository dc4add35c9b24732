# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_GUI_SOURCES
  ui/art/bench_picture.cpp
  ui/art/compass_rose.cpp
  ui/art/default_pictures.cpp
  ui/art/program_icon.cpp
)
