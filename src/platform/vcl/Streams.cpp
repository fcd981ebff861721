#include "platform/vcl/Streams.h"

#include "platform/resources/resource.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vcl {

const TClass& TStream::StaticClass() {
  static const TClass info{"TStream", &TObject::StaticClass()};
  return info;
}

std::int64_t TStream::Size() {
  const std::int64_t position = Position();
  const std::int64_t size = Seek(0, TSeekOrigin::soEnd);
  SetPosition(position);
  return size;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EStreamError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EStreamError("Stream write error");
}

const TClass& TCustomMemoryStream::StaticClass() {
  static const TClass info{"TCustomMemoryStream", &TStream::StaticClass()};
  return info;
}

std::int64_t TCustomMemoryStream::Read(void* buffer, std::int64_t count) {
  const std::int64_t available = size_ - position_;
  if (count <= 0 || position_ < 0 || available <= 0) return 0;
  const std::int64_t moved = std::min(count, available);
  std::memcpy(buffer, memory_ + position_, static_cast<std::size_t>(moved));
  position_ += moved;
  return moved;
}

std::int64_t TCustomMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  switch (origin) {
  case TSeekOrigin::soBeginning:
    position_ = offset;
    break;
  case TSeekOrigin::soCurrent:
    position_ += offset;
    break;
  case TSeekOrigin::soEnd:
    position_ = size_ + offset;
    break;
  }
  return position_;
}

void TCustomMemoryStream::SetPointer(const std::byte* memory, std::int64_t size) {
  memory_ = memory;
  size_ = size;
}

const TClass& TMemoryStream::StaticClass() {
  static const TClass info{"TMemoryStream", &TCustomMemoryStream::StaticClass()};
  return info;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
  const std::int64_t position = Position();
  if (count <= 0 || position < 0) return 0;
  const std::int64_t end = position + count;
  if (end > static_cast<std::int64_t>(bytes_.size())) SetSize(end);
  std::memcpy(bytes_.data() + position, buffer, static_cast<std::size_t>(count));
  SetPosition(end);
  return count;
}

void TMemoryStream::SetSize(std::int64_t size) {
  const std::int64_t position = Position();
  bytes_.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
  SetPointer(bytes_.data(), static_cast<std::int64_t>(bytes_.size()));
  SetPosition(std::min(position, static_cast<std::int64_t>(bytes_.size())));
}

void TMemoryStream::Clear() {
  SetSize(0);
}

TResourceStream::TResourceStream(std::string_view name, std::string_view type) {
  const auto data = res::FindResourceData(name, type);
  if (!data) throw EResNotFound("Resource " + std::string(name) + " not found");
  SetPointer(data->data(), static_cast<std::int64_t>(data->size()));
}

const TClass& TResourceStream::StaticClass() {
  static const TClass info{"TResourceStream", &TCustomMemoryStream::StaticClass()};
  return info;
}

std::int64_t TResourceStream::Write(const void*, std::int64_t) {
  throw EStreamError("Can't write to a read-only resource stream");
}

void TResourceStream::SetSize(std::int64_t) {
  throw EStreamError("Can't write to a read-only resource stream");
}

} // namespace vcl
