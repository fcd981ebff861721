#pragma once

namespace gfx {

// The character that a byte of an ANSI text (Windows-1252, the code page of our texts) stands
// for; bytes that the code page leaves undefined stand for the control character of their value.
char32_t AnsiCharToUnicode(char c);

} // namespace gfx
