#pragma once
// Raises (or lowers) a flag for the life of a scope and restores what it held before, so a fill
// run from inside a handler never re-enables sending behind its caller's back.

namespace qz {

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag, bool value = true) : flag_(flag), saved_(flag) { flag_ = value; }
    ~ScopedFlag() { flag_ = saved_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool saved_;
};

}  // namespace qz
