# Files of this folder; see src/CMakeLists.txt.
list(APPEND SKYTORQ_GUI_SOURCES
  ui/widgets/build.cpp
  ui/widgets/labeled_edit.cpp
  ui/widgets/panel.cpp
  ui/widgets/shape.cpp
  ui/widgets/status_bar.cpp
  ui/widgets/string_grid.cpp
  ui/menus.cpp
  ui/overlays.cpp
  ui/left_column.cpp
  ui/middle_column.cpp
  ui/page_baricentro.cpp
  ui/page_dati.cpp
  ui/page_misure.cpp
  ui/page_grafici.cpp
  ui/page_settings.cpp
  ui/page_adc.cpp
  ui/page_link.cpp
  ui/page_text.cpp
  ui/page_calibrazione.cpp
  ui/main_ui.cpp
)
