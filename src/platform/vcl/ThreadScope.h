#pragma once

namespace vcl {

// Marks an owner as busy on the calling thread for a scope: a guard against re-entrance that
// other threads do not see. Scopes nest; Tag keeps unrelated guards apart.
template <class Tag>
class TThreadScope {
public:
  explicit TThreadScope(const void* owner) : owner_(owner), outer_(innermost_) {
    innermost_ = this;
  }
  ~TThreadScope() { innermost_ = outer_; }
  TThreadScope(const TThreadScope&) = delete;
  TThreadScope& operator=(const TThreadScope&) = delete;

  // Whether a scope of the owner is open on the calling thread.
  static bool IsOpen(const void* owner) {
    for (const TThreadScope* scope = innermost_; scope; scope = scope->outer_)
      if (scope->owner_ == owner) return true;
    return false;
  }

private:
  const void* owner_;
  const TThreadScope* outer_;
  static thread_local const TThreadScope* innermost_;
};

template <class Tag>
thread_local const TThreadScope<Tag>* TThreadScope<Tag>::innermost_ = nullptr;

} // namespace vcl
