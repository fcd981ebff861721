/*
 * Picks the account that permission tests run the host under. Without root that is the current
 * user with an empty launcher, which also turns Own into a no-op. Under root it is nobody, and the
 * launcher goes in front of a command's own arguments.
 */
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

std::optional<OrdinaryUser> FindOrdinaryUser(const std::filesystem::path& folder,
                                             std::string& why) {
  if (geteuid() != 0) return OrdinaryUser{{}, geteuid(), getegid()};
  // Set before the checks, so a successful search under root leaves this half sentence in `why`;
  // it counts only with nullopt.
  why = "the tests run as root, and ";
  const std::filesystem::path setpriv = FindProgram("setpriv"), test = FindProgram("test");
  const passwd* nobody = getpwnam("nobody");
  if (setpriv.empty() || test.empty() || !nobody) {
    why += "without setpriv, test or the user nobody they cannot run the host as another user";
    return std::nullopt;
  }
  OrdinaryUser user{{setpriv.string(), "--reuid=" + std::to_string(nobody->pw_uid),
                     "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups"},
                    nobody->pw_uid,
                    nobody->pw_gid};
  // A trial through the real launcher: `test -x` as nobody fails when the folder or a parent of it
  // denies search.
  std::vector<std::string> reaches = user.launcher;
  reaches.insert(reaches.end(), {test.string(), "-x", folder.string()});
  if (RunProcess(reaches, "/dev/null", "/dev/null") != 0) {
    why += "the user nobody cannot reach their folder " + folder.string();
    return std::nullopt;
  }
  return user;
}
