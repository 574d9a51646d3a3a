// Another client links an effect pair: the mixer holds the first member copied to the second,
// and so must the program's record, also when no effects editor exists to show the pair.

#include "link/ReceiveDispatch.h"
#include "qzsim/params/ParameterCommands.h"
#include "shell/AppContext.h"
#include "state/StatePacking.h"
#include "support/LoopbackSim.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> MixBlock(const qz::StateRecord28& record)
{
    qz::MemoryImage image{};
    qz::PackStateRecord28(record, image);
    return {image.begin() + qz::kSetupBlockSize, image.begin() + qz::kMixBlockEnd28 + 1};
}

TEST(ReceivedEffectPairLink, TheRecordTakesTheCopyTheMixerMakes)
{
    const std::vector<std::vector<uint8_t>> frames = {
        testsupport::Frame(2, 21, {1, 0, 1}), // FX1/FX5 linked
        testsupport::Frame(2, 21, {1, 1, 1}), // FX2/FX6
        testsupport::Frame(2, 21, {1, 2, 1}), // FX3/FX7
        testsupport::Frame(2, 21, {1, 3, 1}), // FX4/FX8
        testsupport::Frame(2, 21, {1, 2, 0}), // unlinked: nothing is copied
    };
    for (const std::vector<uint8_t>& frame : frames) {
        SCOPED_TRACE(testing::Message() << "pair " << int(frame[5]) << " state " << int(frame[6]));
        // Both start from one memory in which the two members of every pair differ.
        qzsim::DeviceMemory mixer(testsupport::SimAt("127.0.0.2", 28));
        std::vector<uint8_t> pattern(static_cast<size_t>(mixer.ImageSize() - 256));
        for (size_t i = 0; i < pattern.size(); ++i)
            pattern[i] = static_cast<uint8_t>((i * 7 + i / 29) % 32);
        mixer.Write(256, pattern.data(), pattern.size());
        qz::MemoryImage image{};
        const std::vector<uint8_t> memory = mixer.Read(0, mixer.ImageSize());
        std::copy(memory.begin(), memory.end(), image.begin());

        qz::AppContext ctx;
        ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
        ctx.Image.SelectedDevice = 0;
        qz::UnpackStateRecord28(image, true, ctx.Image.DeviceState28[0]);
        ASSERT_EQ(MixBlock(ctx.Image.DeviceState28[0]),
                  std::vector<uint8_t>(memory.begin() + qz::kSetupBlockSize, memory.end()));

        qzsim::ApplyParameterCommand(mixer, frame);
        qz::RC_CommandHandler(ctx.Link, 0, frame);

        const std::vector<uint8_t> after = mixer.Read(qz::kSetupBlockSize, mixer.ImageSize() - qz::kSetupBlockSize);
        EXPECT_EQ(MixBlock(ctx.Image.DeviceState28[0]), after);
    }
}

} // namespace
