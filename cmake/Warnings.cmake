# Project warnings: applied to our own targets only. CI builds with POGGLEWOOD_WERROR, so a warning fails it.
option(POGGLEWOOD_WERROR "Turn warnings in our own code into errors" OFF)
function(pogglewood_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${POGGLEWOOD_WERROR}>:-Werror>)
endfunction()

# A static library made of every source below a folder.
function(pogglewood_layer target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${target} STATIC ${sources})
  pogglewood_warnings(${target})
endfunction()
