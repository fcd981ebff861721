/*
 * Opens the disk file behind a WavReader or WavWriter and ties the stream's lifetime to it; output
 * is committed only after the WAV stream is finished.
 */
#include "wav_files.h"

#include "platform/rtl/exception.h"
#include "utf8_path.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace {

constexpr std::size_t kFileBuffer = 1 << 20;

} // namespace

WavInputFile::WavInputFile(const std::filesystem::path& path) : buffer_(kFileBuffer) {
  const std::string name = PathText(path);
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored))
    throw rtl::Exception("cannot read " + name + ": it is a folder");
  // Set before opening, since some libraries ignore a buffer given later.
  file_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  // Cleared so that an older error is not reported as this one.
  errno = 0;
  file_.open(path, std::ios::binary);
  if (!file_) {
    const int error = errno;
    throw rtl::Exception("cannot read " + name + ": " +
                         (error ? std::generic_category().message(error) : "it cannot be opened"));
  }
  reader_.emplace(file_, name);
}

WavOutputFile::WavOutputFile(OutputFile& file, WavReader& source)
    : file_(file), buffer_(file_, kFileBuffer), stream_(&buffer_) {
  // A failed write throws instead of only setting a flag.
  stream_.exceptions(std::ios::badbit);
  writer_.emplace(stream_, source, PathText(file.Path()));
}

void WavOutputFile::Finish() {
  // If this throws, Commit is not reached.
  writer_->Finish();
  file_.Commit();
}
