#pragma once

#include "platform/rtl/exception.h"
#include "platform/vcl/Object.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vcl {

class EStreamError : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

class EResNotFound : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A sequence of bytes with a position.
class TStream : public TObject {
public:
  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  // Both answer the number of bytes moved, which may be fewer than asked for.
  virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
  virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
  virtual void SetSize(std::int64_t size) = 0;

  std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
  std::int64_t Size();

  // All or nothing: "Stream read error" / "Stream write error" when fewer bytes move.
  void ReadBuffer(void* buffer, std::int64_t count);
  void WriteBuffer(const void* buffer, std::int64_t count);
};

// A stream over bytes in memory.
class TCustomMemoryStream : public TStream {
public:
  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  std::int64_t Read(void* buffer, std::int64_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

  const std::byte* Memory() const { return memory_; }

protected:
  void SetPointer(const std::byte* memory, std::int64_t size);

private:
  const std::byte* memory_ = nullptr;
  std::int64_t size_ = 0;
  std::int64_t position_ = 0;
};

// A memory stream that owns its bytes and grows as it is written.
class TMemoryStream : public TCustomMemoryStream {
public:
  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  std::int64_t Write(const void* buffer, std::int64_t count) override;
  void SetSize(std::int64_t size) override;
  void Clear();

  using TCustomMemoryStream::Memory;
  std::byte* Memory() { return bytes_.data(); }

private:
  std::vector<std::byte> bytes_;
};

// The bytes of an embedded resource, read-only. A missing resource raises EResNotFound
// with "Resource <name> not found".
class TResourceStream : public TCustomMemoryStream {
public:
  TResourceStream(std::string_view name, std::string_view type);

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  std::int64_t Write(const void* buffer, std::int64_t count) override;
  void SetSize(std::int64_t size) override;
};

} // namespace vcl
