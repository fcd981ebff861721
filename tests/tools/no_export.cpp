// A library that loads but offers no Winamp DSP export.

#if defined(_WIN32)
#define TEST_EXPORT extern "C" __declspec(dllexport)
#else
#define TEST_EXPORT extern "C" __attribute__((visibility("default")))
#endif

TEST_EXPORT int NotAWinampDSP() {
  return 0;
}
