// Another client's effect types reach the effect-return strips: each return's type caption names
// what its own unit runs, in both families, with no effects editor open, and a pair linked by
// another client renames its second member's return after the copy.

#include "ForwardedSimFixture.h"
#include "screens/buses/FrmBusEfx.h"
#include "sync/SyncFixture.h"

#include <memory>
#include <string>

namespace {

class ReturnTypeFromOtherClientTest : public ForwardedSimTest {
protected:
    void Inject(const std::vector<uint8_t>& frame)
    {
        sim->InjectFrame(frame);
        const int expected = ++injected;
        ASSERT_TRUE(WaitForReceived(expected));
    }

    std::string Caption(int fx) const
    {
        return returns->Console().Look().strips.at(static_cast<size_t>(fx)).typeCaption;
    }

    std::unique_ptr<qz::buses::FrmBusEfx> returns;
    int injected = 0;
};

std::vector<uint8_t> Frame13(uint8_t code, std::array<uint8_t, 8> args)
{
    std::vector<uint8_t> frame{0xF0, 0x16, 0x02, code};
    frame.insert(frame.end(), args.begin(), args.end());
    frame.push_back(0xF7);
    return frame;
}

TEST_F(ReturnTypeFromOtherClientTest, EachReturnNamesTheTypeItsUnitRuns)
{
    const char* const modulation[] = {"Chorus",           "Flanger",           "Phaser",          "Tremolo",
                                      "Chorus + Tremolo", "Flanger + Tremolo", "Phaser + Tremolo"};
    const char* const room[] = {"Small Room", "Mid Room", "Large Room"};
    for (const int family : {0, 1}) {
        SCOPED_TRACE(family == 1 ? "28-channel family" : "16-channel family");
        injected = 0;
        Listen();
        StartMixer(family);
        returns = std::make_unique<qz::buses::FrmBusEfx>(ctx.Buses, family);
        (family == 1 ? ctx.Screens.FrmBusEfx28 : ctx.Screens.FrmBusEfx) = returns.get();
        returns->InitFrmBusEfx();

        for (int member = 0; member < (family == 1 ? 2 : 1); ++member) {
            // The 16-channel family names its modulation effect 2 where the 28-channel one names the member.
            const auto memberByte = static_cast<uint8_t>(family == 1 ? member : 2);
            const int fx = 4 * member;
            for (uint8_t type = 0; type < 7; ++type) {
                Inject(Frame13(37, {0, memberByte, type, 0, 0, 0, 0, 0}));
                EXPECT_EQ(Caption(fx + 2), modulation[type]) << "member " << member;
            }
            for (uint8_t type = 0; type < 3; ++type) {
                Inject(Frame13(41, {type, 2, 0, static_cast<uint8_t>(member), 0, 0, 0, 0}));
                EXPECT_EQ(Caption(fx + 3), room[type]) << "member " << member;
            }
            EXPECT_EQ(Caption(fx), "Reverb");
            EXPECT_EQ(Caption(fx + 1), "Delay");
        }
        if (family == 1) {
            // FX3 flanger, FX4 small room; the other client links both pairs: FX7 and FX8 follow.
            Inject(Frame13(37, {0, 0, 1, 0, 0, 0, 0, 0}));
            Inject(Frame13(41, {0, 2, 0, 0, 0, 0, 0, 0}));
            EXPECT_EQ(Caption(6), "Phaser + Tremolo");
            EXPECT_EQ(Caption(7), "Large Room");
            Inject(Frame13(21, {1, 2, 1, 0, 0, 0, 0, 0}));
            Inject(Frame13(21, {1, 3, 1, 0, 0, 0, 0, 0}));
            EXPECT_EQ(Caption(6), "Flanger");
            EXPECT_EQ(Caption(7), "Small Room");
        }
        EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());
        ctx.Screens = {};
        returns.reset();
        StopMixer();
        listener.reset();
    }
}

} // namespace
