#include "ordinary_user.h"

#include "run_process.h"

#include <cerrno>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

void OrdinaryUser::Own(const std::vector<std::filesystem::path>& files) const {
  if (launcher.empty()) return;
  for (const std::filesystem::path& file : files)
    if (chown(file.c_str(), uid, gid) != 0)
      throw std::filesystem::filesystem_error("cannot hand the file to the user", file,
                                              std::error_code(errno, std::generic_category()));
}

std::optional<OrdinaryUser> FindOrdinaryUser(std::string& why) {
  if (geteuid() != 0) return OrdinaryUser{{}, geteuid(), getegid()};
  const std::filesystem::path setpriv = FindProgram("setpriv");
  const passwd* nobody = getpwnam("nobody");
  if (setpriv.empty() || !nobody) {
    why = "the tests run as root, and without setpriv or the user nobody they cannot run the "
          "host as another user";
    return std::nullopt;
  }
  return OrdinaryUser{{setpriv.string(), "--reuid=" + std::to_string(nobody->pw_uid),
                       "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups"},
                      nobody->pw_uid,
                      nobody->pw_gid};
}
