# The animated-cursor windows (writer, viewer, the pointer try-out) and the
# export of a Linux pointer. Included from this folder's CMakeLists.txt; the
# main window links gw_app_anicursor to show them.
add_library(gw_app_anicursor STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ani_writer_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ani_viewer_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cursor_file_browser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointer_try_out.cpp
  ${CMAKE_CURRENT_LIST_DIR}/linux_pointer_export.cpp
)
target_include_directories(gw_app_anicursor PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gw_app_anicursor PUBLIC gw_app_save gw_app_dialogs gw_platform gw_anicursor gw_iconfile gw_settings
                                              Qt6::Widgets)
