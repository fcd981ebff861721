// Installs the editor's font while the library is loaded and removes it when it is unloaded.
#include "editor/BrovaneGUIFont.h"

namespace {

// No failure may stop the host from loading or unloading the library: it goes on without the
// font.
class TEmbeddedFontInstallation {
public:
  TEmbeddedFontInstallation() noexcept {
    try {
      InstallEmbeddedFont();
    } catch (...) {
    }
  }
  ~TEmbeddedFontInstallation() {
    try {
      RemoveEmbeddedFont();
    } catch (...) {
    }
  }
  TEmbeddedFontInstallation(const TEmbeddedFontInstallation&) = delete;
  TEmbeddedFontInstallation& operator=(const TEmbeddedFontInstallation&) = delete;
};

const TEmbeddedFontInstallation installation;

} // namespace
