# The picture import window. Included from this folder's CMakeLists.txt; the
# main window links gw_app_import to open it.
add_library(gw_app_import STATIC
  ${CMAKE_CURRENT_LIST_DIR}/import_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/import_views.cpp
)
target_include_directories(gw_app_import PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gw_app_import PUBLIC gw_app_dialogs gw_platform gw_import gw_core Qt6::Widgets)
