/*
 * Registers and removes font files with the system and fetches the raw bytes of a registered font.
 * The lookup goes through the families, then through a family's styles, until a TrueType style
 * matches by face or full name; that style is selected into a memory DC and its data read. A
 * FaceSearch travels through the enumeration callbacks as their LPARAM and carries the result
 * back.
 */
#include "platform/os/font_registration.h"

#include "platform/os/font_names.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace os {
namespace {

// Converts from the ANSI code page in two calls, the first of which only measures. Empty text
// returns early because the system call rejects a length of zero.
std::wstring Wide(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return wide;
}

// The invariant locale keeps the result independent of the user's language settings.
bool SameName(const wchar_t* name, const std::wstring& face) {
  return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, name, -1, face.c_str(), -1) ==
         CSTR_EQUAL;
}

struct FaceSearch {
  HDC dc;
  std::wstring face;
  std::optional<LOGFONTW> found;
};

// Returning 1 goes on with the enumeration and 0 ends it, so the first match wins.
int CALLBACK MatchStyle(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM search) {
  auto& state = *reinterpret_cast<FaceSearch*>(search);
  const auto& style = *reinterpret_cast<const ENUMLOGFONTEXW*>(font);
  if (!(type & TRUETYPE_FONTTYPE)) return 1;
  if (!SameName(style.elfLogFont.lfFaceName, state.face) &&
      !SameName(style.elfFullName, state.face))
    return 1;
  state.found = style.elfLogFont;
  return 0;
}

// Each family's styles in turn: a font may be asked for by its full name.
int CALLBACK SearchFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM search) {
  auto& state = *reinterpret_cast<FaceSearch*>(search);
  LOGFONTW family{};
  family.lfCharSet = DEFAULT_CHARSET;
  std::copy(std::begin(font->lfFaceName), std::end(font->lfFaceName), family.lfFaceName);
  EnumFontFamiliesExW(state.dc, &family, MatchStyle, search, 0);
  // The 0 from MatchStyle ends only the inner enumeration; the outer one has to be stopped here.
  return state.found ? 0 : 1;
}

// Only fonts that are registered now: the system still answers a font just removed to a
// CreateFont that it has served before.
std::optional<LOGFONTW> FindRegisteredStyle(HDC dc, std::wstring face) {
  FaceSearch search{dc, std::move(face), std::nullopt};
  LOGFONTW everyFamily{};
  // With an empty face name, DEFAULT_CHARSET makes the system go through the families of all
  // character sets.
  everyFamily.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(dc, &everyFamily, SearchFamily, reinterpret_cast<LPARAM>(&search), 0);
  return search.found;
}

std::optional<std::vector<std::byte>> SelectedFontData(HDC dc) {
  // Table 0 at offset 0 stands for the whole font; without a buffer the call answers its size.
  const DWORD size = GetFontData(dc, 0, 0, nullptr, 0);
  if (size == GDI_ERROR || size == 0) return std::nullopt;
  std::vector<std::byte> bytes(size);
  if (GetFontData(dc, 0, 0, bytes.data(), size) != size) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::byte>> StyleData(HDC dc, const LOGFONTW& style) {
  const HFONT font = CreateFontIndirectW(&style);
  if (!font) return std::nullopt;
  const HGDIOBJ previous = SelectObject(dc, font);
  auto data = SelectedFontData(dc);
  // The font must be out of the DC before it is deleted.
  SelectObject(dc, previous);
  DeleteObject(font);
  return data;
}

} // namespace

// Returns the number of fonts added, 0 on failure.
int AddFontFile(const std::filesystem::path& file) {
  return AddFontResourceW(file.c_str());
}

bool RemoveFontFile(const std::filesystem::path& file) {
  return RemoveFontResourceW(file.c_str()) != 0;
}

std::optional<std::vector<std::byte>> FontDataByFace(std::string_view face) {
  // LF_FULLFACESIZE is 64 with the terminating zero, so a name may have at most 63 bytes.
  if (face.empty() || face.size() >= LF_FULLFACESIZE) return std::nullopt;
  const HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return std::nullopt;
  std::optional<std::vector<std::byte>> data;
  if (const auto style = FindRegisteredStyle(dc, Wide(face))) data = StyleData(dc, *style);
  DeleteDC(dc);
  // The system may have put another font in the place of the one found.
  if (data && !FontHasFaceName(*data, face)) data.reset();
  return data;
}

} // namespace os
