// The handles of both output screens as painted: a band's mark stands on the curve at its
// frequency and gain, and a mouse drag to the point of another code and back gives each code.
#include "FakeOutputHost.h"
#include "platform/ui/GraphHandle.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/outputs/ResponseGraphView.h"
#include "support/GraphMarks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>

using namespace qz::outputs;
using qz::test::BandCase;
using qz::test::kFlatCode;
using qz::test::kSharpQCode;

namespace {

constexpr int kAux = 1;

// Codes 0, 12, 24, 36, 48 across the bands of each bus.
constexpr BandCase kMainCases[] = {{0, 0, 100}, {12, 2, 400}, {24, 3, 1000}, {36, 5, 2500}, {48, 7, 8000}};
constexpr BandCase kAuxCases[] = {{0, 0, 100}, {12, 1, 400}, {24, 2, 1000}, {36, 0, 2500}, {48, 2, 8000}};

// Every band a flat peak of Q 3 away from the tested frequencies; the record's zeros give peaks,
// the EQ on and both filters bypassed; the graphic EQ is not viewed: the curve is the tested
// band alone.
template <typename Record>
void FlatBus(Record& r)
{
    for (size_t b = 0; b < 8; ++b) {
        r.MainEqGain[b] = kFlatCode;
        r.MainEqQ[b] = kSharpQCode;
        r.MainEqFreqLo[b] = 200;
    }
    for (size_t b = 0; b < 3; ++b) {
        r.AuxEqGain(kAux, b) = kFlatCode;
        r.AuxEqQ(kAux, b) = kSharpQCode;
        r.AuxEqFreqLo(kAux, b) = 200;
    }
}

template <typename Record>
void SetBand(Record& r, bool main, const BandCase& c, int code)
{
    const auto b = static_cast<size_t>(c.band);
    (main ? r.MainEqGain[b] : r.AuxEqGain(kAux, b)) = static_cast<uint8_t>(code);
    (main ? r.MainEqFreqHi[b] : r.AuxEqFreqHi(kAux, b)) = static_cast<uint8_t>(c.hz >> 8);
    (main ? r.MainEqFreqLo[b] : r.AuxEqFreqLo(kAux, b)) = static_cast<uint8_t>(c.hz & 0xFF);
}

template <typename Record>
int StoredBand(Record& r, bool main, int band, bool frequency)
{
    const auto b = static_cast<size_t>(band);
    if (frequency)
        return (main ? r.MainEqFreqHi[b] : r.AuxEqFreqHi(kAux, b)) * 256 + (main ? r.MainEqFreqLo[b] : r.AuxEqFreqLo(kAux, b));
    return main ? r.MainEqGain[b] : r.AuxEqGain(kAux, b);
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
        qz::test::OnSlot0Record(*host.image, family, [](auto& r) { FlatBus(r); });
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
        qz::test::OnSlot0Record(*host.image, family, [&](auto& r) { SetBand(r, main, c, code); });
        screen->ShowReceivedBand(c.band);
    }

    int Stored(int band, bool frequency)
    {
        return qz::test::OnSlot0Record(*host.image, family,
                                       [&](auto& r) { return StoredBand(r, main, band, frequency); });
    }

    QColor CurveColour() const { return main ? QColor(255, 0, 0) : QColor(255, 255, 0); }

    std::optional<qz::test::MarkOnCurve> Measure(int band, int code)
    {
        return qz::test::PaintedMarkOnCurve(screen->Picture1(), screen->Label5(band), CurveColour(),
                                            qz::test::BendOf(code));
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
        qz::test::ExpectMarkOnCurve(Measure(c.band, c.code));
        Show(c, kFlatCode);
    }
}

TEST_P(HandleMarkTest, DragToTheMarkOfAnotherCodeAndBackGivesEachCode)
{
    const BandCase c = main ? kMainCases[1] : kAuxCases[1];
    const qz::test::DraggedBand band{[&](int code) { Show(c, code); },
                                     [&] { return screen->Picture1(); },
                                     [&] { return screen->Label5(c.band); },
                                     CurveColour(),
                                     [&] { return Stored(c.band, false); },
                                     [&] { return Stored(c.band, true); }};
    for (const int to : {0, 12, 24, 36, 48}) {
        SCOPED_TRACE(testing::Message() << "to code " << to);
        qz::test::ExpectDragThereAndBack(band, c.code, to);
    }
}

INSTANTIATE_TEST_SUITE_P(BothScreensBothFamilies, HandleMarkTest,
                         testing::Combine(testing::Values(0, 1), testing::Bool()));
