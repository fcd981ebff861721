#pragma once

#include <windows.h>

namespace os::win32 {

// The module (the DLL or the program) that this code was linked into: its resources and window
// classes are found under it.
inline HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

} // namespace os::win32
