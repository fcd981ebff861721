/*
 * Sends the requests whose details travel in a record, and checks what the host builds from the
 * record and writes back into it. Opened windows collect in HostWindowList, while a file selector
 * is the single HostFileDialog; both belong to the host and go with it. For a selector the test
 * fills the record, queues the user's choice if there is to be one, sends the request and then
 * reads returnPath and the log of dialogs. The choice has to be queued before the request, because
 * the dialog has already run when the callback returns.
 */
#include "HostTest.h"

#include "framework/DVSTOpcodes.h"

#ifndef _WIN32
#include "platform/os/headless/file_dialog.h"
#include "platform/os/headless/message_box.h"
#include "platform/os/headless/plain_window.h"
#endif

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Index, value and float stay 0 in these requests, since the record alone describes what is
// wanted.
class PlugInWindows : public THostTest {
protected:
  intptr_t Ask(std::int32_t opcode, void* ptr) {
    return HostAudioMasterCallback(Plugin.Effect(), opcode, 0, 0, ptr, 0);
  }
};

TEST_F(PlugInWindows, OpensAnUnshownWindowOwnedByTheHostAsTheRecordDescribesIt) {
  TVstWindow window{};
  std::strcpy(window.title, "Plug-in Panel");
  window.xPos = 10;
  window.yPos = -20;
  window.width = 300;
  window.height = 200;
  window.style = 0;
  // A made-up handle: the test only checks that it arrives unchanged as the owner in the window's
  // options.
  window.parent = reinterpret_cast<void*>(0x1234);
  EXPECT_EQ(Ask(audioMasterOpenWindow, &window), 0);
  ASSERT_EQ(HostWindowList().size(), 1u);
  const TPlugInWindow& opened = *HostWindowList()[0];
  // This ownership is what makes the window go away with the host further down.
  EXPECT_EQ(opened.Owner(), Host.get());
  const os::PlainWindowOptions& options = opened.Options();
  EXPECT_EQ(options.caption, "Plug-in Panel");
  EXPECT_EQ(options.left, 10);
  EXPECT_EQ(options.top, -20);
  EXPECT_EQ(options.width, 300);
  EXPECT_EQ(options.height, 200);
  EXPECT_EQ(options.frame, os::WindowFrame::SizeableToolWindow);
  EXPECT_EQ(options.owner, window.parent);
#ifndef _WIN32
  // Copied now, because the window that opened refers to is destroyed with the host, and the
  // handle is needed after that.
  const os::WindowHandle handle = opened.Handle();
  const auto shown = os::headless::TakeMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].icon, os::MessageBoxIcon::Information);
#endif
  EXPECT_EQ(Ask(audioMasterCloseWindow, &window), 0);
  EXPECT_EQ(HostWindowList().size(), 1u) << "closing is not offered";

  Host.reset();
  EXPECT_TRUE(HostWindowList().empty());
#ifndef _WIN32
  const auto windows = os::headless::PlainWindows();
  ASSERT_FALSE(windows.empty());
  // The headless platform still lists a destroyed window, so its end can be checked by the handle.
  EXPECT_EQ(windows.back().handle, handle);
  EXPECT_TRUE(windows.back().destroyed);
#endif
}

TEST_F(PlugInWindows, TakesTheFrameFromTheStyleAndAWholeTitleWithoutItsZero) {
  const struct {
    std::int32_t style;
    os::WindowFrame frame;
  } cases[] = {{0, os::WindowFrame::SizeableToolWindow},
               {1, os::WindowFrame::None},
               {2, os::WindowFrame::Standard},
               {-1, os::WindowFrame::Standard}};
  TVstWindow window{};
  // Fills the title to its last byte and leaves no terminating zero. The caption must then be
  // exactly 128 characters, so the copy has to stop at the array's size and not search for a zero.
  std::memset(window.title, 'T', sizeof window.title);
  for (const auto& [style, frame] : cases) {
    window.style = style;
    Ask(audioMasterOpenWindow, &window);
    // Each pass adds a window to the list, so the newest is at the back.
    EXPECT_EQ(HostWindowList().back()->Options().frame, frame) << style;
  }
  EXPECT_EQ(HostWindowList().back()->Options().caption, std::string(128, 'T'));
}

TEST_F(PlugInWindows, OpensNothingWithoutARecord) {
  // Compared with the count before the request, so the test does not rely on an empty list.
  const std::size_t before = HostWindowList().size();
  EXPECT_EQ(Ask(audioMasterOpenWindow, nullptr), 0);
  EXPECT_EQ(HostWindowList().size(), before);
#ifndef _WIN32
  EXPECT_TRUE(os::headless::TakeMessageBoxes().empty());
#endif
}

// Offers a record with two file types and no return path. The command stays zero, which runs an
// open dialog.
class FileSelector : public PlugInWindows {
protected:
  FileSelector() {
    std::strcpy(Select.title, "Choose a preset");
    std::strcpy(Types[0].name, "Text");
    std::strcpy(Types[0].dosType, "txt");
    std::strcpy(Types[1].name, "Data");
    std::strcpy(Types[1].dosType, "dat");
    // The record only points to the array; both are members of the fixture and so live equally
    // long.
    Select.fileTypes = Types;
    Select.nbFileTypes = 2;
  }
  intptr_t OpenSelector() { return Ask(audioMasterOpenFileSelector, &Select); }
  intptr_t CloseSelector() { return Ask(audioMasterCloseFileSelector, &Select); }

  TVstFileSelect Select{};
  TVstFileType Types[2]{};
};

TEST_F(FileSelector, ACancelledSelectorWithoutAPathIsGoneAtOnce) {
  // The second pass shows that the first left nothing behind, as a selector still open would turn
  // the answer into 0. Cancelling itself is answered with 1.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(OpenSelector(), 1);
    EXPECT_EQ(HostFileDialog(), nullptr);
    EXPECT_EQ(Select.returnPath, nullptr);
  }
  EXPECT_EQ(Ask(audioMasterOpenFileSelector, nullptr), 0);
  EXPECT_EQ(Ask(audioMasterCloseFileSelector, nullptr), 0);
}

TEST_F(FileSelector, SelectingAFolderRunsNoDialog) {
  Select.command = kVstDirectorySelect;
  char buffer[64] = "kept";
  Select.returnPath = buffer;
  EXPECT_EQ(OpenSelector(), 1);
  EXPECT_EQ(HostFileDialog(), nullptr);
  // The request is answered with 1, yet the plug-in's buffer is left as it was.
  EXPECT_STREQ(buffer, "kept");
#ifndef _WIN32
  EXPECT_TRUE(os::headless::TakeFileDialogs().empty());
#endif
}

#ifndef _WIN32
TEST_F(FileSelector, RunsAnOpenDialogAndHandsOverItsOwnCopyOfTheChosenName) {
  char initial[] = "/presets";
  Select.initialPath = initial;
  os::headless::QueueFileDialogAnswer("/presets/bright.txt");
  EXPECT_EQ(OpenSelector(), 1);
  const auto dialogs = os::headless::TakeFileDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].kind, os::FileDialogKind::Open);
  EXPECT_EQ(dialogs[0].title, "Choose a preset");
  EXPECT_EQ(dialogs[0].initialFolder, "/presets");
  // Each type adds "name (*.ext)|*.ext|", so the filter ends with a bar.
  EXPECT_EQ(dialogs[0].filter, "Text (*.txt)|*.txt|Data (*.dat)|*.dat|");

  TFileSelectorDialog* dialog = HostFileDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Name(), "HostDialog");
  EXPECT_EQ(dialog->Owner(), Host.get());
  ASSERT_NE(Select.returnPath, nullptr);
  // The path is the dialog's own string, so the plug-in may read it only until the selector is
  // closed or the host is gone.
  EXPECT_EQ(Select.returnPath, dialog->FileName.c_str());
  EXPECT_STREQ(Select.returnPath, "/presets/bright.txt");
  // The length without the terminating zero: 8 characters for "/presets" and 11 for "/bright.txt".
  EXPECT_EQ(Select.sizeReturnPath, 19);
}

TEST_F(FileSelector, StaysOpenUntilThePlugInClosesItByItsTitle) {
  os::headless::QueueFileDialogAnswer("/a.txt");
  OpenSelector();
  TVstFileSelect other = Select;
  // Cleared in the copy so that a path written by the refused request would show.
  other.returnPath = nullptr;
  EXPECT_EQ(Ask(audioMasterOpenFileSelector, &other), 0) << "one at a time";
  EXPECT_EQ(other.returnPath, nullptr);
  EXPECT_EQ(os::headless::TakeFileDialogs().size(), 1u);

  std::strcpy(other.title, "Choose a preset!");
  EXPECT_EQ(Ask(audioMasterCloseFileSelector, &other), 0);
  EXPECT_NE(HostFileDialog(), nullptr) << "another title";
  // Brings back the right title, so that only the command differs in the next attempt. The
  // selector closes only when both match.
  other = Select;
  other.command = kVstDirectorySelect;
  Ask(audioMasterCloseFileSelector, &other);
  EXPECT_NE(HostFileDialog(), nullptr) << "another command";
  EXPECT_EQ(CloseSelector(), 0);
  EXPECT_EQ(HostFileDialog(), nullptr);

  // The old address pointed into the dialog just freed. With null the record asks for a path from
  // the host again.
  Select.returnPath = nullptr;
  os::headless::QueueFileDialogAnswer("/b.txt");
  EXPECT_EQ(OpenSelector(), 1);
  EXPECT_STREQ(Select.returnPath, "/b.txt");
}

TEST_F(FileSelector, RunsTheDialogOfTheCommand) {
  const struct {
    std::int32_t command;
    os::FileDialogKind kind;
  } cases[] = {{kVstFileLoad, os::FileDialogKind::Open},
               {kVstFileSave, os::FileDialogKind::Save},
               {kVstMultipleFilesLoad, os::FileDialogKind::Open}};
  for (const auto& [command, kind] : cases) {
    Select.command = command;
    // No choice is queued and the record holds no path, so each selector is cancelled and gone at
    // once and does not block the next pass.
    OpenSelector();
    const auto dialogs = os::headless::TakeFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u) << command;
    EXPECT_EQ(dialogs[0].kind, kind) << command;
  }
}

TEST_F(FileSelector, ACancelledSelectorStaysOpenWhileThePlugInHoldsAPathOfItsOwn) {
  char buffer[64] = "its own";
  Select.returnPath = buffer;
  EXPECT_EQ(OpenSelector(), 1);
  // The plug-in's own path makes the difference: with a null returnPath a cancelled selector is
  // gone at once, here it stays until it is closed or the host is freed.
  EXPECT_NE(HostFileDialog(), nullptr);
  EXPECT_EQ(Select.returnPath, buffer);
  EXPECT_STREQ(buffer, "its own");
  Host.reset();
  EXPECT_EQ(HostFileDialog(), nullptr) << "freed with the host";
}

TEST_F(FileSelector, OffersNoFileTypesForACountBelowOneOrWithoutTheirArray) {
  Select.nbFileTypes = -3;
  OpenSelector();
  // Now the count is valid and the array is missing. The first selector was cancelled, so this one
  // can run.
  Select.nbFileTypes = 2;
  Select.fileTypes = nullptr;
  OpenSelector();
  for (const auto& dialog : os::headless::TakeFileDialogs()) EXPECT_EQ(dialog.filter, "");
}
#endif

} // namespace
