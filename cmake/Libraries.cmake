# The third-party libraries of the backends. Their headers are system headers, and they add no definitions, so that
# every target can use the same precompiled header.

find_package(PkgConfig REQUIRED)
pkg_check_modules(BACKEND REQUIRED sdl2 glesv2 bullet openal freetype2 stb libcurl)

add_library(backend_libraries INTERFACE)
target_include_directories(backend_libraries SYSTEM INTERFACE ${BACKEND_INCLUDE_DIRS})
target_link_libraries(backend_libraries INTERFACE ${BACKEND_LINK_LIBRARIES} DetourCrowd DetourTileCache Detour Recast)
