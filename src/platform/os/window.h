#pragma once

// Windows of our own: created for a control of the class library, which receives their
// messages through WindowClient.

#include "platform/os/window_messages.h"

#include <cstdint>
#include <string>

namespace os {

inline constexpr std::uint32_t kWmMove = 0x0003;
inline constexpr std::uint32_t kWmSize = 0x0005;
// A top-level window becomes active or inactive: the low word of wParam is kWaInactive or an
// activation (by a click or otherwise), the high word is not 0 when the window is minimised.
inline constexpr std::uint32_t kWmActivate = 0x0006;
inline constexpr std::uint32_t kWaInactive = 0;
inline constexpr std::uint32_t kWaActive = 1;
// The window has gained or lost the keyboard focus.
inline constexpr std::uint32_t kWmSetFocus = 0x0007;
inline constexpr std::uint32_t kWmKillFocus = 0x0008;
// wParam carries the device context to paint into (0 when there is none).
inline constexpr std::uint32_t kWmPaint = 0x000F;
inline constexpr std::uint32_t kWmClose = 0x0010;
inline constexpr std::uint32_t kWmNcDestroy = 0x0082;
// wParam carries the timer's id.
inline constexpr std::uint32_t kWmTimer = 0x0113;

enum class WindowBorder { None, Single, Sizeable, Dialog, ToolWindow, SizeableToolWindow };

// Outer bounds: in the parent's client area for a child, on the screen for a top-level window.
struct WindowRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const WindowRect&) const = default;
};

struct WindowSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const WindowSize&) const = default;
};

struct WindowParams {
  std::string caption;
  WindowRect bounds;
  WindowBorder border = WindowBorder::None;
  // A child lives in parent's client area; a top-level window is owned by parent (kept above
  // it and destroyed with it), or by no one when parent is nil.
  bool child = false;
  WindowHandle parent = nullptr;
  // Never shown; only receives messages (timer ticks).
  bool messageOnly = false;
};

class WindowClient {
public:
  // Answers whether it handled the message, with its result in result; an unhandled message
  // gets the system's default handling. Whatever it throws is caught before it reaches the
  // system.
  virtual bool HandleWindowMessage(std::uint32_t message, std::uintptr_t wParam,
                                   std::intptr_t lParam, std::intptr_t& result) = 0;

protected:
  ~WindowClient() = default;
};

// Created hidden. Answers nil when the system refuses the window. The client must outlive
// the window; it receives kWmNcDestroy as the window's last message.
WindowHandle CreateControlWindow(const WindowParams& params, WindowClient* client);
// Destroys the window with its children and the windows it owns.
void DestroyControlWindow(WindowHandle window);

void ShowControlWindow(WindowHandle window, bool visible);
void BringWindowToFront(WindowHandle window);
void SetWindowBounds(WindowHandle window, const WindowRect& bounds);
void SetWindowCaption(WindowHandle window, const std::string& caption);
void SetWindowParent(WindowHandle window, WindowHandle parent);
// Asks for a paint message at the next pump step.
void InvalidateWindow(WindowHandle window);
// Gives the window the keyboard focus, activating its top-level window first when that is not
// the active one.
void FocusWindow(WindowHandle window);

// Sends a message to the window's client and waits for its answer (0 when unhandled).
std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam);

WindowRect WindowBounds(WindowHandle window);
WindowSize ClientSize(WindowHandle window);
bool IsWindowShown(WindowHandle window);
std::string WindowCaption(WindowHandle window);
// The parent of a child window, the owner of a top-level one; nil without.
WindowHandle WindowParent(WindowHandle window);
WindowHandle WindowOwner(WindowHandle window);

// How much wider and higher than its client area a frame of this kind makes a window.
WindowSize FrameSize(WindowBorder border);
WindowSize ScreenSize();

} // namespace os
