# The browser build's libraries, built with emcc by scripts/setup-web into
# WEB_PREFIX. They take the names the native build gets from pkg-config and
# CMake packages, so engine/ and game/ link the same targets on both.
if(NOT WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DWEB_PREFIX=<the folder scripts/setup-web prints>")
endif()
# First, before the toolchain's sysroot (whose SDL2 package names emscripten's ports, which need the internet).
list(PREPEND CMAKE_FIND_ROOT_PATH "${WEB_PREFIX}")
set(CMAKE_PREFIX_PATH /)  # searched under each root path above, so WEB_PREFIX itself

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(box2d 2.4 REQUIRED)
# Built with 64-bit user data (scripts/setup-web): every user of its headers says so too.
set_property(TARGET box2d::box2d APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS B2_USER_SETTINGS)
find_library(WEB_SQLITE sqlite3 REQUIRED)
find_library(WEB_PNG png16 REQUIRED)
find_library(WEB_ZLIB z REQUIRED)
find_library(WEB_FREETYPE freetype REQUIRED)

# A target the libraries' own CMake packages may already have made (PNG::PNG) is kept.
function(web_library name)
  if(NOT TARGET ${name})
    add_library(${name} INTERFACE IMPORTED)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
web_library(PkgConfig::SDL2 SDL2::SDL2-static)
target_include_directories(PkgConfig::SDL2 INTERFACE "${WEB_PREFIX}/include/SDL2")
web_library(PkgConfig::SDL2_IMAGE SDL2_image::SDL2_image-static PkgConfig::SDL2 ${WEB_PNG} ${WEB_ZLIB})
web_library(PkgConfig::SDL2_TTF SDL2_ttf::SDL2_ttf-static PkgConfig::SDL2 ${WEB_FREETYPE} ${WEB_ZLIB})
web_library(SQLite::SQLite3 ${WEB_SQLITE})
target_include_directories(SQLite::SQLite3 INTERFACE "${WEB_PREFIX}/include")  # sqlite3.h, png.h
web_library(PNG::PNG ${WEB_PNG} ${WEB_ZLIB})

# Every object shares memory with the worker threads.
add_compile_options(-pthread)
add_link_options(-pthread)
