/*
 * Stores and recalls presets on the selected mixer and keeps the local image in step. Both
 * functions check the preset and slot numbers, talk to the mixer, and update local data only after
 * the mixer has confirmed. The selected family decides which record layout, image read and unpack
 * routine is used.
 */
#include "setup/DevicePresets.h"

#include "link/LinkContext.h"
#include "link/MemoryTransfer.h"
#include "link/ScopedFlag.h"
#include "link/SendCommand.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/NameEdits.h"
#include "platform/ui/PromptService.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"
#include "state/StatePacking.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <cstddef>

namespace qz {

namespace {

constexpr int kPresetCount = 5;
constexpr int kPresetNameLength = 16;
constexpr uint8_t kPresetEmptyMark = 255;
// Index in the reply buffer of the byte that tells whether a recalled preset was empty.
constexpr std::size_t kReplyData = 4;

// The name's offset differs between the two record types, so the address is worked out from the
// type.
template <typename Record>
int CurPresetNameAddress()
{
    return kMixBlockStart + static_cast<int>(offsetof(Record, CurPresetName));
}

std::array<uint8_t, kPresetNameLength> PaddedName(const std::string& name)
{
    // Converting before cutting makes the limit count single-byte characters: "Café" is five bytes
    // in UTF-8 but four here, followed by twelve blanks.
    const std::string bytes = Utf8ToWindows1252(name);
    std::array<uint8_t, kPresetNameLength> padded{};
    padded.fill(' ');
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), kPresetNameLength), padded.begin());
    return padded;
}

// Store and recall name the preset in their first argument.
CommandArgs PresetArgs(int n)
{
    return {static_cast<uint8_t>(n), 0, 0, 0, 0, 0, 0, 0};
}

}  // namespace

bool StorePresetSlot(ConnectContext& ctx, int n, const std::string& name)
{
    DeviceImage& image = ctx.Image;
    const int slot = image.SelectedDevice;
    // The slot is validated before it serves as an index into the per-device arrays below.
    if (n < 0 || n >= kPresetCount || !IsValidSlot(slot))
        return false;
    const auto index = static_cast<std::size_t>(slot);
    const bool is28 = image.SelectedFamily == MixerFamily::Family28;
    const auto padded = PaddedName(name);

    const int address = is28 ? CurPresetNameAddress<StateRecord28>() : CurPresetNameAddress<StateRecord16>();
    // The store command carries only the preset number, so the name has to reach the mixer first.
    // If this write is not confirmed, nothing is stored.
    if (!Confirmed(SendNameWrite(ctx.Link, slot, {address, {padded.begin(), padded.end()}})))
        return false;
    if (!Confirmed(ExchangeCommand(ctx.Link, slot, CmdPresetStore, PresetArgs(n))))
        return false;

    // The mixer holds the preset under its name now; only then does the program name it so.
    if (is28) {
        image.DeviceState28[index].CurPresetName = padded;
        image.DeviceSetup28[index].PresetNumber = static_cast<uint8_t>(n);
    } else {
        image.DeviceState16[index].CurPresetName = padded;
        image.DeviceSetup16[index].PresetNumber = static_cast<uint8_t>(n);
    }
    PresetNameSet& names = image.PresetNames[index];
    // The list takes the name back from the padded field, so it shows what the mixer received, cut
    // to 16 characters, and not the text as typed.
    names.Stored[static_cast<std::size_t>(n)] = PresetNameFromField(padded);
    names.Current = names.Stored[static_cast<std::size_t>(n)];
    ShowPresetCaption(ctx, names.Stored[static_cast<std::size_t>(n)], n);
    return true;
}

RecallResult RecallPresetSlot(ConnectContext& ctx, int n)
{
    DeviceImage& image = ctx.Image;
    const int slot = image.SelectedDevice;
    if (n < 0 || n >= kPresetCount || !IsValidSlot(slot))
        return RecallResult::Failed;
    const auto index = static_cast<std::size_t>(slot);
    if (!Confirmed(ExchangeCommand(ctx.Link, slot, CmdPresetRecall, PresetArgs(n))))
        return RecallResult::Failed;
    // A confirmed recall may still have found nothing. Returning here, before the image is read,
    // leaves the local state and preset number as they were.
    if (ctx.Link.ReplyBuffer[kReplyData] == kPresetEmptyMark) {
        ui::PromptService::instance().tell(QStringLiteral("Preset empty"), QStringLiteral("Recall Program"),
                                           ui::PromptIcon::Critical);
        return RecallResult::Empty;
    }
    {
        // Synchronising stays paused while the image is read and unpacked. The block ends the
        // pause on the early returns too.
        const ScopedFlag syncPaused(ctx.Link.SyncPaused);
        if (image.SelectedFamily == MixerFamily::Family28) {
            // At this point the mixer has already accepted the recall, so Failed here does not
            // mean that it kept its former settings; the local state is just not unpacked.
            if (!ReadImage28(ctx.Link, slot))
                return RecallResult::Failed;
            UnpackState28(image, slot, ctx.Screens);
            // Set after the read has succeeded, so a failed read keeps the former number.
            image.DeviceSetup28[index].PresetNumber = static_cast<uint8_t>(n);
        } else {
            if (!ReadImage16(ctx.Link, slot))
                return RecallResult::Failed;
            UnpackState16(image, slot, ctx.Screens);
            image.DeviceSetup16[index].PresetNumber = static_cast<uint8_t>(n);
        }
    }
    // The caption takes the name from the local list for preset n, after unpacking.
    ShowPresetCaption(ctx, image.PresetNames[index].Stored[static_cast<std::size_t>(n)], n);
    return RecallResult::Recalled;
}

}  // namespace qz
