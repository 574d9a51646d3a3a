/*
 * Holds the mixer's state as one flat byte array, the live image first and the preset areas behind
 * it. The constructor fills the setup block and then calls LoadFactoryMix, which can be repeated
 * later. The Apply methods ask the address map where a command's value belongs and change that
 * byte or mask bit, while presets are plain copies between the mix block and an area. Whether a
 * preset can be recalled is kept outside the bytes, in presetStored_.
 */
#include "qzsim/DeviceMemory.h"

#include <QHostAddress>
#include <algorithm>
#include <cstring>

namespace qzsim {
namespace {

// Writes exactly `width` bytes: longer text is cut, shorter text is padded with spaces, and no
// terminator is added. "CH1" in a field of 8 becomes three characters and five spaces. The caller
// has to make sure the field lies inside `bytes`.
void PutText(std::vector<uint8_t>& bytes, int address, int width, const QByteArray& text)
{
    for (int i = 0; i < width; ++i) {
        bytes[static_cast<size_t>(address + i)] =
            i < text.size() ? static_cast<uint8_t>(text[i]) : uint8_t{' '};
    }
}

// Device addresses of the fields the factory state sets, per family ([0] 16, [1] 28).
struct FactoryLayout {
    int inName, channels;
    int inPan;
    int inFader;
    int eqGain, eqGainCount;      // input EQ gain and EQ Morph gain, both 0 dB
    int inSolo, maskWidth;        // solo masks: set bit = off
    int efxName, fxCount;
    int efxMaster, efxRtn, efxRtnPan;
    int efxSolo;
    int mainMaster, mainOut;
    int mainEqGain;
    int mainGeq;
    int auxName, auxCount;
    int auxMaster, auxOut;
    int auxEqGain;
    int auxGeq;
    int monFaderL, monFaderR;
    int dcaName, dcaFader, dcaSolo;
    int curPresetName;
};

// The values are matched to the fields by position alone, so a field added to or moved in
// FactoryLayout needs the same change in both tables.
constexpr FactoryLayout kLayout16{256, 16, 424, 408, 814, 128, 1207, 2, 1209, 4, 1242, 1247,
                                  1251, 1275, 1286, 1288, 1324, 1333, 1383, 4, 1418, 1423,
                                  1476, 1489, 1675, 1824, 1834, 1723, 1728, 1879};
constexpr FactoryLayout kLayout28{256, 32, 592, 560, 1372, 256, 2225, 4, 2229, 8, 2294, 2304,
                                  2312, 2374, 2385, 2387, 2423, 2432, 2482, 6, 2533, 2540,
                                  2619, 2638, 2916, 3172, 3190, 2988, 2993, 3243};

constexpr uint8_t kZeroDbFader = 131;
constexpr uint8_t kCentre = 30;
constexpr uint8_t kFlatGain = 24;

}  // namespace

// Any family other than 28 becomes 16. family_ has to be initialised before bytes_, because
// TotalSize reads it to size the array.
DeviceMemory::DeviceMemory(const SimConfig& config)
    : family_(config.family == 28 ? 28 : 16), bytes_(static_cast<size_t>(TotalSize()), 0)
{
    // Setup block.
    bytes_[1] = config.firmware[0];
    bytes_[2] = config.firmware[1];
    bytes_[3] = config.firmware[2];
    PutText(bytes_, 4, 16, config.name.toLatin1());
    const quint32 ip = QHostAddress(config.host).toIPv4Address();
    for (int i = 0; i < 4; ++i) {
        bytes_[static_cast<size_t>(29 + i)] = static_cast<uint8_t>(ip >> (24 - 8 * i));
    }
    const uint8_t mask[4] = {255, 255, 255, 0};
    std::memcpy(&bytes_[33], mask, 4);
    bytes_[207] = config.modelCode;
    LoadFactoryMix();
    // Empty preset areas still carry blank names.
    const int nameOffset = (family_ == 28 ? kLayout28 : kLayout16).curPresetName - kMixStart;
    // An area lacks the setup block, so the name's device address is reduced by kMixStart. In the
    // 16-channel family, preset 0 has its name at 2048 + 1879 - 256 = 3671.
    for (int n = 0; n < kPresetCount; ++n) {
        PutText(bytes_, AreaSize() * (n + 1) + nameOffset, 16, QByteArray());
    }
}

// Clears the mix block, then fills it from factoryMix_ or from the built-in layout. The setup
// block and the preset areas stay as they are. A mix given to SetFactoryMix takes effect at the
// next call, not when it is set.
void DeviceMemory::LoadFactoryMix()
{
    std::fill(bytes_.begin() + kMixStart, bytes_.begin() + ImageSize(), uint8_t{0});
    if (!factoryMix_.empty()) {
        // A mix that is too long is cut at the end of the image, so it cannot run into the bytes
        // behind it; one that is too short leaves the remaining bytes at zero.
        std::copy_n(factoryMix_.begin(), std::min<size_t>(factoryMix_.size(), static_cast<size_t>(mixSize())),
                    bytes_.begin() + kMixStart);
        return;
    }
    const FactoryLayout& l = family_ == 28 ? kLayout28 : kLayout16;
    const auto fill = [&](int address, int count, uint8_t value) {
        std::fill_n(bytes_.begin() + address, count, value);
    };
    for (int ch = 0; ch < l.channels; ++ch) {
        PutText(bytes_, l.inName + 8 * ch, 8, QByteArray("CH") + QByteArray::number(ch + 1));
    }
    fill(l.inPan, l.channels, kCentre);
    fill(l.inFader, l.channels, kZeroDbFader);
    fill(l.eqGain, l.eqGainCount, kFlatGain);
    fill(l.inSolo, l.maskWidth, 0xFF);
    for (int fx = 0; fx < l.fxCount; ++fx) {
        PutText(bytes_, l.efxName + 8 * fx, 8, QByteArray("FX") + QByteArray::number(fx + 1));
    }
    fill(l.efxMaster, l.fxCount, kZeroDbFader);
    fill(l.efxRtn, l.fxCount, kZeroDbFader);
    fill(l.efxRtnPan, l.fxCount, kCentre);
    // One set bit per effect, which means solo off: 4 effects give 0x0F and 8 give 0xFF.
    bytes_[static_cast<size_t>(l.efxSolo)] = static_cast<uint8_t>((1 << l.fxCount) - 1);
    bytes_[static_cast<size_t>(l.mainMaster)] = kZeroDbFader;
    fill(l.mainOut, 2, kZeroDbFader);
    fill(l.mainEqGain, 8, kFlatGain);
    fill(l.mainGeq, 31, kFlatGain);
    for (int aux = 0; aux < l.auxCount; ++aux) {
        PutText(bytes_, l.auxName + 8 * aux, 8, QByteArray("AUX") + QByteArray::number(aux + 1));
    }
    fill(l.auxMaster, l.auxCount, kZeroDbFader);
    fill(l.auxOut, l.auxCount, kZeroDbFader);
    // Three gains per aux bus, and below 31 graphic EQ bands per aux bus, each stored bus after
    // bus without gaps.
    fill(l.auxEqGain, 3 * l.auxCount, kFlatGain);
    fill(l.auxGeq, 31 * l.auxCount, kFlatGain);
    bytes_[static_cast<size_t>(l.monFaderL)] = kZeroDbFader;
    bytes_[static_cast<size_t>(l.monFaderR)] = kZeroDbFader;
    for (int dca = 0; dca < 4; ++dca) {
        PutText(bytes_, l.dcaName + 8 * dca, 8, QByteArray("DCA") + QByteArray::number(dca + 1));
    }
    fill(l.dcaFader, 4, kZeroDbFader);
    bytes_[static_cast<size_t>(l.dcaSolo)] = 0x0F;
    PutText(bytes_, l.curPresetName, 16, QByteArray("Default"));
}

// The result has `count` bytes wherever the range lies, and a negative count gives an empty one.
// Preset areas can be read too, since the limit is the total size and not the image.
std::vector<uint8_t> DeviceMemory::Read(int address, int count) const
{
    std::vector<uint8_t> out(static_cast<size_t>(std::max(count, 0)), 0);
    for (int i = 0; i < count; ++i) {
        const long a = static_cast<long>(address) + i;
        if (a >= 0 && a < TotalSize()) {
            out[static_cast<size_t>(i)] = bytes_[static_cast<size_t>(a)];
        }
    }
    return out;
}

// The sign is tested before the cast, as a negative address would turn into a huge unsigned one.
// With 12288 bytes in the 16-channel family, 2 bytes at 12286 fit and 3 are refused. Writing into
// a preset area does not mark that preset as stored.
bool DeviceMemory::Write(int address, const uint8_t* data, size_t count)
{
    if (address < 0 || static_cast<size_t>(address) + count > bytes_.size()) {
        return false;
    }
    std::copy_n(data, count, bytes_.begin() + address);
    return true;
}

uint8_t DeviceMemory::At(int address) const
{
    return address >= 0 && address < TotalSize() ? bytes_[static_cast<size_t>(address)] : 0;
}

void DeviceMemory::WriteByte(int address, uint8_t value)
{
    if (address >= 0 && address < TotalSize()) {
        bytes_[static_cast<size_t>(address)] = value;
    }
}

std::array<uint8_t, 16> DeviceMemory::Name() const
{
    std::array<uint8_t, 16> name{};
    std::copy_n(bytes_.begin() + 4, 16, name.begin());
    return name;
}

// Read from the memory and not from the configuration, so a write to address 207 changes what is
// reported.
uint8_t DeviceMemory::ModelCode() const { return bytes_[207]; }

void DeviceMemory::ApplyLevel(int sub, int value, int index, int second)
{
    // An unknown sub or index yields no target and leaves the memory unchanged. The address is
    // used without a range check here, so LevelTarget must return one inside the memory.
    if (const auto target = LevelTarget(family_, sub, index, second)) {
        bytes_[static_cast<size_t>(target->address)] = static_cast<uint8_t>(value);
    }
}

void DeviceMemory::ApplySwitch(int sub, int value, int index, int second)
{
    if (const auto target = SwitchTarget(family_, sub, index, second)) {
        ApplyMask(*target, value);
    }
}

void DeviceMemory::ApplyListen(int sub, int value, int index, int second)
{
    if (const auto target = ListenTarget(family_, sub, index, second)) {
        ApplyMask(*target, value);
    }
}

void DeviceMemory::ApplyMask(const MaskTarget& target, int value)
{
    if (target.width == 0) {
        WriteByte(target.address, static_cast<uint8_t>(value));
        return;
    }
    // Bit b of the big-endian mask lies in byte (width - 1 - b / 8), bit b % 8.
    const int byteIndex = target.width - 1 - target.bit / 8;
    if (byteIndex < 0 || target.address + byteIndex >= TotalSize()) {
        return;
    }
    // With width 2, bit 3 is 0x08 in the second byte and bit 10 is 0x04 in the first.
    uint8_t& byte = bytes_[static_cast<size_t>(target.address + byteIndex)];
    const auto bit = static_cast<uint8_t>(1u << (target.bit % 8));
    byte = value == 1 ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
}

// Copies only the mix block: 1792 bytes of a 2048-byte area, or 3104 of 4096. The current preset
// number lies in the setup block, so it is set separately and is not part of the stored copy.
bool DeviceMemory::StorePreset(int n)
{
    if (n < 0 || n >= kPresetCount) {
        return false;
    }
    std::copy_n(bytes_.begin() + kMixStart, mixSize(), bytes_.begin() + AreaSize() * (n + 1));
    presetStored_[static_cast<size_t>(n)] = true;
    bytes_[static_cast<size_t>(PresetNumberAddress())] = static_cast<uint8_t>(n);
    return true;
}

bool DeviceMemory::RecallPreset(int n)
{
    // An area that was never stored holds zeros and a blank name; the flag keeps these from
    // replacing the live mix.
    if (n < 0 || n >= kPresetCount || !presetStored_[static_cast<size_t>(n)]) {
        return false;
    }
    std::copy_n(bytes_.begin() + AreaSize() * (n + 1), mixSize(), bytes_.begin() + kMixStart);
    bytes_[static_cast<size_t>(PresetNumberAddress())] = static_cast<uint8_t>(n);
    return true;
}

}  // namespace qzsim
