if(EMSCRIPTEN)
  # The libraries of scripts/setup-web (CMAKE_PREFIX_PATH names their prefix). Their static configs export only
  # the -static targets; the code links the plain names.
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
  # Not emscripten's own SDL2 config in its sysroot, which asks for its SDL2 port (a download).
  find_package(SDL2 REQUIRED CONFIG NO_CMAKE_FIND_ROOT_PATH NO_CMAKE_SYSTEM_PATH)
  # Its config asks for libpng whatever the backend; the stb backend reads PNG itself, so an empty target serves.
  add_library(PNG::PNG INTERFACE IMPORTED)
  find_package(SDL2_image REQUIRED CONFIG)
  find_package(SDL2_mixer REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  foreach(lib SDL2 SDL2_image SDL2_mixer SDL2_ttf)
    if(NOT TARGET ${lib}::${lib})
      add_library(${lib}::${lib} INTERFACE IMPORTED)
      target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
    endif()
  endforeach()
  find_package(box2d REQUIRED CONFIG)
  find_package(pugixml REQUIRED CONFIG)
  find_package(ZLIB REQUIRED)
  # nlohmann-json is header only; setup-web copies Debian's headers beside the other libraries', since the
  # system include folder must not reach the wasm compiler.
  find_path(NLOHMANN_JSON_INCLUDE nlohmann/json.hpp REQUIRED)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${NLOHMANN_JSON_INCLUDE})
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
# Debian's SDL2_image config carries a broken version string: no version here.
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
