# gw_project_info: the header gw/project_info.h, generated into the build tree,
# that gives the C++ code the version, the application ID and where the data
# folder lies relative to the programs once installed. Plain C++, no Qt.

# From bin/ to share/glyphwright (or wherever GNUInstallDirs puts them), so an
# installed tree can be moved as a whole.
file(RELATIVE_PATH GW_DATA_DIR_FROM_BIN
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/glyphwright")

set(GW_GENERATED_INCLUDE_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/project_info.h.in ${GW_GENERATED_INCLUDE_DIR}/gw/project_info.h @ONLY)
add_library(gw_project_info INTERFACE)
target_include_directories(gw_project_info INTERFACE ${GW_GENERATED_INCLUDE_DIR})
