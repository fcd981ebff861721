#pragma once

// A user who is not root, for the cases that root passes through (a file or a folder without
// write permission): the tests' own user, or nobody through setpriv when they run as root.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

struct OrdinaryUser {
  std::vector<std::string> launcher; // runs a command as the user; empty for the tests' own
  uid_t uid;
  gid_t gid;

  // Hands files that the tests made to the user.
  void Own(const std::vector<std::filesystem::path>& files) const;
};

// Nothing when the tests run as root and cannot run a command as another user who reaches
// `folder`; `why` says why.
std::optional<OrdinaryUser> FindOrdinaryUser(const std::filesystem::path& folder, std::string& why);
