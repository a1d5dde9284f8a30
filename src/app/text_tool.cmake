# The text tool's dialogs, as a library of their own so the main window and
# the GUI tests link the same thing.
add_library(gw_app_text STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Form4.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFontDialog.cpp
)
target_include_directories(gw_app_text PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gw_app_text PUBLIC gw_platform gw_core gw_language Qt6::Widgets)
