// Forwarded messages from the listener: the filter and the dispatch pass a handler only frames
// that hold every byte it reads, and a memory block only when it lies inside the family's memory.
// Every handler here reads all the bytes its entry is promised, from an exact-size copy, so a
// promise the checks do not keep is a reported read past the end.

#include "ForwardedDatagram.h"
#include "FuzzSupport.h"

#include "link/CommandFrame.h"
#include "link/LinkContext.h"
#include "link/ReceiveDispatch.h"
#include "state/DeviceImage.h"

namespace {

constexpr const char* kMixerHost = "127.0.0.9";

std::size_t ReadAll(qz::Payload bytes, std::size_t count)
{
    QZ_FUZZ_CHECK(bytes.size() >= count);
    std::size_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += bytes[i];
    return sum;
}

}  // namespace

namespace qz::fuzz {

// Input: slot, family flag, client id, host flag, then the datagram.
std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<std::vector<uint8_t>> seeds;
    const std::vector<uint8_t> head{2, 0, 7, 1};
    auto seed = [&](uint8_t family, std::vector<uint8_t> msg) {
        std::vector<uint8_t> s = head;
        s[1] = family;
        s.insert(s.end(), msg.begin(), msg.end());
        seeds.push_back(s);
    };
    seed(0, Forwarded(3, 1, {0, 1, 2, 3, 0, 0, 0, 0}));
    seed(1, Forwarded(3, 40, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    seed(0, Forwarded(3, 40, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    std::vector<uint8_t> block{0x07, 0xF0, 0x00, 0x10};
    block.resize(4 + 16, 0x33);
    seed(0, Forwarded(3, 17, block));
    std::vector<uint8_t> edge{0x0D, 0x10, 0x00, 0x10};  // ends at 3360: only the 28-channel memory holds it
    edge.resize(4 + 16, 0x44);
    seed(1, Forwarded(3, 17, edge));
    seed(0, Forwarded(7, 2, {0, 0, 0, 0, 0, 0, 0, 0}));  // this client's own echo
    return seeds;
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    qz::fuzz::FuzzInput input(data, size);
    const int slot = input.Byte() % kSlotCount;
    const int family = input.Flag() ? 1 : 0;
    const uint8_t clientId = input.Byte();
    const bool fromMixer = input.Flag();
    const qz::fuzz::ExactBytes msg(input.Rest());

    auto image = std::make_unique<DeviceImage>();
    image->SelectedDevice = slot;
    image->SelectedFamily = family == 1 ? MixerFamily::Family28 : MixerFamily::Family16;
    image->DeviceTable[static_cast<std::size_t>(slot)].Host = kMixerHost;
    image->DeviceTable[static_cast<std::size_t>(slot)].Connected = -1;
    LinkContext link(nullptr, image.get());
    link.IsAltKeyDown = [] { return false; };
    link.ClientId = clientId;

    int handled = 0;
    for (const ReceivedCommand& command : kReceivedCommands) {
        if (command.code == CmdMemWrite)
            continue;  // the link's own block entry, which hands on to ApplyBlock
        const std::size_t need = command.code == CmdEfxModulation ? (family == 1 ? 17u : 16u) : kOrdinaryFrameLength;
        link.Handlers.Register(command.code, [&, code = command.code, need](Payload frame) {
            QZ_FUZZ_CHECK(link.SendingSuppressed);
            QZ_FUZZ_CHECK(frame[3] == code);
            ReadAll(frame, need);
            ++handled;
        });
    }
    const int memorySize = family == 1 ? kMemorySize28 : kMemorySize16;
    link.Handlers.ApplyBlock[static_cast<std::size_t>(family)] = [&](int start, int count, Payload message) {
        QZ_FUZZ_CHECK(start >= 0 && count > 0 && start + count <= memorySize);
        ReadAll(message, kMemoryBlockHeader + static_cast<std::size_t>(count) + 1);
        std::copy_n(message.begin() + kMemoryBlockHeader, count, image->MemoryBuffer.begin() + start);
        ++handled;
    };

    UDP_MsgReceived(link, fromMixer ? kMixerHost : "127.0.0.10", msg.View());
    QZ_FUZZ_CHECK(!link.SendingSuppressed);
    QZ_FUZZ_CHECK(fromMixer || handled == 0);

    // The dispatch alone, on the same bytes taken as the frame itself.
    RC_CommandHandler(link, slot, msg.View());
    QZ_FUZZ_CHECK(!link.SendingSuppressed);
    return 0;
}
