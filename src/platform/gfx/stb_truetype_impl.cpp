// The one translation unit that compiles the TrueType rasteriser.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
