/* The older entry function of a plug-in library, which a host looks for first. */

#include <stdint.h>

struct AEffect;
typedef intptr_t (*TAudioMasterCallback)(struct AEffect* effect, int32_t opcode, int32_t index,
                                         intptr_t value, void* ptr, float opt);

struct AEffect* TestPluginEntry(TAudioMasterCallback host, const char* entry);

/* Exported under the name main, which C and C++ reserve for a program's own entry. */
#define TEST_PLUGIN_TEXT(x) #x
#define TEST_PLUGIN_SYMBOL(prefix, name) TEST_PLUGIN_TEXT(prefix) name
struct AEffect* OlderEntry(TAudioMasterCallback host)
    __asm__(TEST_PLUGIN_SYMBOL(__USER_LABEL_PREFIX__, "main"));

#if defined(_WIN32)
__declspec(dllexport)
#else
__attribute__((visibility("default")))
#endif
    struct AEffect* OlderEntry(TAudioMasterCallback host) {
  return TestPluginEntry(host, "main");
}
