# The dialogs of saving: the bit depth of an icon (Form2) and the hot spot of
# a cursor (Form3). Included from this folder's CMakeLists.txt; the main
# window links gw_app_save to show them.
add_library(gw_app_save STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Form2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form3.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form3_views.cpp
)
target_include_directories(gw_app_save PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gw_app_save PUBLIC gw_app_dialogs gw_platform gw_core gw_language gw_iconfile Qt6::Widgets)
