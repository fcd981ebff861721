#include "platform/gfx/truetype_check.h"

#include "platform/gfx/errors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gfx {
namespace {

// Composite glyphs real fonts use nest a few levels; the rasteriser recurses per level.
constexpr int kMaxCompositeDepth = 16;
// Far above any real glyph; the rasteriser allocates and walks this many vertices.
constexpr std::uint64_t kMaxGlyphVertices = std::uint64_t{1} << 20;
// The rasteriser keeps every coordinate in 16 bits, also those of a component that a composite
// glyph has moved and scaled: a value outside is undefined.
constexpr double kMinCoordinate = -32768.0;
constexpr double kMaxCoordinate = 32767.0;

[[noreturn]] void Refuse(const std::string& what) {
  throw EFontError("Invalid TrueType font: " + what);
}

// Big-endian reads of a byte range; a read outside it refuses the font.
class TBytes {
public:
  TBytes(std::span<const unsigned char> data, std::size_t offset, std::size_t length,
         std::string_view what)
      : data_(data.subspan(offset, length)), what_(what) {}

  std::size_t Size() const { return data_.size(); }
  void Need(std::uint64_t end) const {
    if (end > data_.size()) Refuse(std::string(what_) + " beyond its data");
  }
  std::uint32_t U8(std::size_t at) const { return Read(at, 1); }
  std::int32_t I8(std::size_t at) const { return static_cast<std::int8_t>(Read(at, 1)); }
  std::uint32_t U16(std::size_t at) const { return Read(at, 2); }
  std::int32_t I16(std::size_t at) const { return static_cast<std::int16_t>(Read(at, 2)); }
  std::uint32_t U32(std::size_t at) const { return Read(at, 4); }
  TBytes Part(std::size_t offset, std::size_t length, std::string_view what) const {
    Need(std::uint64_t{offset} + length);
    return TBytes(data_, offset, length, what);
  }

private:
  std::uint32_t Read(std::size_t at, int bytes) const {
    Need(std::uint64_t{at} + static_cast<std::uint64_t>(bytes));
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | data_[at + static_cast<std::size_t>(i)];
    return value;
  }

  std::span<const unsigned char> data_;
  std::string_view what_;
};

// The tables of one font, each found as the rasteriser finds it: the first of its tag.
class TTables {
public:
  TTables(std::span<const unsigned char> data, std::size_t font) : data_(data) {
    const TBytes file(data, 0, data.size(), "the table directory");
    if (font > data.size()) Refuse("the font lies beyond the data");
    const std::size_t count = file.U16(font + 4);
    file.Need(font + 12 + 16 * std::uint64_t{count});
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t record = font + 12 + 16 * i;
      const std::size_t offset = file.U32(record + 8), length = file.U32(record + 12);
      if (offset > data.size() || length > data.size() - offset) Refuse("a table beyond the data");
      records_.push_back(
          {std::string(reinterpret_cast<const char*>(&data[record]), 4), offset, length});
    }
  }

  bool Has(std::string_view tag) const { return Find(tag) != nullptr; }
  // The table, which must be there and hold at least minimum bytes.
  TBytes Get(std::string_view tag, std::size_t minimum = 0) const {
    const TRecord* record = Find(tag);
    if (!record) Refuse("no " + std::string(tag) + " table");
    if (record->length < minimum) Refuse("the " + std::string(tag) + " table is too short");
    return TBytes(data_, record->offset, record->length, tag);
  }

private:
  struct TRecord {
    std::string tag;
    std::size_t offset, length;
  };
  const TRecord* Find(std::string_view tag) const {
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [&](const TRecord& r) { return r.tag == tag; });
    return it == records_.end() ? nullptr : &*it;
  }

  std::span<const unsigned char> data_;
  std::vector<TRecord> records_;
};

void CheckByteMap(const TBytes& map) {
  map.Need(6);
  map.Need(map.U16(2));
}

void CheckTrimmedMap(const TBytes& map) {
  map.Need(10 + 2 * std::uint64_t{map.U16(8)});
}

// Segments to 16-bit code points; the binary search follows the header's own search fields.
void CheckSegmentMap(const TBytes& map) {
  const std::uint32_t segments = map.U16(6) >> 1;
  if (segments == 0) Refuse("a character map without segments");
  map.Need(16 + 8 * std::uint64_t{segments});
  const std::uint32_t searchRange = map.U16(8) >> 1, entrySelector = map.U16(10);
  std::uint64_t reach = map.U16(12) >> 1;
  for (std::uint32_t k = 1; k <= std::min<std::uint32_t>(entrySelector, 16); ++k)
    reach += searchRange >> k;
  if (reach >= segments) Refuse("a character map whose search leaves its segments");
  for (std::size_t i = 0; i < segments; ++i) {
    const std::uint32_t end = map.U16(14 + 2 * i), start = map.U16(16 + 2 * segments + 2 * i);
    const std::size_t rangeOffsetAt = 16 + 6 * segments + 2 * i;
    const std::uint32_t rangeOffset = map.U16(rangeOffsetAt);
    if (rangeOffset != 0 && start <= end)
      map.Need(std::uint64_t{rangeOffsetAt} + rangeOffset + 2 * std::uint64_t{end - start} + 2);
  }
}

void CheckGroupMap(const TBytes& map) {
  map.Need(16 + 12 * std::uint64_t{map.U32(12)});
}

// The subtable the rasteriser picks: the last Unicode one.
void CheckCharacterMap(const TTables& tables) {
  const TBytes cmap = tables.Get("cmap", 4);
  const std::size_t count = cmap.U16(2);
  cmap.Need(4 + 8 * std::uint64_t{count});
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = 4 + 8 * i;
    const std::uint32_t platform = cmap.U16(record), encoding = cmap.U16(record + 2);
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
      chosen = cmap.U32(record + 4);
  }
  if (chosen == 0) Refuse("no Unicode character map");
  if (chosen >= cmap.Size()) Refuse("a character map beyond the cmap table");
  const TBytes map = cmap.Part(chosen, cmap.Size() - chosen, "a character map");
  switch (const std::uint32_t format = map.U16(0)) {
  case 0:
    return CheckByteMap(map);
  case 4:
    return CheckSegmentMap(map);
  case 6:
    return CheckTrimmedMap(map);
  case 12:
  case 13:
    return CheckGroupMap(map);
  default:
    Refuse("unsupported character map format " + std::to_string(format));
  }
}

// Where a glyph's coordinates lie as the rasteriser computes them: its points, and 0, which it
// keeps as the control point of every line and move.
struct TBox {
  bool empty = true;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;

  void Add(double x, double y) {
    minX = empty ? x : std::min(minX, x);
    maxX = empty ? x : std::max(maxX, x);
    minY = empty ? y : std::min(minY, y);
    maxY = empty ? y : std::max(maxY, y);
    empty = false;
  }
  void Add(const TBox& other) {
    if (other.empty) return;
    Add(other.minX, other.minY);
    Add(other.maxX, other.maxY);
  }
};

// A component of a composite glyph, with the matrix (a b c d e f) that places it.
struct TPlacement {
  std::uint32_t glyph = 0;
  double matrix[6] = {1, 0, 0, 1, 0, 0};
};

// Where the rasteriser puts a component's coordinates: each through the matrix and then scaled
// once more by the length of the matrix's column, in single precision, the fraction cut off. The
// box is widened by a unit for that rounding, so that it holds every value the rasteriser can
// come to, also through further composites.
TBox Placed(const TBox& box, const TPlacement& p) {
  const auto [a, b, c, d, e, f] = p.matrix;
  const double scaleX = std::sqrt(a * a + b * b), scaleY = std::sqrt(c * c + d * d);
  TBox placed;
  for (const double x : {box.minX, box.maxX})
    for (const double y : {box.minY, box.maxY})
      placed.Add(scaleX * (a * x + c * y + e), scaleY * (b * x + d * y + f));
  placed.minX = std::floor(placed.minX) - 1;
  placed.minY = std::floor(placed.minY) - 1;
  placed.maxX = std::ceil(placed.maxX) + 1;
  placed.maxY = std::ceil(placed.maxY) + 1;
  if (placed.minX < kMinCoordinate || placed.minY < kMinCoordinate ||
      placed.maxX > kMaxCoordinate || placed.maxY > kMaxCoordinate)
    Refuse("a composite glyph placed beyond 16-bit coordinates");
  return placed;
}

// What one glyph's outline costs the rasteriser, where its points lie, and which glyphs it is
// built of.
struct TGlyphShape {
  std::uint64_t vertices = 0;
  TBox box;
  std::vector<TPlacement> components;
};

// One axis of a glyph's points, read as the rasteriser reads them: each a delta from the one
// before, a byte with its sign in the flags or 16 bits, the sum kept in 16 bits. Answers the
// least and the greatest value, with 0 among them, and moves at past the values.
std::pair<double, double> ReadAxis(const TBytes& glyph, const std::vector<std::uint8_t>& flags,
                                   std::uint32_t shortBit, std::uint32_t sameBit, std::size_t& at) {
  std::int32_t sum = 0;
  std::int16_t least = 0, greatest = 0;
  for (const std::uint8_t f : flags) {
    if (f & shortBit) {
      const auto delta = static_cast<std::int32_t>(glyph.U8(at++));
      sum += (f & sameBit) ? delta : -delta;
    } else if (!(f & sameBit)) {
      sum += glyph.I16(at);
      at += 2;
    }
    const auto kept = static_cast<std::int16_t>(sum);
    least = std::min(least, kept);
    greatest = std::max(greatest, kept);
  }
  return {least, greatest};
}

// Walks the points exactly as the rasteriser reads them.
TGlyphShape SimpleGlyph(const TBytes& glyph, std::uint32_t contours) {
  std::uint32_t points = 0;
  for (std::size_t c = 0; c < contours; ++c) {
    const std::uint32_t last = glyph.U16(10 + 2 * c);
    if (c > 0 && last < points) Refuse("glyph contours out of order");
    points = last + 1;
  }
  const std::size_t lastStart = contours > 1 ? glyph.U16(10 + 2 * (contours - 2)) + 1 : 0;
  std::size_t at = 12 + 2 * contours + glyph.U16(10 + 2 * contours);
  std::vector<std::uint8_t> flags(points);
  for (std::uint32_t i = 0, repeat = 0; i < points; ++i) {
    if (repeat == 0) {
      flags[i] = static_cast<std::uint8_t>(glyph.U8(at++));
      if (flags[i] & 8) repeat = glyph.U8(at++);
    } else {
      flags[i] = flags[i - 1];
      --repeat;
    }
  }
  const auto [minX, maxX] = ReadAxis(glyph, flags, 2, 16, at);
  const auto [minY, maxY] = ReadAxis(glyph, flags, 4, 32, at);
  // A last contour of one point off the curve makes the rasteriser read past its points.
  if (lastStart + 1 == points && !(flags[lastStart] & 1)) Refuse("a glyph ends off its curve");
  return {std::uint64_t{points} + 2 * std::uint64_t{contours}, {false, minX, maxX, minY, maxY}, {}};
}

double F2Dot14(const TBytes& glyph, std::size_t at) {
  return glyph.I16(at) / 16384.0;
}

TGlyphShape CompositeGlyph(const TBytes& glyph) {
  TGlyphShape shape;
  for (std::size_t at = 10;;) {
    const std::uint32_t flags = glyph.U16(at);
    TPlacement p;
    p.glyph = glyph.U16(at + 2);
    if (!(flags & 2)) Refuse("a composite glyph placed by matching points");
    const bool wordOffsets = flags & 1;
    p.matrix[4] = wordOffsets ? glyph.I16(at + 4) : glyph.I8(at + 4);
    p.matrix[5] = wordOffsets ? glyph.I16(at + 6) : glyph.I8(at + 5);
    at += wordOffsets ? 8 : 6;
    if (flags & 8) {
      p.matrix[0] = p.matrix[3] = F2Dot14(glyph, at);
      at += 2;
    } else if (flags & 0x40) {
      p.matrix[0] = F2Dot14(glyph, at);
      p.matrix[3] = F2Dot14(glyph, at + 2);
      at += 4;
    } else if (flags & 0x80) {
      for (int i = 0; i < 4; ++i)
        p.matrix[i] = F2Dot14(glyph, at + 2 * static_cast<std::size_t>(i));
      at += 8;
    }
    shape.components.push_back(p);
    if (!(flags & 0x20)) return shape;
  }
}

class TGlyphChecker {
public:
  explicit TGlyphChecker(const TTables& tables)
      : loca_(tables.Get("loca")), glyf_(tables.Get("glyf")), count_(tables.Get("maxp", 6).U16(4)),
        longOffsets_(tables.Get("head", 54).U16(50) == 1), measured_(count_) {
    if (count_ == 0) Refuse("no glyphs");
    if (tables.Get("head").U16(50) > 1) Refuse("unknown glyph location format");
    loca_.Need((count_ + std::uint64_t{1}) * (longOffsets_ ? 4 : 2));
  }

  int Count() const { return static_cast<int>(count_); }

  void CheckAll() {
    for (std::uint32_t g = 0; g < count_; ++g) Measure(g, 0);
  }

private:
  // What a glyph costs with its components, and how deep they nest below it.
  struct TMeasure {
    bool known = false;
    std::uint64_t vertices = 0;
    int nesting = 0;
    TBox box;
  };

  std::size_t Location(std::uint32_t g) const {
    return longOffsets_ ? loca_.U32(4 * g) : 2 * std::size_t{loca_.U16(2 * g)};
  }

  TGlyphShape Shape(std::uint32_t g) const {
    const std::size_t start = Location(g), end = Location(g + 1);
    if (start > end || end > glyf_.Size()) Refuse("glyph data outside the glyf table");
    if (start == end) return {};
    const TBytes glyph = glyf_.Part(start, end - start, "a glyph");
    glyph.Need(10);
    const std::int32_t contours = glyph.I16(0);
    if (contours > 0) return SimpleGlyph(glyph, static_cast<std::uint32_t>(contours));
    if (contours < 0) return CompositeGlyph(glyph);
    return {};
  }

  // A glyph reached through depth composites; a cycle nests without end.
  const TMeasure& Measure(std::uint32_t g, int depth) {
    if (depth > kMaxCompositeDepth) Refuse("composite glyphs nested too deeply");
    TMeasure& measure = measured_[g];
    if (!measure.known) {
      const TGlyphShape shape = Shape(g);
      TMeasure result{true, shape.vertices, 0, shape.box};
      for (const TPlacement& component : shape.components) {
        // The rasteriser draws nothing for a glyph the font does not have.
        if (component.glyph >= count_) continue;
        const TMeasure& part = Measure(component.glyph, depth + 1);
        if (!part.box.empty) result.box.Add(Placed(part.box, component));
        result.vertices += part.vertices;
        result.nesting = std::max(result.nesting, part.nesting + 1);
        if (result.vertices > kMaxGlyphVertices) Refuse("a glyph too complex to draw");
      }
      measure = result;
    }
    if (depth + measure.nesting > kMaxCompositeDepth) Refuse("composite glyphs nested too deeply");
    return measure;
  }

  TBytes loca_, glyf_;
  std::uint32_t count_;
  bool longOffsets_;
  std::vector<TMeasure> measured_;
};

void CheckMetrics(const TTables& tables, std::uint32_t glyphs) {
  const std::uint32_t unitsPerEm = tables.Get("head", 54).U16(18);
  if (unitsPerEm < 16 || unitsPerEm > 16384) Refuse("units per em outside 16 to 16384");
  const std::uint32_t longMetrics = tables.Get("hhea", 36).U16(34);
  if (longMetrics == 0) Refuse("no horizontal metrics");
  const std::uint64_t needed = glyphs <= longMetrics
                                   ? 4 * std::uint64_t{glyphs}
                                   : 4 * std::uint64_t{longMetrics} + 2 * (glyphs - longMetrics);
  tables.Get("hmtx").Need(needed);
}

} // namespace

int CheckTrueTypeFont(std::span<const unsigned char> data, std::size_t font) {
  const TTables tables(data, font);
  // Without these the rasteriser would take the font for a CFF one, whose reader is unbounded.
  if (!tables.Has("glyf") || !tables.Has("loca")) Refuse("no TrueType outlines");
  TGlyphChecker glyphs(tables);
  CheckMetrics(tables, static_cast<std::uint32_t>(glyphs.Count()));
  CheckCharacterMap(tables);
  glyphs.CheckAll();
  return glyphs.Count();
}

} // namespace gfx
