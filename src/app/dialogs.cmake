# The editor's dialogs, apart from the main window. Included from this folder's
# CMakeLists.txt; the main window links gw_app_dialogs to show them.
add_library(gw_app_dialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DialogContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmSize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAbout.cpp
)
target_include_directories(gw_app_dialogs PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gw_app_dialogs PUBLIC gw_platform gw_core gw_language Qt6::Widgets)
