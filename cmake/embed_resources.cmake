# Turns the resources listed in a manifest (.rc) into a C++ source for the native build.
# Usage: cmake -DMANIFEST=<file.rc> -DOUTPUT=<file.cpp> -P embed_resources.cmake
file(STRINGS "${MANIFEST}" lines)
get_filename_component(dir "${MANIFEST}" DIRECTORY)

set(arrays "")
set(entries "")
set(index 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[ \t]*([A-Za-z0-9_]+)[ \t]+([A-Za-z0-9_]+)[ \t]+\"([^\"]+)\"")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(type "${CMAKE_MATCH_2}")
  set(path "${dir}/${CMAKE_MATCH_3}")
  file(SIZE "${path}" size)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
  # A trailing zero keeps empty resources legal C++; it is not part of the data.
  string(APPEND arrays "const unsigned char data${index}[] = {\n${bytes}0};\n")
  string(APPEND entries "    {\"${name}\", \"${type}\", data${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(table "")
if(index GREATER 0)
  set(table "${arrays}
const res::EmbeddedResource resources[] = {
${entries}};

// Registered before every ordinary static object, so code that runs at load finds them.
__attribute__((init_priority(101))) const res::EmbeddedResourceRegistration registration{
    resources, ${index}};
")
endif()
file(WRITE "${OUTPUT}.tmp" "// Generated from ${MANIFEST}; do not edit.
#include \"platform/resources/embedded_resources.h\"

namespace {
${table}} // namespace
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
