/*
 * Builds, saves and recognises simulated firmware images. BuildFirmwareImage and ImageVersion have
 * to agree on the head: mark in bytes 0 to 6, family in 7, version in 8 to 10.
 */
#include "qzsim/FirmwareImage.h"

#include <QSaveFile>
#include <algorithm>

namespace qzsim {
namespace {

constexpr char kMark[] = "QZSIMFW";
// Leaves out the terminating zero, so the mark counts 7 bytes.
constexpr std::size_t kMarkLength = sizeof kMark - 1;

}  // namespace

std::vector<uint8_t> BuildFirmwareImage(int family, const std::array<uint8_t, 3>& version, std::size_t size)
{
    std::vector<uint8_t> image(std::max(size, kImageHeadLength));
    std::copy_n(kMark, kMarkLength, image.begin());
    image[kMarkLength] = static_cast<uint8_t>(family);
    std::copy(version.begin(), version.end(), image.begin() + kMarkLength + 1);
    for (std::size_t i = kImageHeadLength; i < image.size(); ++i) {
        // A repeatable pattern: byte 11 is 1441 & 0xFF = 161. The i / 251 term keeps it from
        // simply repeating after 256 bytes.
        image[i] = static_cast<uint8_t>((i * 131 + i / 251) & 0xFF);
    }
    return image;
}

bool WriteFirmwareImage(const QString& path, int family, const std::array<uint8_t, 3>& version, std::size_t size)
{
    const std::vector<uint8_t> image = BuildFirmwareImage(family, version, size);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto length = static_cast<qint64>(image.size());
    return file.write(reinterpret_cast<const char*>(image.data()), length) == length && file.commit();
}

std::optional<std::array<uint8_t, 3>> ImageVersion(const std::vector<uint8_t>& image, int family)
{
    // The length is tested first, since the comparison and the indexing after it need the whole
    // head.
    if (image.size() < kImageHeadLength || !std::equal(kMark, kMark + kMarkLength, image.begin()) ||
        image[kMarkLength] != family) {
        return std::nullopt;
    }
    return std::array<uint8_t, 3>{image[8], image[9], image[10]};
}

}  // namespace qzsim
