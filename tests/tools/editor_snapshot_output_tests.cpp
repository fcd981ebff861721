// Where the picture tools put their pictures: a whole picture or none, and the system's reason
// when it cannot be written.

#include "run_process.h"
#include "test_files.h"
#include "test_wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include "output_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

struct PictureTool {
  const char* name;
  const char* program;
};

class PictureOutput : public ::testing::TestWithParam<PictureTool> {
protected:
  void SetUp() override {
    dir_ = fs::path(TEST_FILES_DIR) / (std::string("PictureOutput.") + GetParam().name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  // The tool's exit code and its messages.
  std::pair<int, std::string> Draw(const std::string& picture) const {
    const int exitCode =
        RunProcess({GetParam().program, picture}, File("stdout.txt"), File("stderr.txt"));
    const std::vector<std::uint8_t> errors = ReadBytes(File("stderr.txt"));
    return {exitCode, {errors.begin(), errors.end()}};
  }

private:
  fs::path dir_;
};

TEST_P(PictureOutput, AFailedWriteSaysWhy) {
  const std::string picture = File("no folder/picture.png");
  const auto [exitCode, errors] = Draw(picture);
  EXPECT_EQ(exitCode, 1);
  EXPECT_NE(errors.find("cannot write " + picture + ": " + MissingFolderReason()),
            std::string::npos)
      << errors;
}

#ifndef _WIN32

// A tmpfs of a few pages at `folder`, seen by this process and what it starts only (a mount
// namespace of its own), gone when the process ends.
bool MountSmallFileSystem(const fs::path& folder, std::string& why) {
  fs::create_directories(folder);
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) {
    why = std::string("no small file system to fill: mounting one in a mount namespace of its "
                      "own needs root: ") +
          std::strerror(errno);
    return false;
  }
  return true;
}

// Zeros into `file` until the file system has no room left; answers the last error.
int Fill(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::vector<char> zeros(4096);
  while (write(descriptor, zeros.data(), zeros.size()) > 0) {
  }
  const int error = errno;
  close(descriptor);
  return error;
}

#endif

TEST_P(PictureOutput, OnAFullFileSystemKeepsTheEarlierPictureAndLeavesNoPartialOne) {
#ifdef _WIN32
  GTEST_SKIP() << "no small file system to fill under Windows";
#else
  std::string why;
  if (!MountSmallFileSystem(File("small"), why)) GTEST_SKIP() << why;
  const std::vector<std::uint8_t> earlier(1000, 'e');
  WriteBytes(File("small/keep.png"), earlier);
  ASSERT_EQ(Fill(File("small/filler")), ENOSPC);
  for (const char* name : {"keep.png", "new.png"}) {
    SCOPED_TRACE(name);
    const std::string picture = File("small/" + std::string(name));
    const auto [exitCode, errors] = Draw(picture);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(errors.find("cannot write " + picture + ": " + SystemErrorText(ENOSPC)),
              std::string::npos)
        << errors;
  }
  EXPECT_EQ(ReadBytes(File("small/keep.png")), earlier);
  EXPECT_EQ(Entries(File("small")), (std::vector<std::string>{"filler", "keep.png"}));
#endif
}

INSTANTIATE_TEST_SUITE_P(EditorSnapshotAndLcdCharacters, PictureOutput,
                         ::testing::Values(PictureTool{"EditorSnapshot", EDITOR_SNAPSHOT_PROGRAM},
                                           PictureTool{"LcdCharacters", LCD_CHARACTERS_PROGRAM}),
                         [](const ::testing::TestParamInfo<PictureTool>& test) {
                           return std::string(test.param.name);
                         });

} // namespace
