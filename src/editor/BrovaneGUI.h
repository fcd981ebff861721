#pragma once

// The Brovane effect's editor: a borderless 653 x 262 form covered by the double-buffered
// paint box Background, into which the face, the fifteen knobs, the LCD read-out and its glass
// are drawn from the shared skins. Its form description (TFMBROVANE) builds the components and
// wires the handlers.
//
// Files: BrovaneGUI.cpp (the form, FormCreate, the factory), BrovaneGUIPaint.cpp (painting,
// the timer, repaint requests), BrovaneGUIProgramName.cpp (the read-out's program name),
// BrovaneGUIKnobs (the knob table), BrovaneGUISkins (the shared skins). The input handlers
// (mouse, wheel, menu, renaming, about screen) live in files of their own.
//
// Threads: everything runs on the thread that made the form (its window thread). The effect's
// two requests may come from another thread (a host's program change, MIDI control); there
// they only leave a note that the timer's next tick carries out.

#include "dsp/BrovaneDMEditor.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/FlatEdit.h"
#include "platform/vcl/InputTypes.h"
#include "platform/vcl/Mouse.h"
#include "platform/vcl/PaintBox32.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

class TBrovaneDataModule;
struct TFrequencyKnob;
struct TGainKnob;

namespace vcl {
class TPopupMenu;
}

class TFmBrovane : public vcl::TForm, public TBrovaneEditorView {
public:
  explicit TFmBrovane(vcl::TComponent* AOwner);
  // An editor closed during a drag gives the pointer back.
  ~TFmBrovane() override;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  // The published components, set once the form description is read.
  vcl::TPaintBox32* Background = nullptr;
  vcl::TTimer* Timer = nullptr;
  vcl::TFlatEdit* Edit = nullptr;
  vcl::TPopupMenu* PopupPreset = nullptr;

  // The published handlers.
  void FormCreate(vcl::TObject* Sender);
  void BackgroundPaintBuffer(vcl::TObject* Sender);
  void TimerTimer(vcl::TObject* Sender);
  void BackgroundMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, std::int32_t X,
                           std::int32_t Y);
  void BackgroundMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                         std::int32_t X, std::int32_t Y);
  void BackgroundMouseWheel(vcl::TObject* Sender, vcl::TShiftState Shift, std::int32_t WheelDelta,
                            vcl::TPoint MousePos, bool& Handled);
  void BackgroundMouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                           std::int32_t X, std::int32_t Y);
  void BackgroundDblClick(vcl::TObject* Sender);
  void PopupPresetPopup(vcl::TObject* Sender);
  void PresetMenuItemClick(vcl::TObject* Sender);
  void EditChange(vcl::TObject* Sender);
  void EditKeyDown(vcl::TObject* Sender, std::uint16_t& Key, vcl::TShiftState Shift);
  void EditKeyPress(vcl::TObject* Sender, char& Key);
  void EditMouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                     std::int32_t X, std::int32_t Y);
  void EditMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                   std::int32_t X, std::int32_t Y);
  // The about screen's paint and press handlers, installed while it shows.
  void AboutPaintBuffer(vcl::TObject* Sender);
  void AboutMouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                      std::int32_t X, std::int32_t Y);

  // Whether P lies in R where the strip's pixel (column P.X - R.Left, row P.Y - R.Top +
  // rowOffset) has an alpha above threshold; an absent strip is never hit.
  static bool KnobHitTest(const gfx::TRect& R, vcl::TPoint P, const gfx::TBitmap32* strip,
                          std::int32_t rowOffset, std::int32_t threshold);
  // The learn caption of parameters 0 to 14 into text; any other index leaves it.
  void CcLearnCaption(std::int32_t index, std::string& text) const;
  // Closes the rename field without renaming.
  void HideProgramNameEdit();

  // The knob frame 0..62 for a parameter's displayed value; 0 above parameter 14.
  std::int32_t KnobFrameIndex(std::uint32_t parameter) const;
  // One repaint at the next tick, unless the running countdown repaints anyway.
  void RequestRepaint();

  // What the effect asks of its editor.
  void InvalidateBackground() override;
  void ShowProgramNameOnLcd() override;

  // The editor's state, shared by its handlers. Rectangles and points are client pixels.
  vcl::TPoint LastMouse;
  std::array<gfx::TRect, 15> KnobRects{};
  gfx::TRect LcdRect{};
  // 0 none; 2 to 15 the knob numbered DragMode - 2; 16 the LCD.
  std::uint8_t DragMode = 0;
  std::int32_t StepAccumulator = 0;
  vcl::TPoint OverlayPosition;
  std::string LcdText;
  // Ticks left of the current fade and glide (0 to 11), or of the about screen.
  std::int32_t AnimationCounter = 0;
  // The parameter values as drawn; they glide towards the real ones.
  std::array<float, 16> DisplayedValues{};
  bool SwallowNextMouseDown = false;
  // The gap of the read-out's text that the last left press in the open field chose.
  std::optional<std::size_t> FieldPressGap;
  // Not owned.
  TBrovaneDataModule* EffectModule = nullptr;

  void ReadState(vcl::TFormReader& reader) override;

private:
  static int KnobNumberOfParameter(std::int32_t parameter);
  // The knob of that number hit at p, by the pixels of the frame it is tested on.
  bool KnobHit(int knob, vcl::TPoint p) const;
  std::string HoverText(vcl::TPoint p) const;
  void DragGain(const TGainKnob& knob, vcl::TShiftState Shift, std::int32_t dx, std::int32_t dy,
                std::string& text, bool& changed);
  void DragFrequency(const TFrequencyKnob& knob, vcl::TShiftState Shift, std::int32_t dy,
                     std::string& text, bool& changed);
  void BrowsePrograms(vcl::TShiftState Shift, std::int32_t dy, std::string& text, bool& changed);
  void EndDrag();
  bool InAboutCorner(std::int32_t X, std::int32_t Y);
  void Press(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::TPoint p);
  void TogglePhase();
  void ReloadFactoryBank();
  void StartAboutScreen();

  bool OnWindowThread() const { return std::this_thread::get_id() == FWindowThread; }
  void UpdateDisplayedValues();
  void DrawKnobs(gfx::TBitmap32& buffer) const;
  void DrawLcdText(gfx::TBitmap32& buffer) const;
  // The read-out's text as drawn while renaming: the characters before the caret from Left,
  // the caret at CaretX, the rest two pixels after it.
  struct TRenameLayout {
    int Left;
    std::size_t Caret;
    int CaretX;
  };
  TRenameLayout RenameLayout() const;
  // The gap between characters of the read-out, as drawn now, nearest to x (0 before the first).
  std::size_t RenameGapNearest(int x) const;
  // The requests that came from other threads, carried out on the window thread.
  void TakeOverRequests();

  std::thread::id FWindowThread = std::this_thread::get_id();
  std::atomic<bool> FRepaintRequested{false};
  std::atomic<bool> FProgramNameRequested{false};
};

// A drawn value after one more paint of a glide with counter ticks left: it moves
// (11 - counter) / 11 of the way to value, and arrives at a counter of 0 or less.
float GlideDisplayedValue(float displayed, float value, std::int32_t counter);
// The read-out text's alpha at a counter: it fades in over the first five ticks of eleven.
std::uint8_t LcdTextAlpha(std::int32_t counter);

// A new editor of the module, owned by the caller (the effect's editor factory).
vcl::TCustomForm* CreateBrovaneEditor(TBrovaneDataModule& module);
// Makes the effect open this editor.
void RegisterBrovaneEditor();
