#include "platform/os/window_appearance.h"

#include "platform/os/icon_file.h"
#include "platform/os/win32/window_appearance.h"

#include <map>
#include <mutex>
#include <tuple>

namespace os {
namespace {

constexpr const char* kBrushProperty = "BrovaneBrush";
constexpr const char* kTextColorProperty = "BrovaneTextColor";
constexpr const char* kSmallIconProperty = "BrovaneSmallIcon";
constexpr const char* kBigIconProperty = "BrovaneBigIcon";
// Marks a stored colour, so that black is not taken for no colour.
constexpr UINT_PTR kStoredColor = 0x01000000;

COLORREF SystemColor(Color color) {
  return color < 0 ? GetSysColor(color & 0xFF) : static_cast<COLORREF>(color & 0xFFFFFF);
}

std::mutex& CacheMutex() {
  static std::mutex mutex;
  return mutex;
}

// Brushes and fonts are shared by every window and live as long as the library.
HBRUSH BrushOf(COLORREF color) {
  static std::map<COLORREF, HBRUSH> brushes;
  const std::lock_guard guard(CacheMutex());
  HBRUSH& brush = brushes[color];
  if (!brush) brush = CreateSolidBrush(color);
  return brush;
}

HFONT FontOf(const FontDescription& wanted) {
  using Key = std::tuple<std::string, std::int32_t, bool, bool, bool, bool, std::int32_t>;
  static std::map<Key, HFONT> fonts;
  const std::lock_guard guard(CacheMutex());
  HFONT& font = fonts[Key{wanted.name, wanted.height, wanted.bold, wanted.italic, wanted.underline,
                          wanted.strikeOut, wanted.charset}];
  if (!font)
    font = CreateFontA(wanted.height, 0, 0, 0, wanted.bold ? FW_BOLD : FW_NORMAL, wanted.italic,
                       wanted.underline, wanted.strikeOut, static_cast<DWORD>(wanted.charset),
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                       wanted.name.c_str());
  return font;
}

HICON IconOf(const IconImage& image, int size) {
  return CreateIconFromResourceEx(
      reinterpret_cast<PBYTE>(const_cast<std::byte*>(image.bytes.data())),
      static_cast<DWORD>(image.bytes.size()), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
}

void ReplaceIcon(HWND window, const char* property, WPARAM which, HICON icon) {
  SendMessageA(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  if (HANDLE old = GetPropA(window, property)) DestroyIcon(static_cast<HICON>(old));
  SetPropA(window, property, icon);
}

} // namespace

namespace win32 {

bool EraseBackground(HWND window, HDC dc) {
  const auto brush = static_cast<HBRUSH>(GetPropA(window, kBrushProperty));
  if (!brush) return false;
  RECT client{};
  GetClientRect(window, &client);
  FillRect(dc, &client, brush);
  return true;
}

bool AnswerStaticColors(HWND parent, HWND child, HDC dc, LRESULT& result) {
  const auto text = reinterpret_cast<UINT_PTR>(GetPropA(child, kTextColorProperty));
  if (!text) return false;
  SetTextColor(dc, static_cast<COLORREF>(text & 0xFFFFFF));
  SetBkMode(dc, TRANSPARENT);
  const auto brush = static_cast<HBRUSH>(GetPropA(parent, kBrushProperty));
  result = reinterpret_cast<LRESULT>(brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
  return true;
}

void ReleaseAppearance(HWND window) {
  RemovePropA(window, kBrushProperty);
  RemovePropA(window, kTextColorProperty);
  for (const char* property : {kSmallIconProperty, kBigIconProperty})
    if (HANDLE icon = RemovePropA(window, property)) DestroyIcon(static_cast<HICON>(icon));
}

} // namespace win32

void SetWindowColor(WindowHandle window, Color color) {
  const auto hwnd = static_cast<HWND>(window);
  SetPropA(hwnd, kBrushProperty, BrushOf(SystemColor(color)));
  InvalidateRect(hwnd, nullptr, TRUE);
}

bool SetWindowIcon(WindowHandle window, std::span<const std::byte> iconFile) {
  const std::optional<IconImage> image = FirstIconImage(iconFile);
  if (!image) return false;
  const auto hwnd = static_cast<HWND>(window);
  const HICON small = IconOf(*image, GetSystemMetrics(SM_CXSMICON));
  const HICON big = IconOf(*image, GetSystemMetrics(SM_CXICON));
  if (!small || !big) {
    if (small) DestroyIcon(small);
    if (big) DestroyIcon(big);
    return false;
  }
  ReplaceIcon(hwnd, kSmallIconProperty, ICON_SMALL, small);
  ReplaceIcon(hwnd, kBigIconProperty, ICON_BIG, big);
  return true;
}

void SetControlFont(WindowHandle window, const FontDescription& font) {
  const auto hwnd = static_cast<HWND>(window);
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(font)), TRUE);
  SetPropA(hwnd, kTextColorProperty,
           reinterpret_cast<HANDLE>(SystemColor(font.color) | kStoredColor));
}

WindowSize TextExtent(const FontDescription& font, std::string_view text) {
  const HDC dc = GetDC(nullptr);
  if (!dc) return {};
  const HGDIOBJ previous = SelectObject(dc, FontOf(font));
  SIZE size{};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return {size.cx, size.cy};
}

} // namespace os
