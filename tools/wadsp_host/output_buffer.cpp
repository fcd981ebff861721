/*
 * Collects stream output in memory and passes it to the file when the buffer fills, on a flush or
 * before a seek. bufferAt_ plus the pending bytes is the stream's position.
 */
#include "output_buffer.h"

// bufferSize must be at least 1, since overflow stores a character right after draining.
OutputFileBuffer::OutputFileBuffer(OutputFile& file, std::size_t bufferSize)
    : file_(file), buffer_(bufferSize) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

OutputFileBuffer::int_type OutputFileBuffer::overflow(int_type c) {
  Drain();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int OutputFileBuffer::sync() {
  Drain();
  return 0;
}

// Only the position is asked of the file: the buffer knows it, also where a device cannot tell.
OutputFileBuffer::pos_type OutputFileBuffer::seekoff(off_type offset, std::ios_base::seekdir from,
                                                     std::ios_base::openmode which) {
  // With bufferAt_ at 4096 and 100 bytes pending, the position is 4196; asking for it drains
  // nothing.
  const auto at = static_cast<off_type>(bufferAt_ + static_cast<std::uint64_t>(pptr() - pbase()));
  if (from == std::ios_base::cur) return offset == 0 ? pos_type(at) : seekpos(at + offset, which);
  if (from == std::ios_base::beg) return seekpos(offset, which);
  return pos_type(off_type(-1));
}

OutputFileBuffer::pos_type OutputFileBuffer::seekpos(pos_type position, std::ios_base::openmode) {
  if (off_type(position) < 0) return pos_type(off_type(-1));
  // Pending bytes belong at the old position, so they go out before the file moves.
  Drain();
  file_.Seek(static_cast<std::uint64_t>(off_type(position)));
  bufferAt_ = static_cast<std::uint64_t>(off_type(position));
  return position;
}

void OutputFileBuffer::Drain() {
  const auto count = static_cast<std::size_t>(pptr() - pbase());
  file_.Write({pbase(), count});
  // Reached only if Write did not throw, so the position counts only written bytes.
  bufferAt_ += count;
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}
