// Preset and factory preset files of arbitrary content and length: a file too short (or, for
// the 28-channel family, of neither accepted length) is refused and changes nothing; an accepted
// one becomes the record byte for byte.

#include "FuzzSupport.h"

#include "state/PresetFiles.h"

#include <cstring>

namespace {

using Bytes = std::vector<uint8_t>;

// The lengths the readers tell apart; the content's own length is the first choice.
constexpr std::size_t kLengths[] = {0, qz::kStateRecord16Size, qz::kStateRecord16Size + 5, qz::kStateRecord28Size,
                                    qz::kOldStateRecord28Size, qz::kStateRecord28Size - 1, qz::kStateRecord28Size + 1};

// The content repeated (or cut) to the chosen length.
Bytes Shape(std::span<const uint8_t> content, uint8_t choice)
{
    // The choice wraps round the seven entries, so 9 picks index 2, a 16-channel record with 5
    // bytes to spare.
    const std::size_t length = kLengths[choice % std::size(kLengths)];
    if (length == 0)
        return {content.begin(), content.end()};
    Bytes file(length, 0);
    // Empty content leaves the file all zero; the test also keeps the modulo below from dividing
    // by zero.
    for (std::size_t i = 0; !content.empty() && i < length; ++i)
        file[i] = content[i % content.size()];
    return file;
}

// Suits flat records only: a member that owns memory elsewhere would be compared by its pointer,
// not by its content.
template <typename T>
bool SameBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameNames(const qz::DeviceImage& a, const qz::DeviceImage& b)
{
    for (std::size_t i = 0; i < a.PresetNames.size(); ++i)
        if (a.PresetNames[i].Stored != b.PresetNames[i].Stored || a.PresetNames[i].Current != b.PresetNames[i].Current)
            return false;
    return true;
}

// Bytes after the record are allowed. The size test comes first so that memcmp never reads past a
// short file.
template <typename Record>
bool RecordIsFileStart(const Record& record, const Bytes& file)
{
    return file.size() >= sizeof(Record) && std::memcmp(&record, file.data(), sizeof(Record)) == 0;
}

}  // namespace

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> names(64);
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = static_cast<uint8_t>(i % 3 == 0 ? ' ' : 'A' + i % 26);
    std::vector<Bytes> seeds;
    // One seed for each length. These shape bytes are all below 0x40, so the map and family bits
    // start clear and other values come from mutation.
    for (uint8_t shape = 0; shape < std::size(kLengths); ++shape) {
        Bytes seed{shape, static_cast<uint8_t>(shape * 2)};
        seed.insert(seed.end(), names.begin(), names.end());
        seeds.push_back(seed);
    }
    return seeds;
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    qz::fuzz::FuzzInput input(data, size);
    // One byte makes three choices: the length by modulo, the memory map by bit 0x80 and the
    // factory family by bit 0x40. For example 0xC1 is 193, and 193 % 7 is 4: the old 28-channel
    // length, with the new map off and the 28-channel family.
    const uint8_t shape = input.Byte();
    const int slot = input.Byte() % kSlotCount;
    const Bytes file = Shape(input.Rest(), shape);
    const auto& folder = qz::fuzz::ScratchFolder();
    const auto path = folder / "preset.q28";
    qz::fuzz::WriteScratchFile(path, file);

    auto image = std::make_unique<DeviceImage>();
    image->NewMemoryMap[static_cast<std::size_t>(slot)] = (shape & 0x80) == 0;

    auto record16 = std::make_unique<StateRecord16>();
    const auto status16 = LoadPresetFile16(path, *record16);
    // The 16-channel reader has a minimum length only, so the longer 28-channel shapes must load
    // here too if they reach it.
    QZ_FUZZ_CHECK((status16 == PresetFileStatus::Ok) == (file.size() >= kStateRecord16Size));
    if (status16 == PresetFileStatus::Ok)
        QZ_FUZZ_CHECK(RecordIsFileStart(*record16, file));
    else
        QZ_FUZZ_CHECK(SameBytes(*record16, StateRecord16{}));

    // Taken before the 28-channel load, which gets the image as well as the record and could
    // change either.
    const auto before = std::make_unique<DeviceImage>(*image);
    auto record28 = std::make_unique<StateRecord28>();
    const auto status28 = LoadPresetFile28(path, *image, slot, *record28);
    const bool accepted28 = file.size() == kStateRecord28Size || file.size() == kOldStateRecord28Size;
    QZ_FUZZ_CHECK((status28 == PresetFileStatus::Ok) == accepted28);
    // A file of the old length is accepted too, but only its status is checked, as its bytes need
    // not match the current record layout.
    if (file.size() == kStateRecord28Size)
        QZ_FUZZ_CHECK(RecordIsFileStart(*record28, file));
    if (!accepted28) {
        QZ_FUZZ_CHECK(SameBytes(*record28, StateRecord28{}));
        QZ_FUZZ_CHECK(image->MemoryBuffer == before->MemoryBuffer);
        QZ_FUZZ_CHECK(SameNames(*image, *before));
    }

    const MixerFamily family = (shape & 0x40) ? MixerFamily::Family28 : MixerFamily::Family16;
    // The loader is given a folder and a family, not a path, so the file must carry the name that
    // belongs to the family.
    const auto factory = folder / (family == MixerFamily::Family16 ? kFactoryPresetFile16 : kFactoryPresetFile28);
    qz::fuzz::WriteScratchFile(factory, file);
    // A second snapshot, because an accepted 28-channel preset may already have changed the image
    // since the first.
    const auto kept = std::make_unique<DeviceImage>(*image);
    const auto statusFactory = LoadFactoryPreset(*image, family, slot, folder);
    // Factory files need a minimum length, not an exact one: kStateRecord28Size + 1 is refused by
    // the 28-channel preset reader above but must load here.
    const std::size_t need = family == MixerFamily::Family16 ? kStateRecord16Size : kStateRecord28Size;
    QZ_FUZZ_CHECK((statusFactory == PresetFileStatus::Ok) == (file.size() >= need));
    const auto s = static_cast<std::size_t>(slot);
    // A refused file must leave this slot's records of both families alone, not just those of the
    // family asked for.
    if (statusFactory != PresetFileStatus::Ok) {
        QZ_FUZZ_CHECK(SameBytes(image->DeviceState16[s], kept->DeviceState16[s]));
        QZ_FUZZ_CHECK(SameBytes(image->DeviceState28[s], kept->DeviceState28[s]));
        QZ_FUZZ_CHECK(SameNames(*image, *kept));
    } else if (family == MixerFamily::Family16) {
        QZ_FUZZ_CHECK(RecordIsFileStart(image->DeviceState16[s], file));
    } else {
        QZ_FUZZ_CHECK(RecordIsFileStart(image->DeviceState28[s], file));
    }
    return 0;
}
