# Warnings are errors for our own targets on both builds.
function(brovane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor)
  # GCC 12 reports overlaps, overflows, overreads and out-of-bounds copies inside inlined std::string and
  # std::vector code at -O3 that cannot happen (GCC bugs 105329, 105651, 107852); optimised builds
  # leave these four out.
  target_compile_options(${target} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict -Wno-stringop-overflow
                                                              -Wno-array-bounds -Wno-stringop-overread>)
endfunction()
