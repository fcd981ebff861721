/*
 * Loads a whole file into memory and hands its bytes to the PNG decoder; reading no bytes counts
 * as a non-fatal failure of the test.
 */
#include "PngFile.h"

#include "platform/gfx/png.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>
#include <vector>

gfx::TBitmap32 ReadPngFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> text((std::istreambuf_iterator<char>(in)), {});
  if (text.empty()) ADD_FAILURE() << "cannot read " << file;
  const auto* first = reinterpret_cast<const std::byte*>(text.data());
  return gfx::ReadPng(std::span<const std::byte>(first, text.size()));
}
