// What the host does to the files around its output: it puts a complete file in the output's
// place or nothing, writes devices and pipes in place, and never harms the input.

#include "host_fixture.h"
#include "output_file.h"
#include "run_process.h"
#include "test_wav.h"
#include "tool_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

const Stream kStream{16, 2, 8000, 100};
const std::vector<std::uint8_t> kEarlierOutput = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

enum class Alias { samePath, symbolicLink, hardLink };

struct AliasCase {
  const char* name;
  Alias alias;
};

class WadspHostAliases : public WadspHost, public ::testing::WithParamInterface<AliasCase> {};

TEST_P(WadspHostAliases, RefusesAnOutputThatIsTheInputAndLeavesTheInputAsItWas) {
  WriteInput(kStream);
  const std::vector<std::uint8_t> input = ReadBytes(File("in.wav"));
  std::string output;
  std::error_code error;
  switch (GetParam().alias) {
  case Alias::samePath:
    fs::create_directory(File("sub"));
    output = File("sub/../in.wav");
    break;
  case Alias::symbolicLink:
    output = File("link.wav");
    fs::create_symlink("in.wav", output, error);
    break;
  case Alias::hardLink:
    output = File("hard.wav");
    fs::create_hard_link(File("in.wav"), output, error);
    break;
  }
  if (error) GTEST_SKIP() << "this file system makes no such link: " << error.message();

  const HostRun run = Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), output});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("the output " + output + " is the input file " + File("in.wav")),
            std::string::npos)
      << run.errors;
  EXPECT_TRUE(run.log.empty()) << "refused before the library was loaded";
  EXPECT_EQ(ReadBytes(File("in.wav")), input);
  EXPECT_EQ(ReadBytes(output), input);
  if (GetParam().alias == Alias::symbolicLink) {
    EXPECT_TRUE(fs::is_symlink(output));
  }
}

INSTANTIATE_TEST_SUITE_P(SamePathAndLinks, WadspHostAliases,
                         ::testing::Values(AliasCase{"SamePath", Alias::samePath},
                                           AliasCase{"SymbolicLink", Alias::symbolicLink},
                                           AliasCase{"HardLink", Alias::hardLink}),
                         [](const ::testing::TestParamInfo<AliasCase>& test) {
                           return std::string(test.param.name);
                         });

TEST_F(WadspHost, ReplacesAnEarlierOutputOnlyWhenTheRunSucceeds) {
  const auto input = WriteInput(kStream);
  fs::create_directory(File("out"));
  WriteBytes(File("out/out.wav"), kEarlierOutput);
  // The test library hands back one frame too many: the host fails in the middle of playing.
  const HostRun failed =
      Run({TestLibrary("test_dsp_long_result").string(), File("in.wav"), File("out/out.wav")});
  EXPECT_EQ(failed.exitCode, 1) << failed.errors;
  EXPECT_EQ(ReadBytes(File("out/out.wav")), kEarlierOutput);
  EXPECT_EQ(Entries(File("out")), std::vector<std::string>{"out.wav"});

  const HostRun succeeded =
      Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), File("out/out.wav")});
  EXPECT_EQ(succeeded.exitCode, 0) << succeeded.errors;
  EXPECT_EQ(ReadBytes(File("out/out.wav")), NegatedOutput(kStream, input));
  EXPECT_EQ(Entries(File("out")), std::vector<std::string>{"out.wav"});
}

TEST_F(WadspHost, AnOutputInAReadOnlyFolderFailsWithTheReason) {
#ifdef _WIN32
  GTEST_SKIP() << "the read-only attribute of a folder keeps no new files out of it on Windows";
#else
  if (geteuid() == 0) GTEST_SKIP() << "run as root, for whom no folder is read-only";
  WriteInput(kStream);
  fs::create_directory(File("locked"));
  fs::permissions(File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  const HostRun run =
      Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), File("locked/out.wav")});
  fs::permissions(File("locked"), fs::perms::owner_all);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(
      run.errors.find("cannot write " + File("locked/out.wav") + ": " + SystemErrorText(EACCES)),
      std::string::npos)
      << run.errors;
  EXPECT_TRUE(fs::is_empty(File("locked")));
#endif
}

TEST_F(WadspHost, WritesADeviceInPlaceAndLeavesItThere) {
  WriteInput(kStream);
  const struct {
    std::string device;
    int exitCode;
    std::string reason;
  } cases[] = {
#ifdef _WIN32
      {"NUL", 0, ""},
#else
      {"/dev/null", 0, ""},
      // The device that is always full: the system's reason, and the device stays.
      {"/dev/full", 1, "cannot write /dev/full: " + SystemErrorText(ENOSPC)},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    const HostRun run = Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), c.device});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
#ifndef _WIN32
    struct stat facts {};
    EXPECT_EQ(stat(c.device.c_str(), &facts), 0);
    EXPECT_TRUE(S_ISCHR(facts.st_mode));
#endif
  }
}

#ifndef _WIN32

TEST_F(WadspHost, WritesAWholeWavFileIntoAPipeAndLeavesThePipeThere) {
  const auto input = WriteInput(kStream);
  const std::string pipe = File("pipe.wav");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
  std::vector<std::uint8_t> received;
  // Its opening waits for the host's.
  std::thread reader([&] { received = ReadBytes(pipe); });
  const HostRun run = Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), pipe});
  // A host that never opened the pipe leaves the reader waiting: let it go.
  if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
  reader.join();
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(received, NegatedOutput(kStream, input));
  struct stat facts {};
  EXPECT_EQ(stat(pipe.c_str(), &facts), 0);
  EXPECT_TRUE(S_ISFIFO(facts.st_mode));
}

// A started host program, killed if the test ends before it does.
class HostProcess {
public:
  explicit HostProcess(int id) : id_(id) {}
  ~HostProcess() {
    if (id_ > 0) {
      kill(id_, SIGKILL);
      waitpid(id_, nullptr, 0);
    }
  }
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  int Id() const { return id_; }
  // The wait status.
  int Wait() {
    int status = 0;
    waitpid(id_, &status, 0);
    id_ = -1;
    return status;
  }

private:
  int id_;
};

// Looks again and again until `reached`; false when it never is.
bool WaitUntil(const std::function<bool()>& reached) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!reached()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST_F(WadspHost, AStoppedRunLeavesNoPartialFileAndNoTemporaryFile) {
  WriteInput(kStream);
  const struct {
    int signal;
    bool earlierOutput;
  } cases[] = {{SIGINT, false}, {SIGTERM, true}, {SIGINT, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.earlierOutput ? ", earlier output" : ""));
    fs::remove_all(File("out"));
    fs::create_directory(File("out"));
    if (c.earlierOutput) WriteBytes(File("out/out.wav"), kEarlierOutput);
    // The test library never returns from its first block.
    HostProcess host(StartProcess(
        Command({TestLibrary("test_dsp_stalls").string(), File("in.wav"), File("out/out.wav")}),
        File("stdout.txt"), File("stderr.txt")));
    ASSERT_GT(host.Id(), 0);
    const auto temporaryFiles = [&] {
      std::vector<std::string> names = Entries(File("out"));
      std::erase(names, "out.wav");
      return names;
    };
    ASSERT_TRUE(WaitUntil([&] {
      const std::vector<std::string> log = Outcome(0).log;
      return log.size() == 3 && !temporaryFiles().empty();
    })) << "the host never reached its first block with a temporary file";

    ASSERT_EQ(kill(host.Id(), c.signal), 0);
    const int status = host.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    EXPECT_EQ(fs::exists(File("out/out.wav")), c.earlierOutput);
    if (c.earlierOutput) {
      EXPECT_EQ(ReadBytes(File("out/out.wav")), kEarlierOutput);
    }
  }
}

#else

TEST_F(WadspHost, AStoppedRunLeavesNoPartialFileAndNoTemporaryFile) {
  GTEST_SKIP() << "Windows programs are not stopped by signals, and under Wine a console's "
                  "Ctrl-C or Ctrl-Break sent to a program started here fails "
                  "(GenerateConsoleCtrlEvent)";
}

#endif

} // namespace
