// The output EQ editors' band handles and graphic-EQ markers as painted, both buses and both
// families: a mark stands on the curve at its band's frequency and gain, and a mouse drag to
// the point of another code and back gives each code.

#include "EditorFixture.h"

#include "platform/ui/GraphHandle.h"
#include "state/ValueLaws.h"
#include "support/GraphMarks.h"

#include <optional>
#include <span>

using qz::test::BandCase;
using qz::test::kFlatCode;
using qz::test::kSharpQCode;

namespace {

// Paints the editor and measures where a band's handle or marker stands against the drawn curve,
// then drags marks between codes and reads the record back. SetUp flattens everything else, so
// that the curve shows the tested band alone. The Show helpers write a band into the record and
// open a new editor on it, which destroys the previous one, so widgets are fetched again after
// each call. The cases run for both families and both buses.
constexpr int kAux = 1;
// The curve's colour, passed to the measurements along with the picture.
const QColor kCurve(255, 255, 0);

// Parametric bands (the aux editor has three) and graphic-EQ bands (centres 100, 400, 1000,
// 2500 and 10000 Hz).
constexpr BandCase kMainPeq[] = {{0, 0, 100}, {12, 2, 400}, {24, 3, 1000}, {36, 5, 2500}, {48, 7, 8000}};
// Each case is code, band and frequency. Codes 0 to 48 in steps of 12 are -12, -6, 0, +6 and +12
// dB; with three bands, the aux cases use some bands twice.
constexpr BandCase kAuxPeq[] = {{0, 0, 100}, {12, 1, 400}, {24, 2, 1000}, {36, 0, 2500}, {48, 2, 8000}};
// A marker can't change its frequency, so these must be the bands' own fixed centres.
constexpr BandCase kGeq[] = {{0, 7, 100}, {12, 13, 400}, {24, 17, 1000}, {36, 21, 2500}, {48, 27, 10000}};

} // namespace

// The parameter is the family, then the bus: true for main, false for the aux kAux.
class EditorHandleMarkTest : public SimEditorTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // Every parametric band a flat peak of Q 3 away from the tested frequencies, every
    // graphic-EQ band flat, both sections on and both filters bypassed: the curve is the
    // tested band alone.
    void SetUp() override
    {
        StartMixer(std::get<0>(GetParam()));
        // Must be set before the record is filled, because GeqByte chooses the bus by it.
        main = std::get<1>(GetParam());
        ctx.Connect.SelectedAux[kSlot] = kAux;
        // The two families have different record types, so the generic lambda is compiled for each
        // and run on the one in use.
        qz::test::OnSlot0Record(ctx.Image, family_, [&](auto& r) {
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
                r.MainEqGain[b] = kFlatCode;
                r.MainEqQ[b] = kSharpQCode;
                r.MainEqFreqHi[b] = 0;
                // High byte 0 and low byte 200 make 200 Hz, which none of the cases uses.
                r.MainEqFreqLo[b] = 200;
            }
            for (size_t b = 0; b < 3; ++b) {
                r.AuxEqType(kAux, b) = 0;
                r.AuxEqGain(kAux, b) = kFlatCode;
                r.AuxEqQ(kAux, b) = kSharpQCode;
                r.AuxEqFreqHi(kAux, b) = 0;
                r.AuxEqFreqLo(kAux, b) = 200;
            }
            for (size_t b = 0; b < 31; ++b)
                GeqByte(r, static_cast<int>(b)) = kFlatCode;
        });
    }

    // Done here and not in the tests, so that the editor and mixer are also stopped when an ASSERT
    // leaves a test early.
    void TearDown() override { StopEditor(); }

    Bus BusShown() const { return main ? Bus::Main : Bus::Aux; }

    // A parametric band at the code, as the editor shows a change of the record the mixer
    // reports; a graphic-EQ band at the code, as a freshly opened editor shows it.
    void ShowPeq(const BandCase& c, int code)
    {
        // The frequency is split into two bytes: 2500 is 9 * 256 + 196.
        qz::test::OnSlot0Record(ctx.Image, family_, [&](auto& r) {
            const auto b = static_cast<size_t>(c.band);
            (main ? r.MainEqGain[b] : r.AuxEqGain(kAux, b)) = static_cast<uint8_t>(code);
            (main ? r.MainEqFreqHi[b] : r.AuxEqFreqHi(kAux, b)) = static_cast<uint8_t>(c.hz >> 8);
            (main ? r.MainEqFreqLo[b] : r.AuxEqFreqLo(kAux, b)) = static_cast<uint8_t>(c.hz & 0xFF);
        });
        Open(BusShown());
        editor->ShowReceivedBand(c.band);
    }
    void ShowGeq(const BandCase& c, int code)
    {
        qz::test::OnSlot0Record(ctx.Image, family_, [&](auto& r) { GeqByte(r, c.band) = static_cast<uint8_t>(code); });
        Open(BusShown());
    }

    // Returns a reference into the record, so the same helper serves for writing and reading.
    template <typename Record>
    uint8_t& GeqByte(Record& r, int band)
    {
        return main ? r.MainGeq[static_cast<size_t>(band)] : r.AuxGeq(kAux, static_cast<size_t>(band));
    }

    int PeqStored(int band, bool frequency)
    {
        return qz::test::OnSlot0Record(ctx.Image, family_, [&](auto& r) {
            const auto b = static_cast<size_t>(band);
            if (frequency)
                return (main ? r.MainEqFreqHi[b] : r.AuxEqFreqHi(kAux, b)) * 256 +
                       (main ? r.MainEqFreqLo[b] : r.AuxEqFreqLo(kAux, b));
            // The conversion gives both return statements the type int, which the lambda's deduced
            // return type requires.
            return int(main ? r.MainEqGain[b] : r.AuxEqGain(kAux, b));
        });
    }
    int GeqStored(int band)
    {
        return qz::test::OnSlot0Record(ctx.Image, family_, [&](auto& r) { return int(GeqByte(r, band)); });
    }

    // Pass the code now on display, since the bend expected of the curve is derived from it.
    std::optional<qz::test::MarkOnCurve> Measure(QWidget* handle, int code)
    {
        return qz::test::PaintedMarkOnCurve(editor->Picture1(), handle, kCurve, qz::test::BendOf(code));
    }

    bool main = true;
};

TEST_P(EditorHandleMarkTest, EachMarkStandsOnTheCurveAtItsBand)
{
    for (const BandCase& c : main ? std::span(kMainPeq) : std::span(kAuxPeq)) {
        SCOPED_TRACE(testing::Message() << "band handle, code " << c.code << " band " << c.band);
        ShowPeq(c, c.code);
        qz::test::ExpectMarkOnCurve(Measure(editor->Label5(c.band), c.code));
        // Back to flat, or this band would still bend the curve when the next one is measured.
        ShowPeq(c, kFlatCode);
    }
    for (const BandCase& c : kGeq) {
        SCOPED_TRACE(testing::Message() << "marker, code " << c.code << " band " << c.band);
        // Stops the test if the case's frequency isn't the band's centre, as the marker would then
        // be looked for in the wrong place.
        ASSERT_EQ(qz::kGeqFreq[static_cast<size_t>(c.band)], c.hz);
        ShowGeq(c, c.code);
        qz::test::ExpectMarkOnCurve(Measure(editor->Label5G(c.band), c.code));
        ShowGeq(c, kFlatCode);
    }
}

TEST_P(EditorHandleMarkTest, DragToTheMarkOfAnotherCodeAndBackGivesEachCode)
{
    // The parametric band starts at code 12 (-6 dB, 400 Hz), the graphic one at code 36 (+6 dB,
    // 2500 Hz).
    const BandCase peq = main ? kMainPeq[1] : kAuxPeq[1];
    const BandCase geq = kGeq[3];
    // The widgets are passed as callbacks, not pointers, because showing a code replaces the
    // editor that owns them.
    const qz::test::DraggedBand peqBand{[&](int code) { ShowPeq(peq, code); },
                                        [&] { return editor->Picture1(); },
                                        [&] { return static_cast<QWidget*>(editor->Label5(peq.band)); },
                                        kCurve,
                                        [&] { return PeqStored(peq.band, false); },
                                        [&] { return PeqStored(peq.band, true); }};
    // The frequency callback returns a constant: a marker's drag changes the gain only.
    const qz::test::DraggedBand geqBand{[&](int code) { ShowGeq(geq, code); },
                                        [&] { return editor->Picture1(); },
                                        [&] { return static_cast<QWidget*>(editor->Label5G(geq.band)); },
                                        kCurve,
                                        [&] { return GeqStored(geq.band); },
                                        [&] { return geq.hz; }};
    // The targets include each band's own starting code, so a drag that ends where it began is
    // covered too.
    for (const int to : {0, 12, 24, 36, 48}) {
        SCOPED_TRACE(testing::Message() << "to code " << to);
        qz::test::ExpectDragThereAndBack(peqBand, peq.code, to);
        qz::test::ExpectDragThereAndBack(geqBand, geq.code, to);
    }
}

// Two families times two buses give four runs of each test.
INSTANTIATE_TEST_SUITE_P(BothBusesBothFamilies, EditorHandleMarkTest,
                         testing::Combine(testing::Values(0, 1), testing::Bool()));
