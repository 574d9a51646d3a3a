/*
 * Derives the factory preset file from a freshly built DeviceMemory, so file and simulated mixer
 * share one source. FactoryRecord unpacks the device image into the program's record and returns
 * that record's bytes, and WriteFactoryFile saves them.
 */
#include "qzsim/FactoryFile.h"

#include "qzsim/DeviceMemory.h"
#include "state/RecordField.h"
#include "state/StatePacking.h"

#include <QSaveFile>
#include <algorithm>

namespace qzsim {
namespace {

template <typename Record>
std::vector<uint8_t> BytesOf(const Record& record)
{
    const auto bytes = qz::RecordBytes(record);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// The order is the program's own: its record packing defines the file format.
std::vector<uint8_t> FactoryRecord(int family)
{
    SimConfig config;
    config.family = family;
    const DeviceMemory memory(config);
    const std::vector<uint8_t> device = memory.Read(0, memory.ImageSize());
    qz::MemoryImage image{};
    std::copy(device.begin(), device.end(), image.begin());
    // Asks the memory and not the argument, because DeviceMemory treats any family but 28 as 16.
    if (memory.Family() == 28) {
        qz::StateRecord28 record{};
        qz::UnpackStateRecord28(image, true, record);
        return BytesOf(record);
    }
    qz::StateRecord16 record{};
    qz::UnpackStateRecord16(image, record);
    return BytesOf(record);
}

bool WriteFactoryFile(const QString& path, int family)
{
    const std::vector<uint8_t> record = FactoryRecord(family);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto length = static_cast<qint64>(record.size());
    // QSaveFile replaces the target only on commit, so a short write, which skips the commit,
    // leaves an existing file untouched.
    return file.write(reinterpret_cast<const char*>(record.data()), length) == length && file.commit();
}

}  // namespace qzsim
