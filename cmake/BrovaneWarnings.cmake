# Warnings are errors for our own targets on both builds.
function(brovane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor)
  # GCC 12 reports overlaps and overflows inside inlined std::string and std::vector code at -O3
  # that cannot happen (GCC bugs 105329, 105651); optimised builds leave these two out.
  target_compile_options(${target} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict -Wno-stringop-overflow>)
endfunction()
