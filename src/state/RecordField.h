#pragma once
// Building blocks of the records: one row of a field table and the storage types the rows
// expand to. A record is a plain sequence of bytes; every field is a byte, a row of bytes or a
// two-dimensional block whose first index runs fastest in the record and slowest in the
// mixer's memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace qz {

// First device address of the mix block; record offset k of a state record is address 256 + k.
inline constexpr int kMixBlockStart = 256;

// A two-dimensional field byte[A][B]. Element [i][j] sits at i + A*j inside the record, while
// the mixer keeps it at B*i + j, so that one channel's (or bus's) bytes lie together there.
template <int A, int B>
struct RecordGrid {
    std::array<uint8_t, static_cast<std::size_t>(A * B)> bytes;

    static constexpr int Rows = A;
    static constexpr int Columns = B;

    constexpr uint8_t& operator()(int i, int j) { return bytes[static_cast<std::size_t>(i + A * j)]; }
    constexpr const uint8_t& operator()(int i, int j) const
    {
        return bytes[static_cast<std::size_t>(i + A * j)];
    }
};

namespace detail {
template <int A, int B>
struct FieldStorage {
    using type = RecordGrid<A, B>;
};
template <int A>
struct FieldStorage<A, 0> {
    using type = std::array<uint8_t, static_cast<std::size_t>(A)>;
};
template <>
struct FieldStorage<0, 0> {
    using type = uint8_t;
};
}  // namespace detail

// Storage of a field of shape (A, B): A = 0 is a single byte, B = 0 a row of A bytes.
template <int A, int B>
using FieldStorage = typename detail::FieldStorage<A, B>::type;

// One row of a field table. Record offsets and device addresses of every element derive from
// the offset and the shape; nothing else in the program spells them out again.
struct FieldInfo {
    const char* name;
    int recordOffset;
    int dimA;  // 0 = a single byte
    int dimB;  // 0 = one-dimensional
    int deviceAddress;  // address of the field's first byte in the mixer's memory
    const char* coding;

    constexpr int Size() const { return dimA == 0 ? 1 : dimA * (dimB == 0 ? 1 : dimB); }
    constexpr bool IsGrid() const { return dimB != 0; }
    constexpr int RecordOffsetOf(int i, int j = 0) const
    {
        return recordOffset + (IsGrid() ? i + dimA * j : i);
    }
    constexpr int DeviceAddressOf(int i, int j = 0) const
    {
        return deviceAddress + (IsGrid() ? dimB * i + j : i);
    }
};

// The bytes of a record in record order (the layout of preset and factory files).
template <typename Record>
std::span<uint8_t, sizeof(Record)> RecordBytes(Record& record)
{
    static_assert(std::is_trivially_copyable_v<Record> && alignof(Record) == 1);
    return std::span<uint8_t, sizeof(Record)>(reinterpret_cast<uint8_t*>(&record), sizeof(Record));
}

template <typename Record>
std::span<const uint8_t, sizeof(Record)> RecordBytes(const Record& record)
{
    static_assert(std::is_trivially_copyable_v<Record> && alignof(Record) == 1);
    return std::span<const uint8_t, sizeof(Record)>(reinterpret_cast<const uint8_t*>(&record),
                                                    sizeof(Record));
}

}  // namespace qz

// Expansions of a field list X(Name, RecordOffset, A, B, Coding).
#define QZ_DECLARE_FIELD(Name, Offset, A, B, Coding) ::qz::FieldStorage<A, B> Name;
#define QZ_COUNT_FIELD(Name, Offset, A, B, Coding) +1
#define QZ_MIX_FIELD_INFO(Name, Offset, A, B, Coding) \
    ::qz::FieldInfo{#Name, Offset, A, B, ::qz::kMixBlockStart + (Offset), Coding},
#define QZ_SETUP_FIELD_INFO(Name, Offset, A, B, Coding) ::qz::FieldInfo{#Name, Offset, A, B, Offset, Coding},
