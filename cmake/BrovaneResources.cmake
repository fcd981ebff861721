# Embeds the resources that a manifest (.rc) lists into a target.
# The DLL build compiles the manifest with windres; the native build generates a source file
# holding the same resources, registered with the platform's lookup at load time.
set(BROVANE_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/embed_resources.cmake")

function(brovane_manifest_files manifest out_var)
  file(STRINGS "${manifest}" lines)
  get_filename_component(dir "${manifest}" DIRECTORY)
  set(files)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*[A-Za-z0-9_]+[ \t]+[A-Za-z0-9_]+[ \t]+\"([^\"]+)\"")
      list(APPEND files "${dir}/${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

function(brovane_embed_resources target manifest)
  get_filename_component(manifest "${manifest}" ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
  brovane_manifest_files("${manifest}" files)
  if(NOT files)
    # windres refuses a manifest without resources.
  elseif(WIN32)
    target_sources(${target} PRIVATE "${manifest}")
    get_filename_component(dir "${manifest}" DIRECTORY)
    set_source_files_properties("${manifest}" PROPERTIES
      OBJECT_DEPENDS "${files}" INCLUDE_DIRECTORIES "${dir}")
  else()
    get_filename_component(stem "${manifest}" NAME_WE)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}_resources.cpp")
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DOUTPUT=${out} -P ${BROVANE_EMBED_SCRIPT}
      DEPENDS "${manifest}" ${files} ${BROVANE_EMBED_SCRIPT}
      COMMENT "Embedding the resources of ${stem}.rc" VERBATIM)
    target_sources(${target} PRIVATE "${out}")
  endif()
  target_link_libraries(${target} PRIVATE brovane_resources)
endfunction()
