/* The older entry function of a plug-in library, which a host looks for first. */

#include <stdint.h>

struct AEffect;
typedef intptr_t (*TAudioMasterCallback)(struct AEffect* effect, int32_t opcode, int32_t index,
                                         intptr_t value, void* ptr, float opt);

struct AEffect* TestPluginEntry(TAudioMasterCallback host, const char* entry);

/* Exported under the name main, which C and C++ reserve for a program's own entry: through
   TestPluginMain.def on Windows, through its symbol name elsewhere. */
#if defined(_WIN32)
#define OLDER_ENTRY_EXPORT
#else
struct AEffect* OlderEntry(TAudioMasterCallback host) __asm__("main");
#define OLDER_ENTRY_EXPORT __attribute__((visibility("default")))
#endif

OLDER_ENTRY_EXPORT struct AEffect* OlderEntry(TAudioMasterCallback host) {
  return TestPluginEntry(host, "main");
}
