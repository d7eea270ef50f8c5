# Embeds data files into a target: each file becomes a byte array found by its
# path relative to `base` through embeddedFile() (src/EmbeddedData.h).
function(pogglewood_embed target base)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded_data.cpp)
  string(REPLACE ";" "|" files "${ARGN}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DBASE=${base} "-DFILES=${files}" -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
    DEPENDS ${ARGN} ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
    COMMENT "Embedding data files into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
