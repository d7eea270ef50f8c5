# The web page build (the `web` preset, Emscripten). Two stages: a native build of the asset tools makes the data
# folder, then the wasm build links both editions' pages against the libraries of scripts/setup-web. One data
# package, preloaded into /data, serves both pages.
include(ExternalProject)

set(POGGLEWOOD_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(native_dir ${CMAKE_BINARY_DIR}/native)
# The native stage: only the data target is built; ninja finds nothing to do when nothing changed.
ExternalProject_Add(native_data
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${native_dir}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DPOGGLEWOOD_TESTS=OFF -DPOGGLEWOOD_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${native_dir} --target data
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(SOX sox REQUIRED)
find_file(FILE_PACKAGER file_packager.py PATHS ${EMSCRIPTEN_ROOT_PATH}/tools /usr/share/emscripten/tools
  NO_DEFAULT_PATH REQUIRED)
set(staged ${CMAKE_BINARY_DIR}/data-web)
add_custom_target(web_data ALL
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/web/stage_data.py ${native_dir}/data ${staged}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${POGGLEWOOD_WEB_DIR}
  COMMAND Python3::Interpreter ${FILE_PACKAGER} ${POGGLEWOOD_WEB_DIR}/data.data --preload ${staged}@/data
          --js-output=${CMAKE_BINARY_DIR}/data.js.new
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_BINARY_DIR}/data.js.new ${POGGLEWOOD_WEB_DIR}/data.js
  DEPENDS native_data ${CMAKE_SOURCE_DIR}/cmake/web/stage_data.py
  COMMENT "web data package"
  VERBATIM)

# Every target: the code catches exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The link of a page: the shell page, the preloaded data it loads (data.js), the browser's fetch, the persistent
# user folder and its lock (folderlock.js reads userfiles.js's folder name, so it comes after); no threads. A
# self-built SDL2 needs the two library functions below, which its own port would pull in
# (cmake/web/library_funcs.json). HTML minification crashes in this emscripten version.
function(pogglewood_web_page target)
  set(shell ${CMAKE_SOURCE_DIR}/app/web/shell.html)
  set(web ${CMAKE_SOURCE_DIR}/src/runtime/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${POGGLEWOOD_WEB_DIR}
    LINK_DEPENDS "${shell};${web}/userfiles.js;${web}/folderlock.js;${CMAKE_SOURCE_DIR}/app/web/pogglewood-page.js")
  target_link_options(${target} PRIVATE
    --shell-file ${shell}
    # SHELL: keeps each "--pre-js" with its file (repeated options are otherwise merged).
    "SHELL:--pre-js ${web}/userfiles.js"
    "SHELL:--pre-js ${web}/folderlock.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/pogglewood-page.js"
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=8388608
    -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1 -sMINIFY_HTML=0 -sMAX_WEBGL_VERSION=2
    # From a file: a "$" would not survive the shell that runs the link.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library_funcs.json)
  add_dependencies(${target} web_data)
endfunction()
