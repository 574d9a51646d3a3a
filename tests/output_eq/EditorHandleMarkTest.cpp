// The output EQ editors' band handles and graphic-EQ markers as painted, both buses and both
// families: a mark stands on the curve at its band's frequency and gain, and a mouse drag to
// the point of another code and back gives each code.

#include "EditorFixture.h"

#include "platform/ui/GraphHandle.h"
#include "state/ValueLaws.h"
#include "support/GraphMarks.h"

#include <cmath>
#include <optional>

using qz::test::Bend;

namespace {

constexpr int kFlat = 24;
constexpr int kSharpQ = 27; // Q 3.0: the curve's peak stands clear at the band's frequency
constexpr int kAux = 1;
const QColor kCurve(255, 255, 0);

struct BandCase {
    int code;
    int band;
    int hz;
};
// Parametric bands (the aux editor has three) and graphic-EQ bands (centres 100, 400, 1000,
// 2500 and 10000 Hz).
constexpr BandCase kMainPeq[] = {{0, 0, 100}, {12, 2, 400}, {24, 3, 1000}, {36, 5, 2500}, {48, 7, 8000}};
constexpr BandCase kAuxPeq[] = {{0, 0, 100}, {12, 1, 400}, {24, 2, 1000}, {36, 0, 2500}, {48, 2, 8000}};
constexpr BandCase kGeq[] = {{0, 7, 100}, {12, 13, 400}, {24, 17, 1000}, {36, 21, 2500}, {48, 27, 10000}};

Bend BendOf(int code) { return code > kFlat ? Bend::Up : code < kFlat ? Bend::Down : Bend::Flat; }

// Calls f with the record of slot 0 (the fixture's) of the family.
template <typename F>
auto OnRecord(qz::DeviceImage& image, int family, F f)
{
    if (family == 1)
        return f(image.DeviceState28[0]);
    return f(image.DeviceState16[0]);
}

} // namespace

class EditorHandleMarkTest : public SimEditorTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    void SetUp() override
    {
        StartMixer(std::get<0>(GetParam()));
        main = std::get<1>(GetParam());
        ctx.Connect.SelectedAux[kSlot] = kAux;
        OnRecord(ctx.Image, family_, [&](auto& r) {
            r.MainEqByp = 0;
            r.MainHPType = 0;
            r.MainLPType = 0;
            r.MainGeqByp = 0;
            r.AuxEqBypMask = 0;
            r.AuxHPType[kAux] = 0;
            r.AuxLPType[kAux] = 0;
            r.AuxGeqBypMask = 0;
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
            r.MainGeq.fill(kFlat);
            for (size_t b = 0; b < 31; ++b)
                r.AuxGeq(kAux, b) = kFlat;
        });
    }

    void TearDown() override { StopEditor(); }

    Bus BusShown() const { return main ? Bus::Main : Bus::Aux; }


    // A parametric band at the code, as the editor shows a change of the record the mixer
    // reports; a graphic-EQ band at the code, as a freshly opened editor shows it.
    void ShowPeq(const BandCase& c, int code)
    {
        OnRecord(ctx.Image, family_, [&](auto& r) {
            const auto b = static_cast<size_t>(c.band);
            const auto hi = static_cast<uint8_t>(c.hz >> 8);
            const auto lo = static_cast<uint8_t>(c.hz & 0xFF);
            if (main) {
                r.MainEqGain[b] = static_cast<uint8_t>(code);
                r.MainEqFreqHi[b] = hi;
                r.MainEqFreqLo[b] = lo;
            } else {
                r.AuxEqGain(kAux, b) = static_cast<uint8_t>(code);
                r.AuxEqFreqHi(kAux, b) = hi;
                r.AuxEqFreqLo(kAux, b) = lo;
            }
        });
        Open(BusShown());
        editor->ShowReceivedBand(c.band);
    }
    void ShowGeq(const BandCase& c, int code)
    {
        OnRecord(ctx.Image, family_, [&](auto& r) { GeqByte(r, c.band) = static_cast<uint8_t>(code); });
        Open(BusShown());
    }

    template <typename Record>
    uint8_t& GeqByte(Record& r, int band)
    {
        return main ? r.MainGeq[static_cast<size_t>(band)] : r.AuxGeq(kAux, static_cast<size_t>(band));
    }

    int PeqStored(int band, bool frequency)
    {
        return OnRecord(ctx.Image, family_, [&](auto& r) {
            const auto b = static_cast<size_t>(band);
            if (main)
                return frequency ? r.MainEqFreqHi[b] * 256 + r.MainEqFreqLo[b] : int(r.MainEqGain[b]);
            return frequency ? r.AuxEqFreqHi(kAux, b) * 256 + r.AuxEqFreqLo(kAux, b) : int(r.AuxEqGain(kAux, b));
        });
    }
    int GeqStored(int band)
    {
        return OnRecord(ctx.Image, family_, [&](auto& r) { return int(GeqByte(r, band)); });
    }

    std::optional<qz::test::MarkOnCurve> Measure(QWidget* handle, int code)
    {
        return qz::test::PaintedMarkOnCurve(editor->Picture1(), handle, kCurve, BendOf(code));
    }

    static void ExpectOnCurve(const std::optional<qz::test::MarkOnCurve>& found)
    {
        ASSERT_TRUE(found.has_value());
        EXPECT_LE(std::abs(found->mark.y() - found->curve.y()), 1.0) << found->mark.y() << " " << found->curve.y();
        EXPECT_LE(std::abs(found->mark.x() - found->curve.x()), 1.0) << found->mark.x() << " " << found->curve.x();
    }

    bool main = true;
};

TEST_P(EditorHandleMarkTest, EachMarkStandsOnTheCurveAtItsBand)
{
    for (const BandCase& c : main ? std::span(kMainPeq) : std::span(kAuxPeq)) {
        SCOPED_TRACE(testing::Message() << "band handle, code " << c.code << " band " << c.band);
        ShowPeq(c, c.code);
        ExpectOnCurve(Measure(editor->Label5(c.band), c.code));
        ShowPeq(c, kFlat);
    }
    for (const BandCase& c : kGeq) {
        SCOPED_TRACE(testing::Message() << "marker, code " << c.code << " band " << c.band);
        ASSERT_EQ(qz::kGeqFreq[static_cast<size_t>(c.band)], c.hz);
        ShowGeq(c, c.code);
        ExpectOnCurve(Measure(editor->Label5G(c.band), c.code));
        ShowGeq(c, kFlat);
    }
}

TEST_P(EditorHandleMarkTest, DragToTheMarkOfAnotherCodeAndBackGivesEachCode)
{
    const BandCase peq = main ? kMainPeq[1] : kAuxPeq[1];
    const BandCase geq = kGeq[3];
    for (const int to : {0, 12, 24, 36, 48}) {
        SCOPED_TRACE(testing::Message() << "to code " << to);
        ShowPeq(peq, to);
        const auto peqTarget = Measure(editor->Label5(peq.band), to);
        ShowGeq(geq, to);
        const auto geqTarget = Measure(editor->Label5G(geq.band), to);
        ShowPeq(peq, peq.code);
        ShowGeq(geq, geq.code);
        const auto peqOrigin = Measure(editor->Label5(peq.band), peq.code);
        const auto geqOrigin = Measure(editor->Label5G(geq.band), geq.code);
        ASSERT_TRUE(peqTarget && geqTarget && peqOrigin && geqOrigin);

        qz::test::DragHandleToRow(editor->Label5(peq.band), peqTarget->mark.y());
        EXPECT_EQ(PeqStored(peq.band, false), to);
        EXPECT_EQ(PeqStored(peq.band, true), peq.hz);
        qz::test::DragHandleToRow(editor->Label5(peq.band), peqOrigin->mark.y());
        EXPECT_EQ(PeqStored(peq.band, false), peq.code);
        EXPECT_EQ(PeqStored(peq.band, true), peq.hz);

        qz::test::DragHandleToRow(editor->Label5G(geq.band), geqTarget->mark.y());
        EXPECT_EQ(GeqStored(geq.band), to);
        qz::test::DragHandleToRow(editor->Label5G(geq.band), geqOrigin->mark.y());
        EXPECT_EQ(GeqStored(geq.band), geq.code);
    }
}

INSTANTIATE_TEST_SUITE_P(BothBusesBothFamilies, EditorHandleMarkTest,
                         testing::Combine(testing::Values(0, 1), testing::Bool()));
