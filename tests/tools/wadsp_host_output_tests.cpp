// What the host does to the files around its output: it puts a complete file in the output's
// place or nothing, writes devices and pipes in place, and never harms the input.

#include "host_fixture.h"
#include "output_file.h"
#include "run_process.h"
#include "test_files.h"
#include "test_pipe.h"
#include "test_wav.h"
#include "tool_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include "ordinary_user.h"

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
// No WAV file starts like this, so these bytes can only be the old contents.
const std::vector<std::uint8_t> kEarlierOutput = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};

// The ways in which the output's name can lead to a file that the run reads.
enum class Alias { samePath, symbolicLink, hardLink };
// Which of the two files that the run reads the output leads to.
enum class Kept { input, library };

// One parameter of the suite; `name` becomes the last part of the test's name.
struct AliasCase {
  const char* name;
  Kept kept;
  Alias alias;
};

class WadspHostAliases : public WadspHost, public ::testing::WithParamInterface<AliasCase> {};

TEST_P(WadspHostAliases, RefusesAnOutputThatIsTheInputOrTheLibraryAndLeavesItAsItWas) {
  WriteInput(kStream);
  // A copy, so that a host that wrote over the library spoils no other test.
  const fs::path library = TestLibrary("test_dsp_invert");
  fs::copy_file(library, File(library.filename().string()));
  const bool input = GetParam().kept == Kept::input;
  const fs::path kept = input ? File("in.wav") : File(library.filename().string());
  // Taken before the run and compared twice afterwards, by the file's own path and through the
  // output's.
  const std::vector<std::uint8_t> before = ReadBytes(kept);
  std::string output, why;
  std::error_code error;
  switch (GetParam().alias) {
  case Alias::samePath:
    // The folder has to exist, because POSIX looks up `sub` before it goes back through "..". The
    // detour makes the output's text differ from the kept file's path, so a host that only
    // compared strings would miss that they are the same file.
    fs::create_directory(File("sub"));
    output = File("sub/../" + kept.filename().string());
    break;
  case Alias::symbolicLink:
    output = File("link");
    // The target is a bare name, which the system looks up in the link's own folder.
    if (!MakeSymbolicLink(kept.filename().string(), output, why))
      GTEST_SKIP() << "this system makes no symbolic link: " << why;
    break;
  case Alias::hardLink:
    output = File("hard");
    // The overload with an error code: a file system without hard links leads to the skip below
    // and not to an exception.
    fs::create_hard_link(kept, output, error);
    break;
  }
  if (error) GTEST_SKIP() << "this file system makes no hard link: " << error.message();

  const HostRun run = Run({File(library.filename().string()), File("in.wav"), output});
  EXPECT_EQ(run.exitCode, 1);
  // The message has to give the output as it was typed, with its detour or link name, and the kept
  // file by its plain path.
  EXPECT_NE(run.errors.find("the output " + output + " is the " +
                            (input ? "input file " : "plug-in library ") + kept.string()),
            std::string::npos)
      << run.errors;
  // The test library logs a line as soon as it is asked for its module, so an empty log shows that
  // the host did not get that far.
  EXPECT_TRUE(run.log.empty()) << "refused before the library was loaded";
  EXPECT_EQ(ReadBytes(kept), before);
  EXPECT_EQ(ReadBytes(output), before);
  // A host that replaced the link with a regular copy would still pass both comparisons of bytes,
  // so the link itself is checked.
  if (GetParam().alias == Alias::symbolicLink) {
    EXPECT_TRUE(IsSymbolicLink(output));
  }
}

INSTANTIATE_TEST_SUITE_P(
    SamePathAndLinks, WadspHostAliases,
    ::testing::Values(AliasCase{"InputSamePath", Kept::input, Alias::samePath},
                      AliasCase{"InputSymbolicLink", Kept::input, Alias::symbolicLink},
                      AliasCase{"InputHardLink", Kept::input, Alias::hardLink},
                      AliasCase{"LibrarySamePath", Kept::library, Alias::samePath},
                      AliasCase{"LibrarySymbolicLink", Kept::library, Alias::symbolicLink},
                      AliasCase{"LibraryHardLink", Kept::library, Alias::hardLink}),
    [](const ::testing::TestParamInfo<AliasCase>& test) { return std::string(test.param.name); });

// What a replacement keeps of the file it replaces: its mode on POSIX, its attributes on
// Windows; and one that makes it look unlike a new file.
#ifdef _WIN32
unsigned long Looks(const fs::path& file) {
  return GetFileAttributesW(file.c_str());
}
void GiveUnusualLooks(const fs::path& file) {
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
}
#else
unsigned long Looks(const fs::path& file) {
  struct stat facts {};
  stat(file.c_str(), &facts);
  // Keeps the permission, set-user-ID, set-group-ID and sticky bits and drops the file type. stat
  // follows a link, so this is the mode of its target.
  return facts.st_mode & 07777;
}
void GiveUnusualLooks(const fs::path& file) {
  // Others may read but the group may not, which the usual umasks do not give a new file: 022
  // leads to 0644 and 077 to 0600.
  chmod(file.c_str(), 0604);
}
#endif

// What is special about the output that is there before the run.
enum class Earlier { symbolicLink, unusualLooks };

struct ReplacedCase {
  const char* name;
  Earlier earlier;
};

class WadspHostReplaces : public WadspHost, public ::testing::WithParamInterface<ReplacedCase> {};

// The host has to write through a link to its target and give the new contents the old file's
// looks. Both cases change the looks of the file that holds the contents; the link case also puts
// a link in front of it.
TEST_P(WadspHostReplaces, AnEarlierOutputKeepsItsLinkAndItsLooks) {
  const auto input = WriteInput(kStream);
  fs::create_directory(File("out"));
  const std::string output = File("out/out.wav");
  const bool link = GetParam().earlier == Earlier::symbolicLink;
  // The file that takes the new contents.
  const std::string written = link ? File("out/target.wav") : output;
  WriteBytes(written, kEarlierOutput);
  GiveUnusualLooks(written);
  std::string why;
  // The link is tried only in its own case, and after its target has been written. "target.wav" is
  // relative to the folder `out`.
  if (link && !MakeSymbolicLink("target.wav", output, why))
    GTEST_SKIP() << "this system makes no symbolic link: " << why;
  // Read back from the file and not assumed, so the comparison holds for whatever the system made
  // of the request.
  const unsigned long looks = Looks(written);

  const HostRun run = Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), output});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ReadBytes(written), NegatedOutput(kStream, input));
  // A new file put in the old one's place has the default looks unless the host carries the old
  // ones over.
  EXPECT_EQ(Looks(written), looks);
  if (link) {
    EXPECT_TRUE(IsSymbolicLink(output));
    // The full list shows two things at once: the target is still beside the link, and no
    // temporary file is left.
    EXPECT_EQ(Entries(File("out")), (std::vector<std::string>{"out.wav", "target.wav"}));
  } else {
    EXPECT_EQ(Entries(File("out")), std::vector<std::string>{"out.wav"});
  }
}

INSTANTIATE_TEST_SUITE_P(LinkAndLooks, WadspHostReplaces,
                         ::testing::Values(ReplacedCase{"SymbolicLink", Earlier::symbolicLink},
                                           ReplacedCase{"UnusualLooks", Earlier::unusualLooks}),
                         [](const ::testing::TestParamInfo<ReplacedCase>& test) {
                           return std::string(test.param.name);
                         });

// Both runs use the same folder and output, so the second also shows that a failed run leaves
// nothing behind that hinders the next.
TEST_F(WadspHost, ReplacesAnEarlierOutputOnlyWhenTheRunSucceeds) {
  const auto input = WriteInput(kStream);
  fs::create_directory(File("out"));
  WriteBytes(File("out/out.wav"), kEarlierOutput);
  // The test library hands back one frame too many: the host fails in the middle of playing.
  const HostRun failed =
      Run({TestLibrary("test_dsp_long_result").string(), File("in.wav"), File("out/out.wav")});
  EXPECT_EQ(failed.exitCode, 1) << failed.errors;
  // The failure comes after playing has begun, so a host that wrote straight into the output would
  // have destroyed these bytes by now.
  EXPECT_EQ(ReadBytes(File("out/out.wav")), kEarlierOutput);
  EXPECT_EQ(Entries(File("out")), std::vector<std::string>{"out.wav"});

  const HostRun succeeded =
      Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), File("out/out.wav")});
  EXPECT_EQ(succeeded.exitCode, 0) << succeeded.errors;
  EXPECT_EQ(ReadBytes(File("out/out.wav")), NegatedOutput(kStream, input));
  EXPECT_EQ(Entries(File("out")), std::vector<std::string>{"out.wav"});
}

// A user's own file without write permission is refused as cp refuses it, not replaced.
TEST_F(WadspHost, RefusesAnEarlierOutputThatTheUserMayNotWrite) {
  WriteInput(kStream);
  fs::create_directory(File("out"));
  const std::string output = File("out/out.wav");
  WriteBytes(output, kEarlierOutput);
  // Mode 0444 on POSIX; on Windows this sets the read-only attribute.
  fs::permissions(output, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::vector<std::string> launcher;
#ifdef _WIN32
  // The read-only attribute.
  if (const HANDLE file = CreateFileW(fs::path(output).c_str(), GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
      file != INVALID_HANDLE_VALUE) {
    // The probe got a handle, so the attribute stops nobody here and the refusal cannot be tested.
    // Write permission is given back before the test leaves.
    CloseHandle(file);
    fs::permissions(output, fs::perms::owner_write, fs::perm_options::add);
    GTEST_SKIP() << "this system opens a read-only file for writing (Wine run as root)";
  }
#else
  std::string why;
  const std::optional<OrdinaryUser> user = FindOrdinaryUser(Folder(), why);
  if (!user) GTEST_SKIP() << why;
  // The user gets the folder as well, so the file's own mode is the only obstacle: this user could
  // make a temporary file there and rename it over the output. A host that did so without asking
  // about the file's permission would fail this test.
  user->Own({File("out"), output});
  launcher = user->launcher;
#endif
  // The launcher is empty on Windows and for tests that do not run as root, and the host then
  // starts directly.
  const HostRun run =
      Run(launcher, {TestLibrary("test_dsp_invert").string(), File("in.wav"), output});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("cannot write " + output + ": " + DeniedReason()), std::string::npos)
      << run.errors;
  EXPECT_TRUE(run.log.empty()) << "refused before the library was loaded";
  EXPECT_EQ(ReadBytes(output), kEarlierOutput);
  EXPECT_EQ(Entries(File("out")), std::vector<std::string>{"out.wav"});
  // Windows does not delete a file while it is read-only.
  fs::permissions(output, fs::perms::owner_write, fs::perm_options::add);
}

// The file may be written, but no temporary file may be made beside it: the folder is named.
TEST_F(WadspHost, AnOutputInAFolderThatTheUserMayNotWriteFailsWithTheReason) {
#ifdef _WIN32
  GTEST_SKIP() << "the read-only attribute of a folder keeps no new files out of it on Windows";
#else
  std::string why;
  // Asked before any file is made, so a skip leaves nothing to undo.
  const std::optional<OrdinaryUser> user = FindOrdinaryUser(Folder(), why);
  if (!user) GTEST_SKIP() << why;
  WriteInput(kStream);
  const std::string output = File("locked/out.wav");
  // The reason is the same in both rounds, since it is the temporary file that cannot be made,
  // whether or not an output exists.
  for (const bool earlierOutput : {false, true}) {
    SCOPED_TRACE(earlierOutput ? "a writable earlier output" : "no earlier output");
    fs::remove_all(File("locked"));
    fs::create_directory(File("locked"));
    std::vector<fs::path> owned = {File("locked")};
    if (earlierOutput) {
      WriteBytes(output, kEarlierOutput);
      owned.push_back(output);
    }
    // Comes before the mode is narrowed: the owner's bits set below apply to the user only once
    // the folder is theirs.
    user->Own(owned);
    // Mode 0500: the user can list the folder and reach out.wav in it, even open it for writing,
    // but cannot add, rename or remove a name.
    fs::permissions(File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    const HostRun run =
        Run(user->launcher, {TestLibrary("test_dsp_invert").string(), File("in.wav"), output});
    // Given back before the checks, because without it a user who is not root could not empty the
    // folder in the next round's remove_all.
    fs::permissions(File("locked"), fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.errors.find("cannot write " + output + ": the folder " + File("locked") +
                        " does not let you make the temporary file beside it: " + DeniedReason()),
        std::string::npos)
        << run.errors;
    // No earlier output has to mean an empty folder afterwards: neither an output nor a temporary
    // file.
    EXPECT_EQ(Entries(File("locked")),
              earlierOutput ? std::vector<std::string>{"out.wav"} : std::vector<std::string>{});
    if (earlierOutput) {
      EXPECT_EQ(ReadBytes(output), kEarlierOutput);
    }
  }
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
    // A host that renamed a temporary file over the device would leave a regular file under this
    // name; as root that can succeed.
    EXPECT_TRUE(S_ISCHR(facts.st_mode));
#endif
  }
}

// Through one opening: a named pipe on Windows takes a single connection.
TEST_F(WadspHost, WritesAWholeWavFileIntoAPipeAndLeavesThePipeThere) {
  const auto input = WriteInput(kStream);
  // Made before the run, because Run returns only when the host has ended: the name has to exist
  // and a reader has to be taking bytes meanwhile.
  PipeReader pipe(Folder());
  const HostRun run = Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), pipe.Name()});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // Received joins the reader first, so this compares everything that came through the pipe.
  EXPECT_EQ(pipe.Received(), NegatedOutput(kStream, input));
#ifndef _WIN32
  struct stat facts {};
  EXPECT_EQ(stat(pipe.Name().c_str(), &facts), 0);
  // Still a FIFO, not a regular file that was put in its place.
  EXPECT_TRUE(S_ISFIFO(facts.st_mode));
#endif
}

TEST_F(WadspHost, AReaderOfAPipeThatStopsEarlyEndsTheRunWithTheReason) {
  // More than a pipe holds: the host is still writing when the reader goes.
  WriteInput({16, 2, 8000, 100000});
  // The reader closes its end after 16 bytes, and a later write by the host fails with
  // ClosedReason.
  PipeReader pipe(Folder(), 16);
  const HostRun run = Run({TestLibrary("test_dsp_invert").string(), File("in.wav"), pipe.Name()});
  EXPECT_EQ(pipe.Received().size(), 16u);
  // On POSIX a write to a pipe without a reader raises SIGPIPE, which by default ends the program.
  // Exit code 1 shows that the host got the error from its write and reported it.
  EXPECT_EQ(run.exitCode, 1) << "a program ended by a signal answers -1";
  EXPECT_NE(run.errors.find("cannot write " + pipe.Name() + ": " + PipeReader::ClosedReason()),
            std::string::npos)
      << run.errors;
}

#ifndef _WIN32

// A started host program, killed if the test ends before it does.
class HostProcess {
public:
  // Takes the answer of StartProcess as it is; with -1 for a failed start the destructor does
  // nothing.
  explicit HostProcess(int id) : id_(id) {}
  ~HostProcess() {
    // The check matters: kill with -1 would signal every process that the user may signal.
    if (id_ > 0) {
      kill(id_, SIGKILL);
      // Collects the killed child, which would otherwise stay as a zombie while the tests go on.
      waitpid(id_, nullptr, 0);
    }
  }
  // Two owners of one id would kill and wait for it twice.
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  int Id() const { return id_; }
  // The wait status.
  int Wait() {
    int status = 0;
    waitpid(id_, &status, 0);
    // Once the child has been waited for, the system may give its id to another process, so the
    // destructor must not use it.
    id_ = -1;
    return status;
  }

private:
  // Positive while there is a child to wait for; -1 after Wait or a failed start.
  int id_;
};

// Looks again and again until `reached`; false when it never is.
bool WaitUntil(const std::function<bool()>& reached) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Looks before it sleeps, so a condition that already holds answers at once; otherwise it looks
  // about every 5 ms for up to 60 seconds.
  while (!reached()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Each round stops the host in the middle of playing, when its temporary file exists, and then
// looks at what is left in the folder.
TEST_F(WadspHost, AStoppedRunLeavesNoPartialFileAndNoTemporaryFile) {
  WriteInput(kStream);
  const struct {
    int signal;
    bool earlierOutput;
  } cases[] = {{SIGINT, false}, {SIGTERM, true}, {SIGINT, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.earlierOutput ? ", earlier output" : ""));
    // Each round starts from an empty folder, so a file left by one signal is not counted against
    // the next.
    fs::remove_all(File("out"));
    fs::create_directory(File("out"));
    if (c.earlierOutput) WriteBytes(File("out/out.wav"), kEarlierOutput);
    // The test library never returns from its first block.
    HostProcess host(StartProcess(
        Command({TestLibrary("test_dsp_stalls").string(), File("in.wav"), File("out/out.wav")}),
        File("stdout.txt"), File("stderr.txt")));
    // Ends the test here, because the kill below must not get the id -1.
    ASSERT_GT(host.Id(), 0);
    // Every name but the output's counts, so the test need not know how the host names its
    // temporary file.
    const auto temporaryFiles = [&] {
      std::vector<std::string> names = Entries(File("out"));
      std::erase(names, "out.wav");
      return names;
    };
    // The library logs a line for getModule, Init and ModifySamples, so with three lines the host
    // is inside the block that never ends. A signal sent earlier could come before there is a
    // temporary file, and the test would then show nothing.
    ASSERT_TRUE(WaitUntil([&] {
      const std::vector<std::string> log = Outcome(0).log;
      return log.size() == 3 && !temporaryFiles().empty();
    })) << "the host never reached its first block with a temporary file";

    ASSERT_EQ(kill(host.Id(), c.signal), 0);
    const int status = host.Wait();
    // The signal itself has to end the host, as a shell or a parent expects; a host that cleaned
    // up and then called exit would fail here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    // Without an earlier output there must be none now, not even a partial one; an earlier one
    // must still be there.
    EXPECT_EQ(fs::exists(File("out/out.wav")), c.earlierOutput);
    if (c.earlierOutput) {
      EXPECT_EQ(ReadBytes(File("out/out.wav")), kEarlierOutput);
    }
  }
}

#else

// Has the name of the POSIX test, so Windows lists it as skipped with the reason.
TEST_F(WadspHost, AStoppedRunLeavesNoPartialFileAndNoTemporaryFile) {
  GTEST_SKIP() << "Windows programs are not stopped by signals, and under Wine a console's "
                  "Ctrl-C or Ctrl-Break sent to a program started here fails "
                  "(GenerateConsoleCtrlEvent)";
}

#endif

} // namespace
