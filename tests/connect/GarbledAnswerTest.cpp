// An answer that arrives without its end byte: a command whose answer only confirms it counts
// as done (the mixer has it), an identify does not.

#include "ConnectRig.h"

#include "link/connect/DeviceAnnounce.h"
#include "state/MemoryImage.h"
#include "state/RecordField.h"

#include <gtest/gtest.h>

using namespace qz;
using namespace qz::test;
using connect::ColStatus;
using ui::PromptAnswer;
using ui::ScopedPromptAnswers;

namespace {

// The address of the first simulator in a group.
const QString kHost = QStringLiteral("127.0.0.2");

int FrameCount(const qzsim::Simulator& sim, int code)
{
    return static_cast<int>(sim.FramesWithCode(code).size());
}

}  // namespace

// Connects in the direction that overwrites the mixer, with one answer damaged on the way, and
// expects the same end state as without the damage.
TEST(GarbledAnswer, WriteDirectionConnectWritesEveryBlockAppliesAndGoesOnLine)
{
    struct Case {
        int family;
        int garbledCode;  // its first answer comes without the end byte
        int blocks;
    };
    // Either the first block write, code 17, or the single command that follows the blocks, code
    // 22, gets the damaged answer. Family 16 needs 7 blocks and family 28 needs 13.
    const Case cases[] = {{16, 17, 7}, {28, 17, 13}, {16, 22, 7}, {28, 22, 13}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.family) + "/" + std::to_string(c.garbledCode);
        SimGroup sims({MixerConfig(c.family, {1, 2, 0})});
        ASSERT_TRUE(sims.started());
        // The 1 limits the fault to one answer, so the later ones arrive complete.
        sims[0].SetFault(c.garbledCode, {qzsim::FaultKind::NoEndByte, 1});
        ConnectRig rig;
        // 1 is the choice "GUI --> MIXER", so the program's mix is written and not read.
        rig.screens.direction = 1;
        ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
        // The program's own mix, unlike the mixer's.
        const std::span<uint8_t> own = c.family == 28 ? std::span<uint8_t>(RecordBytes(rig.image->DeviceState28[0]))
                                                      : std::span<uint8_t>(RecordBytes(rig.image->DeviceState16[0]));
        // The pattern runs 1 to 5 and never gives 0. Index 0 gives 1, the value expected further
        // down at address 256, where the mix starts.
        for (std::size_t k = 0; k < own.size(); ++k)
            own[k] = static_cast<uint8_t>(k % 5 + 1);

        // The Yes to the offer makes the handler run the whole connect before it returns, so the
        // results can be checked straight away.
        UDP_DeviceAnnounce(rig.ctx, kHost, AnnouncementOf(sims[0].Config()), true);

        // The exact count shows that the damaged answer neither ended the transfer early nor
        // caused a block to be sent again.
        EXPECT_EQ(FrameCount(sims[0], 17), c.blocks) << what;
        EXPECT_EQ(FrameCount(sims[0], 22), 1) << what;
        // The constants name the last address of the mix, so 1 is added to get an end that is not
        // included.
        const int end = c.family == 28 ? kMixBlockEnd28 + 1 : kMixBlockEnd16 + 1;
        const auto& buffer = rig.image->MemoryBuffer;
        EXPECT_EQ(sims[0].ReadMemory(256, end - 256), std::vector<uint8_t>(buffer.begin() + 256, buffer.begin() + end))
            << what;
        EXPECT_EQ(sims[0].MemoryAt(256), 1) << what;
        // The damage is still recorded on the link although the connect counts as done.
        EXPECT_TRUE(rig.link.GarbledReply) << what;
        EXPECT_EQ(rig.image->DeviceTable[0].Connected, -1) << what;
        EXPECT_EQ(rig.ctx.Grid.Cell(1, ColStatus), "On-line") << what;
        EXPECT_TRUE(rig.client.IsLinkOpen(0)) << what;
        EXPECT_TRUE(rig.screens.Called("InitFrmEditEFX/" + std::to_string(c.family == 28 ? 1 : 0))) << what;
        EXPECT_EQ(rig.ctx.Bus.LabelRemoteInfo, "On-line") << what;
        // The connect question only: nothing reports a failure.
        EXPECT_EQ(ui::PromptService::instance().history().size(), 1u) << what;
    }
}

// An identify has to bring data back, above all the client id, so a damaged answer to it cannot be
// taken as done. The connect must then stop before any further step and close the link again.
TEST(GarbledAnswer, GarbledIdentifyRefusesTheConnect)
{
    for (int family : {16, 28}) {
        SimGroup sims({MixerConfig(family, {1, 2, 0})});
        ASSERT_TRUE(sims.started());
        sims[0].SetFault(0, {qzsim::FaultKind::NoEndByte});
        ConnectRig rig;
        ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));

        UDP_DeviceAnnounce(rig.ctx, kHost, AnnouncementOf(sims[0].Config()), true);

        // No client id was taken over, so the question about the direction must not appear.
        EXPECT_EQ(rig.link.ClientId, kNoClientId) << family;
        EXPECT_FALSE(rig.screens.Called("FrmSycronize")) << family;
        EXPECT_EQ(rig.image->DeviceTable[0].Connected, 0) << family;
        EXPECT_EQ(rig.ctx.Grid.Cell(1, ColStatus), "Off-line") << family;
        EXPECT_FALSE(rig.client.IsLinkOpen(0)) << family;
        EXPECT_EQ(CountPrompts("Connection failed ..."), 1) << family;
        // Neither code 16 nor code 22 was sent, so the mixer's mix was neither touched nor
        // applied.
        EXPECT_EQ(FrameCount(sims[0], 16), 0) << family;
        EXPECT_EQ(FrameCount(sims[0], 22), 0) << family;
    }
}
