// The channel EQ graph's handles as painted, in both families: a band's mark stands on the
// curve at its frequency and gain, and a mouse drag to the point of another code and back
// gives each code.

#include "FakeEqHost.h"
#include "platform/ui/GraphHandle.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"
#include "screens/channel_eq/EqPage.h"
#include "screens/channel_eq/InputGraphPicture.h"
#include "support/GraphMarks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace qz;
using namespace qz::channel_eq;
using qz::test::BandCase;
using qz::test::kFlatCode;
using qz::test::kSharpQCode;

namespace {

constexpr int kAwayHz = 200;
constexpr BandCase kCases[] = {{0, 0, 100}, {12, 1, 400}, {24, 2, 1000}, {36, 3, 2500}, {48, 2, 8000}};

class EqHandleMarkTest : public testing::TestWithParam<int> {
protected:
    // Channel 0 of slot 0: four flat peaks of Q 3 away from the tested frequencies; the
    // record's zeros give peaks, the EQ on, EQ Morph and the high-pass off.
    void SetUp() override
    {
        family = GetParam();
        qz::test::OnSlot0Record(host.image, family, [](auto& r) {
            for (size_t b = 0; b < 4; ++b) {
                r.InEqGain(0, b) = kFlatCode;
                r.InEqQ(0, b) = kSharpQCode;
                r.InEqFreqLo(0, b) = kAwayHz;
            }
        });
        editor = std::make_unique<QWidget>();
        ui::UseDarkPanel(editor.get());
        ui::ResizeTwips(editor.get(), 13440, 4200);
        page = new EqPage(host, family, editor.get());
        page->LoadShownChannel(0);
    }

    // The band at the code, as the editor shows it after a change of the record.
    void Show(const BandCase& c, int code)
    {
        qz::test::OnSlot0Record(host.image, family, [&](auto& r) {
            const auto b = static_cast<size_t>(c.band);
            r.InEqGain(0, b) = static_cast<uint8_t>(code);
            r.InEqFreqHi(0, b) = static_cast<uint8_t>(c.hz >> 8);
            r.InEqFreqLo(0, b) = static_cast<uint8_t>(c.hz & 0xFF);
        });
        page->LoadShownChannel(0);
    }

    int StoredGain(int band)
    {
        return qz::test::OnSlot0Record(host.image, family, [&](auto& r) { return int(r.InEqGain(0, size_t(band))); });
    }
    int StoredHz(int band)
    {
        return qz::test::OnSlot0Record(host.image, family, [&](auto& r) {
            return r.InEqFreqHi(0, size_t(band)) * 256 + r.InEqFreqLo(0, size_t(band));
        });
    }

    std::optional<qz::test::MarkOnCurve> Measure(int band, int code)
    {
        return qz::test::PaintedMarkOnCurve(page->Picture(), page->Handle(band), QColor(255, 0, 0),
                                            qz::test::BendOf(code));
    }

    FakeEqHost host;
    int family = 0;
    std::unique_ptr<QWidget> editor;
    EqPage* page = nullptr;
};

} // namespace

TEST_P(EqHandleMarkTest, EachBandsMarkStandsOnTheCurveAtItsBand)
{
    for (const BandCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " band " << c.band);
        Show(c, c.code);
        qz::test::ExpectMarkOnCurve(Measure(c.band, c.code));
        Show(c, kFlatCode);
    }
}

TEST_P(EqHandleMarkTest, DragToTheMarkOfAnotherCodeAndBackGivesEachCode)
{
    const BandCase c = kCases[1];
    const qz::test::DraggedBand band{[&](int code) { Show(c, code); },
                                     [&] { return static_cast<QWidget*>(page->Picture()); },
                                     [&] { return static_cast<QWidget*>(page->Handle(c.band)); },
                                     QColor(255, 0, 0),
                                     [&] { return StoredGain(c.band); },
                                     [&] { return StoredHz(c.band); }};
    for (const int to : {0, 12, 24, 36, 48}) {
        SCOPED_TRACE(testing::Message() << "to code " << to);
        qz::test::ExpectDragThereAndBack(band, c.code, to);
    }
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, EqHandleMarkTest, testing::Values(0, 1));
