/*
 * Copies fields between a record and a memory image, plain fields as one block and grids byte by
 * byte, because the two sides store grids in different order.
 */
#include "state/MemoryImage.h"

#include <cstring>

namespace qz {

void PackFields(std::span<const FieldInfo> fields, std::span<const uint8_t> record, MemoryImage& image)
{
    for (const FieldInfo& f : fields) {
        const uint8_t* src = record.data() + f.recordOffset;
        uint8_t* dst = image.data() + f.deviceAddress;
        if (!f.IsGrid()) {
            std::memcpy(dst, src, static_cast<std::size_t>(f.Size()));
            continue;
        }
        // The image takes a grid row by row, while in the record dimA varies fastest: a 2 by 3
        // grid goes out as record bytes 0, 2, 4, 1, 3, 5.
        for (int i = 0; i < f.dimA; ++i)
            for (int j = 0; j < f.dimB; ++j)
                *dst++ = src[i + f.dimA * j];
    }
}

void UnpackFields(std::span<const FieldInfo> fields, const MemoryImage& image, std::span<uint8_t> record)
{
    // Record bytes that no field covers keep their value.
    for (const FieldInfo& f : fields) {
        const uint8_t* src = image.data() + f.deviceAddress;
        uint8_t* dst = record.data() + f.recordOffset;
        if (!f.IsGrid()) {
            std::memcpy(dst, src, static_cast<std::size_t>(f.Size()));
            continue;
        }
        for (int i = 0; i < f.dimA; ++i)
            for (int j = 0; j < f.dimB; ++j)
                dst[i + f.dimA * j] = *src++;
    }
}

}  // namespace qz
