# File > Extract and EXTRACT_FILE, driving the main window through
# ExtractWindow. Included from this folder's CMakeLists.txt; the main window
# links gw_app_extract and implements ExtractWindow.
add_library(gw_app_extract STATIC ${CMAKE_CURRENT_LIST_DIR}/ExtractCommand.cpp)
target_include_directories(gw_app_extract PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gw_app_extract PUBLIC gw_platform gw_core gw_settings gw_iconfile Qt6::Widgets)
