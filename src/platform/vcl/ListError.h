#pragma once

#include "platform/rtl/exception.h"

#include <string>

namespace vcl {

class EListError : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

// Raises the class library's list-index error unless 0 <= index < count.
inline void CheckListIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace vcl
