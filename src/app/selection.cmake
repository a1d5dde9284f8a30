# What the main window draws for the region selection. Included from this
# folder's CMakeLists.txt; the main window links gw_app_selection.
add_library(gw_app_selection STATIC ${CMAKE_CURRENT_LIST_DIR}/selection_overlay.cpp)
target_include_directories(gw_app_selection PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gw_app_selection PUBLIC gw_platform gw_tools gw_core Qt6::Widgets)
