// The handles of both output screens as painted: a band's mark stands on the curve at its
// frequency and gain, and a mouse drag to the point of another code and back gives each code.
#include "FakeOutputHost.h"
#include "platform/ui/GraphHandle.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/outputs/ResponseGraphView.h"
#include "support/GraphMarks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <span>

using namespace qz::outputs;
using qz::test::Bend;

namespace {

constexpr int kFlat = 24;
constexpr int kSharpQ = 27; // Q 3.0: the curve's peak stands clear at the band's frequency
constexpr int kAux = 1;

struct BandCase {
    int code;
    int band;
    int hz;
};
// Codes 0, 12, 24, 36, 48 across the bands of each bus.
constexpr BandCase kMainCases[] = {{0, 0, 100}, {12, 2, 400}, {24, 3, 1000}, {36, 5, 2500}, {48, 7, 8000}};
constexpr BandCase kAuxCases[] = {{0, 0, 100}, {12, 1, 400}, {24, 2, 1000}, {36, 0, 2500}, {48, 2, 8000}};

Bend BendOf(int code) { return code > kFlat ? Bend::Up : code < kFlat ? Bend::Down : Bend::Flat; }

// Calls f with the record of slot 0 of the family.
template <typename F>
auto OnRecord(qz::DeviceImage& image, int family, F f)
{
    if (family == 1)
        return f(image.DeviceState28[0]);
    return f(image.DeviceState16[0]);
}

// Every band a flat peak of Q 3 away from the tested frequencies, both filters bypassed, the
// graphic EQ not viewed: the curve is the tested band alone.
template <typename Record>
void FlatBus(Record& r)
{
    for (size_t b = 0; b < 8; ++b) {
        r.MainEqType[b] = 0;
        r.MainEqGain[b] = kFlat;
        r.MainEqQ[b] = kSharpQ;
        r.MainEqFreqHi[b] = 0;
        r.MainEqFreqLo[b] = 200;
    }
    for (size_t b = 0; b < 3; ++b) {
        r.AuxEqType(kAux, b) = 0;
        r.AuxEqGain(kAux, b) = kFlat;
        r.AuxEqQ(kAux, b) = kSharpQ;
        r.AuxEqFreqHi(kAux, b) = 0;
        r.AuxEqFreqLo(kAux, b) = 200;
    }
}

template <typename Record>
void SetBand(Record& r, bool main, const BandCase& c, int code)
{
    const auto b = static_cast<size_t>(c.band);
    if (main) {
        r.MainEqGain[b] = static_cast<uint8_t>(code);
        r.MainEqFreqHi[b] = static_cast<uint8_t>(c.hz >> 8);
        r.MainEqFreqLo[b] = static_cast<uint8_t>(c.hz & 0xFF);
    } else {
        r.AuxEqGain(kAux, b) = static_cast<uint8_t>(code);
        r.AuxEqFreqHi(kAux, b) = static_cast<uint8_t>(c.hz >> 8);
        r.AuxEqFreqLo(kAux, b) = static_cast<uint8_t>(c.hz & 0xFF);
    }
}

template <typename Record>
int StoredBand(const Record& r, bool main, int band, bool frequency)
{
    const auto b = static_cast<size_t>(band);
    if (main)
        return frequency ? r.MainEqFreqHi[b] * 256 + r.MainEqFreqLo[b] : r.MainEqGain[b];
    return frequency ? r.AuxEqFreqHi(kAux, b) * 256 + r.AuxEqFreqLo(kAux, b) : r.AuxEqGain(kAux, b);
}

class HandleMarkTest : public testing::TestWithParam<std::tuple<int, bool>> {
protected:
    void SetUp() override
    {
        family = std::get<0>(GetParam());
        main = std::get<1>(GetParam());
        host.image->SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        host.selectedAux[0] = kAux;
        host.masterShown[0] = true;
        host.auxShown[0] = true;
        OnRecord(*host.image, family, [](auto& r) { FlatBus(r); });
        if (main) {
            auto master = std::make_unique<FrmMaster>(host);
            master->Form_Load();
            screen = std::move(master);
        } else {
            auto aux = std::make_unique<FrmAux>(host);
            aux->Form_Load();
            screen = std::move(aux);
        }
    }


    // The band at the code, as the screen shows a change of the record the mixer reports.
    void Show(const BandCase& c, int code)
    {
        OnRecord(*host.image, family, [&](auto& r) { SetBand(r, main, c, code); });
        screen->ShowReceivedBand(c.band);
    }

    int Stored(int band, bool frequency)
    {
        return OnRecord(*host.image, family, [&](auto& r) { return StoredBand(r, main, band, frequency); });
    }

    QColor CurveColour() const { return main ? QColor(255, 0, 0) : QColor(255, 255, 0); }

    std::optional<qz::test::MarkOnCurve> Measure(int band, int code)
    {
        return qz::test::PaintedMarkOnCurve(screen->Picture1(), screen->Label5(band), CurveColour(), BendOf(code));
    }

    FakeOutputHost host;
    int family = 0;
    bool main = true;
    std::unique_ptr<OutputBusScreen> screen;
};

} // namespace

TEST_P(HandleMarkTest, EachBandsMarkStandsOnTheCurveAtItsBand)
{
    for (const BandCase& c : main ? std::span(kMainCases) : std::span(kAuxCases)) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " band " << c.band);
        Show(c, c.code);
        const auto found = Measure(c.band, c.code);
        ASSERT_TRUE(found.has_value());
        EXPECT_LE(std::abs(found->mark.y() - found->curve.y()), 1.0) << found->mark.y() << " " << found->curve.y();
        EXPECT_LE(std::abs(found->mark.x() - found->curve.x()), 1.0) << found->mark.x() << " " << found->curve.x();
        Show(c, kFlat);
    }
}

TEST_P(HandleMarkTest, DragToTheMarkOfAnotherCodeAndBackGivesEachCode)
{
    const BandCase c = main ? kMainCases[1] : kAuxCases[1];
    for (const int to : {0, 12, 24, 36, 48}) {
        SCOPED_TRACE(testing::Message() << "to code " << to);
        // Where each code's mark is painted.
        Show(c, to);
        const auto target = Measure(c.band, to);
        Show(c, c.code);
        const auto origin = Measure(c.band, c.code);
        ASSERT_TRUE(target && origin);

        qz::test::DragHandleToRow(screen->Label5(c.band), target->mark.y());
        EXPECT_EQ(Stored(c.band, false), to);
        EXPECT_EQ(Stored(c.band, true), c.hz);
        qz::test::DragHandleToRow(screen->Label5(c.band), origin->mark.y());
        EXPECT_EQ(Stored(c.band, false), c.code);
        EXPECT_EQ(Stored(c.band, true), c.hz);
    }
}

INSTANTIATE_TEST_SUITE_P(BothScreensBothFamilies, HandleMarkTest,
                         testing::Combine(testing::Values(0, 1), testing::Bool()));
