// Memory blocks through the section refresh: ApplyBlock of the selected family (either) with any
// start, count and data, laid over default or arbitrary records of the application context with no screen.
// A block outside the family's memory or shorter than its count is dropped; whatever it holds,
// the refresh indexes nothing past a table and the flags it raises are back as they were.

#include "AppRig.h"

#include "link/CommandFrame.h"
#include "link/ReceivedHandlers.h"

namespace qz::fuzz {

// Input: the rig's bytes, start and count (little-endian words), then the block's data.
std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<std::vector<uint8_t>> seeds;
    auto seed = [&](uint8_t family, uint8_t arbitrary, uint16_t start, uint16_t count, uint8_t fill) {
        std::vector<uint8_t> s{3, family, arbitrary, 0x21, 0x43, 0x0F,
                               static_cast<uint8_t>(start), static_cast<uint8_t>(start >> 8),
                               static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)};
        s.resize(s.size() + count, fill);
        seeds.push_back(s);
    };
    seed(0, 0, 0, 256, 0x20);        // the setup block
    seed(0, 1, 256, 256, 0x7F);
    seed(0, 0, 1792, 256, 0xFF);     // the last block of the 16-channel memory
    seed(1, 0, 256, 256, 0x01);
    seed(1, 1, 3104, 256, 0x80);     // the last block of the 28-channel memory
    seed(1, 0, 1000, 37, 0x10);      // a window across sections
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
    const int family = ctx->Image.SelectedFamily == MixerFamily::Family28 ? 1 : 0;
    const int start = input.Word();
    const int count = input.Word();

    // The frame as the dispatch hands it on: header, then the data.
    std::vector<uint8_t> frame{kFrameStart, kFrameMarker, 2, static_cast<uint8_t>(CmdMemWrite),
                               static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start),
                               static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
    const auto rest = input.Rest();
    frame.insert(frame.end(), rest.begin(), rest.end());
    const qz::fuzz::ExactBytes message(frame);

    const qz::fuzz::RigFlags before(*ctx);
    ctx->BlockSync.ApplyBlock(family, start, count, message.View());
    QZ_FUZZ_CHECK(qz::fuzz::RigFlags(*ctx) == before);
    return 0;
}
