// Forwarded messages through the filled handlers and their leaves: a datagram of any content is
// dispatched as the listener hands it on, into the real received-message handlers and the block
// apply of the application context, with no screen and with default or arbitrary records. Every
// command code is reached; a record value out of range must never index past a table, and the
// flags the handlers raise are back as they were.

#include "AppRig.h"
#include "ForwardedDatagram.h"

#include "link/CommandFrame.h"
#include "link/ReceiveDispatch.h"

namespace qz::fuzz {

// Input: the rig's bytes (slot, family, record mode, fill seed, view), then the datagram.
std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<std::vector<uint8_t>> seeds;
    auto seed = [&](uint8_t family, uint8_t arbitrary, std::vector<uint8_t> msg) {
        std::vector<uint8_t> s{2, family, arbitrary, 0x34, 0x12, 0x3F};
        s.insert(s.end(), msg.begin(), msg.end());
        seeds.push_back(s);
    };
    for (const ReceivedCommand& command : kReceivedCommands) {
        if (command.code == CmdMemWrite)
            continue;
        const auto code = static_cast<uint8_t>(command.code);
        seed(0, 0, Forwarded(3, code, {0, 1, 2, 3, 4, 5, 6, 7}));
        seed(1, 1, Forwarded(3, code, {1, 3, 0x7F, 0xFF, 2, 5, 9, 1, 0}));
    }
    std::vector<uint8_t> block{0x01, 0x00, 0x00, 0x20};
    block.resize(4 + 32, 0x55);
    seed(0, 1, Forwarded(3, CmdMemWrite, block));
    std::vector<uint8_t> setup{0x00, 0x00, 0x01, 0x00};
    setup.resize(4 + 256, 0x41);
    seed(1, 0, Forwarded(3, CmdMemWrite, setup));
    return seeds;
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    qz::fuzz::EnsureGuiApplication();
    ui::ScopedPromptAnswers answers([](const ui::PromptRecord&) { return ui::PromptAnswer::No; });
    qz::fuzz::FuzzInput input(data, size);
    auto ctx = qz::fuzz::MakeAppRig(input);
    const qz::fuzz::ExactBytes msg(input.Rest());

    const qz::fuzz::RigFlags before(*ctx);
    UDP_MsgReceived(ctx->Link, qz::fuzz::kRigMixerHost, msg.View());
    QZ_FUZZ_CHECK(qz::fuzz::RigFlags(*ctx) == before);
    return 0;
}
