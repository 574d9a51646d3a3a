// The output pages only paint what another client changed in the output equalisers: with the
// main and aux pages shown, each frame leaves the record exactly as it leaves it with no page at
// all, also where the record holds values beyond the pages' controls (a frequency of 0 Hz, a
// type, Q or gain code past its list).

#include "link/ReceiveDispatch.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "shell/AppContext.h"
#include "state/RecordField.h"
#include "support/LoopbackSim.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

namespace {

constexpr int kAux = 1;

// Bytes no control of the pages can show: every main and aux band and filter of aux kAux.
template <typename Record>
void BeyondTheControls(Record& r)
{
    for (int b = 0; b < 8; ++b) {
        r.MainEqType[b] = 5;
        r.MainEqFreqHi[b] = 0;
        r.MainEqFreqLo[b] = static_cast<uint8_t>(b == 3 ? 10 : 0);
        r.MainEqQ[b] = 250;
        r.MainEqGain[b] = static_cast<uint8_t>(b == 2 ? 0x80 | 60 : 60);
    }
    for (int b = 0; b < 3; ++b) {
        r.AuxEqType(kAux, b) = 7;
        r.AuxEqFreqHi(kAux, b) = 0x4E;
        r.AuxEqFreqLo(kAux, b) = 0x30; // 20016 Hz
        r.AuxEqQ(kAux, b) = 200;
        r.AuxEqGain(kAux, b) = 49;
    }
    r.MainHPType = 9;
    r.MainHPFreqHi = 0;
    r.MainHPFreqLo = 5;
    r.AuxLPType[kAux] = 8;
    r.AuxLPFreqHi[kAux] = 0xFF;
    r.AuxLPFreqLo[kAux] = 0xFF;
}

struct Console {
    explicit Console(int family, bool pages)
    {
        ctx.Image.SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        ctx.Image.SelectedDevice = 0;
        BeyondTheControls(ctx.Image.DeviceState16[0]);
        BeyondTheControls(ctx.Image.DeviceState28[0]);
        if (!pages)
            return;
        master = std::make_unique<qz::outputs::FrmMaster>(ctx.Outputs);
        aux = std::make_unique<qz::outputs::FrmAux>(ctx.Outputs);
        ctx.Screens.FrmMaster = master.get();
        ctx.Screens.FrmAux = aux.get();
        ctx.Shell.MasterShown[0] = true;
        ctx.Shell.AuxShown[0] = true;
        ctx.Connect.SelectedAux[0] = kAux;
        master->Form_Load();
        aux->Form_Load();
        master->InitFrmMaster();
        aux->InitFrmAux();
    }
    ~Console() { ctx.Screens = {}; }

    std::vector<uint8_t> Record(int family)
    {
        const std::span<const uint8_t> bytes = family == 1 ? std::span<const uint8_t>(qz::RecordBytes(ctx.Image.DeviceState28[0]))
                                                           : std::span<const uint8_t>(qz::RecordBytes(ctx.Image.DeviceState16[0]));
        return {bytes.begin(), bytes.end()};
    }

    qz::AppContext ctx;
    std::unique_ptr<qz::outputs::FrmMaster> master;
    std::unique_ptr<qz::outputs::FrmAux> aux;
};

TEST(ReceivedOutputEqRecord, ShownPagesKeepTheBytesAsReceived)
{
    const std::vector<std::vector<uint8_t>> frames = {
        testsupport::Frame(2, 8, {1, 0, 0}),                    // main EQ on: band 0 shown
        testsupport::Frame(2, 8, {2, kAux, 1}),                 // aux EQ off
        testsupport::Frame(2, 9, {1, 0}),                       // main EQ flat: every band shown
        testsupport::Frame(2, 10, {1, 0, 3, 0, 30, 0, 10, 7}),  // main band 4 at 10 Hz
        testsupport::Frame(2, 10, {1, 0, 6, 4, 52, 0x4F, 0, 220}), // codes past the lists, 20224 Hz
        testsupport::Frame(2, 10, {2, kAux, 1, 1, 20, 0, 0, 5}), // aux band 2 at 0 Hz
        testsupport::Frame(2, 36, {1, 0, 0, 2, 0, 12}),         // main high-pass at 12 Hz
        testsupport::Frame(2, 36, {2, kAux, 1, 3, 0x61, 0xA8}), // aux low-pass at 25000 Hz
        testsupport::Frame(2, 11, {0, 0, 1}),                   // main graphic EQ bypassed
        testsupport::Frame(2, 13, {1, kAux, 4, 40}),            // aux graphic EQ band
    };
    for (int family : {0, 1}) {
        for (const std::vector<uint8_t>& frame : frames) {
            SCOPED_TRACE(testing::Message() << "family " << family << " code " << int(frame[3]) << " target "
                                            << int(frame[4]) << " band " << int(frame[6]));
            Console bare(family, false);
            Console shown(family, true);
            ASSERT_EQ(shown.Record(family), bare.Record(family)) << "the fill changed the record";
            qz::RC_CommandHandler(bare.ctx.Link, 0, frame);
            qz::RC_CommandHandler(shown.ctx.Link, 0, frame);
            const std::vector<uint8_t> expected = bare.Record(family);
            const std::vector<uint8_t> actual = shown.Record(family);
            for (std::size_t k = 0; k < expected.size(); ++k)
                EXPECT_EQ(actual[k], expected[k]) << "record offset " << k;
        }
    }
}

} // namespace
