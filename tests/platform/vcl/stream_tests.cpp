#include "platform/vcl/Streams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string ReadAll(vcl::TStream& stream) {
  std::string text(static_cast<std::size_t>(stream.Size()), '\0');
  stream.SetPosition(0);
  stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
  return text;
}

TEST(MemoryStream, GrowsAsItIsWrittenAndReadsBackWhatItHolds) {
  vcl::TMemoryStream stream;
  EXPECT_EQ(stream.Size(), 0);
  stream.WriteBuffer("abcdef", 6);
  EXPECT_EQ(stream.Position(), 6);
  stream.SetPosition(2);
  stream.WriteBuffer("XY", 2);
  EXPECT_EQ(ReadAll(stream), "abXYef");
  EXPECT_EQ(std::memcmp(stream.Memory(), "abXYef", 6), 0);
}

TEST(MemoryStream, ReadsNoMoreThanItHolds) {
  vcl::TMemoryStream stream;
  stream.WriteBuffer("abc", 3);
  char buffer[8] = {};
  stream.SetPosition(1);
  EXPECT_EQ(stream.Read(buffer, 8), 2);
  EXPECT_EQ(std::string(buffer), "bc");
  EXPECT_EQ(stream.Read(buffer, 8), 0);
  stream.SetPosition(-1);
  EXPECT_EQ(stream.Read(buffer, 1), 0);
  stream.SetPosition(0);
  try {
    stream.ReadBuffer(buffer, 4);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EStreamError& e) {
    EXPECT_EQ(e.Message(), "Stream read error");
  }
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros) {
  vcl::TMemoryStream stream;
  stream.SetPosition(3);
  stream.WriteBuffer("z", 1);
  EXPECT_EQ(ReadAll(stream), std::string("\0\0\0z", 4));
  EXPECT_EQ(stream.Write("z", -1), 0);
}

TEST(MemoryStream, ShrinkingKeepsThePositionInside) {
  vcl::TMemoryStream stream;
  stream.WriteBuffer("abcdef", 6);
  stream.SetSize(2);
  EXPECT_EQ(stream.Position(), 2);
  EXPECT_EQ(ReadAll(stream), "ab");
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(stream.Seek(-1, vcl::TSeekOrigin::soEnd), -1);
}

TEST(ResourceStream, ReadsAnEmbeddedResource) {
  vcl::TResourceStream stream("testdata", "RCDATA");
  EXPECT_EQ(ReadAll(stream), "Brovane test resource\n");
  try {
    stream.WriteBuffer("x", 1);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EStreamError& e) {
    EXPECT_EQ(e.Message(), "Can't write to a read-only resource stream");
  }
}

TEST(ResourceStream, AMissingResourceIsNotFound) {
  try {
    vcl::TResourceStream stream("NOSUCHRESOURCE", "RCDATA");
    ADD_FAILURE() << "no error";
  } catch (const vcl::EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource NOSUCHRESOURCE not found");
  }
}

} // namespace
