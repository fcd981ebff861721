/* The older entry function of a plug-in library, which a host looks for first. */

#include <stdint.h>

struct AEffect;
typedef intptr_t (*TAudioMasterCallback)(struct AEffect* effect, int32_t opcode, int32_t index,
                                         intptr_t value, void* ptr, float opt);

struct AEffect* TestPluginEntry(TAudioMasterCallback host, const char* entry);

#if defined(_WIN32)
__declspec(dllexport)
#else
__attribute__((visibility("default")))
#endif
    struct AEffect* main(TAudioMasterCallback host) {
  return TestPluginEntry(host, "main");
}
