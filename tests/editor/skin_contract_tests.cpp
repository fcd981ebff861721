#include "platform/gfx/bitmap32.h"
#include "platform/gfx/png.h"
#include "platform/resources/resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

using gfx::AlphaComponent;
using gfx::TBitmap32;

constexpr int kFrames = 63;
constexpr int kOpaqueAbove = 127; // the knob hit test's threshold

std::span<const std::byte> SkinData(const std::string& name) {
  const auto data = res::FindResourceData(name, res::kRawData);
  return data ? *data : std::span<const std::byte>{};
}

TBitmap32 Skin(const std::string& name) {
  return gfx::ReadPng(SkinData(name));
}

std::uint32_t BigEndian32(std::span<const std::byte> data, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i)
    value = value << 8 | std::to_integer<std::uint8_t>(data[i]);
  return value;
}

// Looked up by the names the editor uses, in their mixed case.
TEST(Skins, HaveTheirSizesAndChannels) {
  constexpr std::uint8_t kRgb = 2, kRgba = 6; // PNG colour types
  const struct {
    const char* name;
    int width, height;
    std::uint8_t colourType;
  } cases[] = {
      {"Background", 653, 262, kRgb}, {"BigKnob", 5859, 93, kRgba}, {"SmallKnob", 4788, 76, kRgba},
      {"Window", 156, 33, kRgba},     {"About", 653, 262, kRgb},    {"Scroll", 272, 410, kRgba},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = SkinData(c.name);
    ASSERT_GT(data.size(), 26u) << "not embedded";
    EXPECT_EQ(BigEndian32(data, 16), static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(BigEndian32(data, 20), static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(std::to_integer<int>(data[24]), 8) << "bits per channel";
    EXPECT_EQ(std::to_integer<int>(data[25]), c.colourType);
    const TBitmap32 image = gfx::ReadPng(data);
    EXPECT_EQ(image.Width(), c.width);
    EXPECT_EQ(image.Height(), c.height);
  }
}

struct StripCase {
  const char* name;
  int frameSize;
};
void PrintTo(const StripCase& strip, std::ostream* os) {
  *os << strip.name;
}

class KnobStrip : public testing::TestWithParam<StripCase> {
protected:
  void SetUp() override {
    strip_ = Skin(GetParam().name);
    size_ = GetParam().frameSize;
    ASSERT_EQ(strip_.Width(), kFrames * size_);
    ASSERT_EQ(strip_.Height(), size_);
  }

  std::uint8_t Alpha(int frame, int x, int y) const {
    return AlphaComponent(strip_.Pixel(frame * size_ + x, y));
  }
  // Distance of a pixel's centre from the frame's centre.
  double Distance(int x, int y) const {
    return std::hypot(x + 0.5 - size_ / 2.0, y + 0.5 - size_ / 2.0);
  }

  // The pointer's direction in degrees clockwise from twelve o'clock: the centroid of the
  // frame's brightest opaque pixels, the pointer being the brightest part of a knob.
  double PointerAngle(int frame) const {
    std::vector<double> luma(static_cast<std::size_t>(size_ * size_), 0.0);
    double brightest = 0;
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        const auto c = strip_.Pixel(frame * size_ + x, y);
        if (AlphaComponent(c) < 255) continue;
        const double l = 0.2126 * gfx::RedComponent(c) + 0.7152 * gfx::GreenComponent(c) +
                         0.0722 * gfx::BlueComponent(c);
        luma[static_cast<std::size_t>(y * size_ + x)] = l;
        brightest = std::max(brightest, l);
      }
    }
    double sx = 0, sy = 0;
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        if (luma[static_cast<std::size_t>(y * size_ + x)] < 0.85 * brightest) continue;
        sx += x + 0.5 - size_ / 2.0;
        sy += y + 0.5 - size_ / 2.0;
      }
    }
    return std::atan2(sx, -sy) * 180 / std::numbers::pi;
  }

  TBitmap32 strip_;
  int size_ = 0;
};

// The hit test reads single pixels: the knob's round body counts in every frame, the corners
// and the faint shadow around it never do.
TEST_P(KnobStrip, EveryFrameIsOpaqueOverTheBodyAndClearBeyondIt) {
  const double body = 0.75 * size_ / 2;
  for (int frame = 0; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        const double d = Distance(x, y);
        if (d <= body) {
          ASSERT_GT(Alpha(frame, x, y), kOpaqueAbove) << x << ", " << y;
        } else if (d >= size_ / 2.0) {
          ASSERT_LE(Alpha(frame, x, y), kOpaqueAbove) << x << ", " << y;
        }
      }
    }
    for (const auto& [x, y] :
         {std::pair{0, 0}, {size_ - 1, 0}, {0, size_ - 1}, {size_ - 1, size_ - 1}})
      EXPECT_EQ(Alpha(frame, x, y), 0) << x << ", " << y;
  }
}

// Big knobs are hit-tested on frame 0 whatever their value, so every frame must be grabbable
// exactly where frame 0 is.
TEST_P(KnobStrip, EveryFrameCanBeGrabbedWhereFrameZeroCan) {
  for (int frame = 1; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        ASSERT_EQ(Alpha(frame, x, y) > kOpaqueAbove, Alpha(0, x, y) > kOpaqueAbove)
            << x << ", " << y;
      }
    }
  }
}

TEST_P(KnobStrip, ConsecutiveFramesDiffer) {
  for (int frame = 1; frame < kFrames; ++frame) {
    bool differs = false;
    for (int y = 0; y < size_ && !differs; ++y) {
      for (int x = 0; x < size_ && !differs; ++x) {
        differs = strip_.Pixel((frame - 1) * size_ + x, y) != strip_.Pixel(frame * size_ + x, y);
      }
    }
    EXPECT_TRUE(differs) << "frames " << frame - 1 << " and " << frame;
  }
}

// Frame 0 shows the lowest value: the pointer starts at the lower left and turns clockwise
// through twelve o'clock to the lower right.
TEST_P(KnobStrip, ThePointerTurnsClockwiseFromTheLowestValue) {
  std::vector<double> angles;
  for (int frame = 0; frame < kFrames; ++frame) angles.push_back(PointerAngle(frame));
  EXPECT_LT(angles.front(), -90);
  EXPECT_GT(angles.front(), -180);
  EXPECT_NEAR(angles[kFrames / 2], 0, 10);
  EXPECT_GT(angles.back(), 90);
  EXPECT_LT(angles.back(), 180);
  for (int frame = 1; frame < kFrames; ++frame) {
    EXPECT_GT(angles[static_cast<std::size_t>(frame)], angles[static_cast<std::size_t>(frame - 1)])
        << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, KnobStrip,
                         testing::Values(StripCase{"BigKnob", 93}, StripCase{"SmallKnob", 76}),
                         [](const auto& test) { return std::string(test.param.name); });

// WCAG's contrast ratio of two colours.
double RelativeLuminance(gfx::TColor32 c) {
  const auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(gfx::RedComponent(c)) + 0.7152 * linear(gfx::GreenComponent(c)) +
         0.0722 * linear(gfx::BlueComponent(c));
}

double Contrast(gfx::TColor32 a, gfx::TColor32 b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The read-out's dark text stands out on the LCD as the editor shows it, under the glass.
TEST(Skins, ReadOutTextStandsOutOnTheLcdUnderTheGlass) {
  constexpr gfx::TRect kLcd{195, 88, 335, 109};
  constexpr gfx::TColor32 kText = 0xFF373C3C;
  TBitmap32 face = Skin("Background");
  TBitmap32 glass = Skin("Window");
  glass.SetDrawMode(gfx::TDrawMode::dmBlend);
  face.Draw(193, 86, glass);
  for (int y = kLcd.Top; y < kLcd.Bottom; ++y) {
    for (int x = kLcd.Left; x < kLcd.Right; ++x) {
      ASSERT_GE(Contrast(face.Pixel(x, y), kText), 4.5) << x << ", " << y;
    }
  }
}

// Mostly transparent: knobs that pass under the glass beside the read-out stay as they are.
TEST(Skins, GlassIsClearBesideTheReadOut) {
  const TBitmap32 glass = Skin("Window");
  const gfx::TRect lcdInGlass{2, 2, 142, 23};
  for (int y = 0; y < glass.Height(); ++y) {
    for (int x = 0; x < glass.Width(); ++x) {
      const auto alpha = AlphaComponent(glass.Pixel(x, y));
      EXPECT_LE(alpha, 96) << x << ", " << y;
      if (!gfx::PtInRect(lcdInGlass, x, y)) {
        ASSERT_EQ(alpha, 0) << x << ", " << y;
      }
    }
  }
}

// The about screen draws the title (rows 0 to 159) and the footer (rows 365 to 409) on their
// own: each holds ink, and nothing is drawn near their edges where it would be cut off.
TEST(Skins, ScrollBandsStandOnTheirOwn) {
  const TBitmap32 scroll = Skin("Scroll");
  const auto inkInRows = [&](int first, int last) {
    for (int y = first; y <= last; ++y) {
      for (int x = 0; x < scroll.Width(); ++x) {
        if (AlphaComponent(scroll.Pixel(x, y)) > 0) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(inkInRows(0, 159)) << "title";
  EXPECT_TRUE(inkInRows(164, 360)) << "credits";
  EXPECT_TRUE(inkInRows(365, 409)) << "footer";
  EXPECT_FALSE(inkInRows(155, 163)) << "across the title's lower edge";
  EXPECT_FALSE(inkInRows(361, 368)) << "across the footer's upper edge";
  EXPECT_EQ(AlphaComponent(scroll.Pixel(0, 0)), 0) << "the about picture shows through";
}

} // namespace
