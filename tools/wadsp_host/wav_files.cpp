#include "wav_files.h"

#include "platform/rtl/exception.h"

#include <string>
#include <system_error>

namespace {

constexpr std::size_t kFileBuffer = 1 << 20;

[[noreturn]] void Rethrow(const std::filesystem::path& path, const rtl::Exception& error) {
  throw rtl::Exception(path.string() + ": " + error.Message());
}

} // namespace

WavInputFile::WavInputFile(const std::filesystem::path& path) : buffer_(kFileBuffer) {
  file_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  file_.open(path, std::ios::binary);
  if (!file_) throw rtl::Exception("cannot read " + path.string());
  try {
    reader_.emplace(file_);
  } catch (const rtl::Exception& error) {
    Rethrow(path, error);
  }
}

WavOutputFile::WavOutputFile(const std::filesystem::path& path, WavReader& source)
    : path_(path), buffer_(kFileBuffer) {
  file_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  file_.open(path, std::ios::binary | std::ios::trunc);
  if (!file_) throw rtl::Exception("cannot write " + path.string());
  writer_.emplace(file_, source);
}

WavOutputFile::~WavOutputFile() {
  if (finished_) return;
  file_.close();
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

void WavOutputFile::Finish() {
  try {
    writer_->Finish();
  } catch (const rtl::Exception& error) {
    Rethrow(path_, error);
  }
  file_.close();
  if (!file_) throw rtl::Exception("cannot write " + path_.string());
  finished_ = true;
}
