// Another client's fader or pan reaches a shown strip: the record keeps the received value and
// the strip shows it, whatever position the strip showed before.

#include "ShownScreens.h"

#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"

#include <gtest/gtest.h>

namespace {

// The value selects both the record byte in Byte and the handler in Receive, so a new enumerator
// needs a branch in each.
enum class Element { Fader, Pan, AuxSend, EfxSend };

// One run of the test. The view goes into SelectedBus and decides what the strips show, while bus
// is read only for the two send elements and stays 0 for faders and pans.
struct StripCase {
    const char* name;
    int family;
    int view;
    Element element;
    int bus;
    bool linkPair1;  // channels 2 and 3 linked; the sender sends both members' frames
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StripCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class ReceivedStripShowTest : public testing::TestWithParam<StripCase> {
protected:
    template <typename Record>
    static uint8_t& Byte(Record& r, Element element, int bus, int ch)
    {
        switch (element) {
        case Element::Fader: return r.InFader[static_cast<std::size_t>(ch)];
        case Element::Pan: return r.InPan[static_cast<std::size_t>(ch)];
        case Element::AuxSend: return r.AuxSend(bus, ch);
        case Element::EfxSend: return r.EfxSend(bus, ch);
        }
        // Reached only by a value outside the enumerators; the function has to return some
        // reference.
        return r.InFader[0];
    }
    uint8_t& Stored(int ch)
    {
        const StripCase& c = GetParam();
        return c.family == 1 ? Byte(ctx.Image.DeviceState28[0], c.element, c.bus, ch)
                             : Byte(ctx.Image.DeviceState16[0], c.element, c.bus, ch);
    }
    // The casts give both branches one common type, which the conditional operator needs. The
    // screen pointer is dereferenced, so Build has to run first.
    qz::strips::InputStripScreen& Strips()
    {
        return GetParam().family == 1 ? static_cast<qz::strips::InputStripScreen&>(*ctx.Screens.FrmInputMix28)
                                      : static_cast<qz::strips::InputStripScreen&>(*ctx.Screens.FrmInputMix);
    }
    void Receive(int ch, int value)
    {
        const StripCase& c = GetParam();
        switch (c.element) {
        case Element::Fader: ctx.Received.RC_LevelInFader(ch, value); break;
        case Element::Pan: ctx.Received.RC_LevelInPan(ch, value); break;
        case Element::AuxSend: ctx.Received.RC_LevelInAuxSend(ch, value, c.bus); break;
        case Element::EfxSend: ctx.Received.RC_LevelInEfxSend(ch, value, c.bus); break;
        }
    }

    qz::AppContext ctx;
    synctest::ShownScreens screens{ctx};
};

TEST_P(ReceivedStripShowTest, TheRecordKeepsTheReceivedValueAndTheStripShowsIt)
{
    const StripCase& c = GetParam();
    ctx.Connect.SelectedBus[0] = static_cast<int16_t>(c.view);
    const std::vector<int> channels = c.linkPair1 ? std::vector<int>{2, 3} : std::vector<int>{2};
    // The start value differs from the 50 sent later, so a handler that stores or repaints nothing
    // fails the checks.
    for (int ch : channels)
        Stored(ch) = 20;
    // A link is held twice, in the record's mask and in the strips' own table, and both are set
    // before the screens are built. Pair 1 is bit 1, hence 0x02, and covers channels 2 and 3.
    if (c.linkPair1) {
        if (c.family == 1) {
            ctx.Image.DeviceState28[0].InLinkMask[0] |= 0x02;
            ctx.Strips.PairLinked28[0][1] = 1;
        } else {
            ctx.Image.DeviceState16[0].InLinkMask |= 0x02;
            ctx.Strips.PairLinked16[0][1] = 1;
        }
    }
    screens.Build(c.family);
    screens.RefillAll();

    for (int ch : channels)
        Receive(ch, 50);

    // Checking starts after both members have received, so the second frame of a linked pair would
    // be caught disturbing the first. Pan is compared directly, but a slider runs the other way:
    // value 50 sits at FaderRange() minus 50.
    for (int ch : channels) {
        EXPECT_EQ(Stored(ch), 50) << c.name << " channel " << ch;
        const qz::strips::StripLook& look = Strips().Console().Look(ch);
        if (c.element == Element::Pan)
            EXPECT_EQ(look.panPosition, 50) << c.name << " channel " << ch;
        else
            EXPECT_EQ(look.sliderPosition, Strips().FaderRange() - 50) << c.name << " channel " << ch;
    }
    screens.ExpectEveryScreenAsItsFill(c.name);
}

// View and bus have to agree, as view 2 with aux bus 1 does, because the slider is checked against
// the value sent to that bus. The names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Strips, ReceivedStripShowTest,
    testing::Values(StripCase{"fader16", 0, 0, Element::Fader, 0, false},
                    StripCase{"pan16", 0, 0, Element::Pan, 0, false},
                    StripCase{"linkedFaders16", 0, 0, Element::Fader, 0, true},
                    StripCase{"linkedPans16", 0, 0, Element::Pan, 0, true},
                    StripCase{"auxSend16", 0, 2, Element::AuxSend, 1, false},
                    StripCase{"efxSend16", 0, 5, Element::EfxSend, 0, false},
                    StripCase{"fader28", 1, 0, Element::Fader, 0, false},
                    StripCase{"pan28", 1, 0, Element::Pan, 0, false},
                    StripCase{"auxSend28", 1, 2, Element::AuxSend, 1, false},
                    StripCase{"linkedAuxSends28", 1, 2, Element::AuxSend, 1, true}),
    [](const testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

}  // namespace
