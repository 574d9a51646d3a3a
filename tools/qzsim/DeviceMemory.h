#pragma once
// The simulated mixer's parameter memory: the image of its family (setup block 0..255, mix
// block from 256; 2048 bytes for the 16-channel family, 3360 for the 28-channel family),
// followed by five preset areas. Preset area n starts at AreaSize() x (n + 1) and holds the mix
// block in device order, so area byte k is a copy of device address 256 + k.

#include "qzsim/AddressMap.h"
#include "qzsim/SimTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qzsim {

class DeviceMemory {
public:
    static constexpr int kPresetCount = 5;
    static constexpr int kMixStart = 256;

    explicit DeviceMemory(const SimConfig& config);

    int Family() const { return family_; }
    int ImageSize() const { return family_ == 28 ? 3360 : 2048; }
    int AreaSize() const { return family_ == 28 ? 4096 : 2048; }
    int TotalSize() const { return AreaSize() * (kPresetCount + 1); }

    // Bytes outside the memory read as 0.
    std::vector<uint8_t> Read(int address, int count) const;
    // Writes nothing and returns false when any byte would fall outside the memory.
    bool Write(int address, const uint8_t* data, size_t count);
    uint8_t At(int address) const;
    // One byte; nothing outside the memory.
    void WriteByte(int address, uint8_t value);
    // Sets (value 1) or clears (any other value) one bit of a mask, or with width 0 replaces the
    // byte; the parameter commands of every area use it.
    void ApplyMask(const MaskTarget& target, int value);

    // The setup block's fields that the identify answer and the announcement report.
    std::array<uint8_t, 16> Name() const;
    uint8_t ModelCode() const;
    int PresetNumberAddress() const { return family_ == 28 ? 222 : 218; }

    void ApplyLevel(int sub, int value, int index, int second);
    void ApplySwitch(int sub, int value, int index, int second);
    void ApplyListen(int sub, int value, int index, int second);

    // Fills the mix block with the factory state: the one given to SetFactoryMix, else the
    // simulator's own.
    void LoadFactoryMix();
    void SetFactoryMix(std::vector<uint8_t> mix) { factoryMix_ = std::move(mix); }
    // Copies the mix block into preset area n; false for n outside 0..4.
    bool StorePreset(int n);
    // Copies preset area n into the mix block; false when n is outside 0..4 or never stored.
    bool RecallPreset(int n);

private:
    int mixSize() const { return ImageSize() - kMixStart; }

    int family_;
    std::vector<uint8_t> bytes_;
    std::array<bool, kPresetCount> presetStored_{};
    std::vector<uint8_t> factoryMix_;
};

}  // namespace qzsim
