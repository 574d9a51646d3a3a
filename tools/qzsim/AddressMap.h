#pragma once
// The simulator's own table of where commands 1 (levels), 2 (switches) and 3 (listen pick-offs)
// land in device memory. It is written from the memory map independently of the program's
// record packing, so that a fault in one shows up against the other.

#include <optional>

namespace qzsim {

// One byte written with the received value.
struct ByteTarget {
    int address;
};

// One bit of a mask of `width` bytes (high byte first at `address`), or, with width 0, a whole
// byte replaced by the received value.
struct MaskTarget {
    int address;
    int width;
    int bit;
};

// Arguments as they stand in the frame: sub-code, value, index, second index.
std::optional<ByteTarget> LevelTarget(int family, int sub, int index, int second);
std::optional<MaskTarget> SwitchTarget(int family, int sub, int index, int second);
std::optional<MaskTarget> ListenTarget(int family, int sub, int index, int second);

}  // namespace qzsim
