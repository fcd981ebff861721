// The one translation unit that compiles the PNG decoder.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
