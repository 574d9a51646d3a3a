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

#include <cmath>
#include <memory>
#include <optional>

using namespace qz;
using namespace qz::channel_eq;
using qz::test::Bend;

namespace {

constexpr int kFlat = 24;
constexpr int kSharpQ = 27; // Q 3.0: the curve's peak stands clear at the band's frequency
constexpr int kAwayHz = 200;

struct BandCase {
    int code;
    int band;
    int hz;
};
constexpr BandCase kCases[] = {{0, 0, 100}, {12, 1, 400}, {24, 2, 1000}, {36, 3, 2500}, {48, 2, 8000}};

Bend BendOf(int code) { return code > kFlat ? Bend::Up : code < kFlat ? Bend::Down : Bend::Flat; }

// Calls f with the record of slot 0 of the family.
template <typename F>
auto OnRecord(qz::DeviceImage& image, int family, F f)
{
    if (family == 1)
        return f(image.DeviceState28[0]);
    return f(image.DeviceState16[0]);
}

class EqHandleMarkTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        family = GetParam();
        OnRecord(host.image, family, [](auto& r) {
            for (size_t b = 0; b < 4; ++b) {
                r.InEqType(0, b) = 0;
                r.InEqGain(0, b) = kFlat;
                r.InEqQ(0, b) = kSharpQ;
                r.InEqFreqHi(0, b) = kAwayHz >> 8;
                r.InEqFreqLo(0, b) = kAwayHz & 0xFF;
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
        OnRecord(host.image, family, [&](auto& r) {
            const auto b = static_cast<size_t>(c.band);
            r.InEqGain(0, b) = static_cast<uint8_t>(code);
            r.InEqFreqHi(0, b) = static_cast<uint8_t>(c.hz >> 8);
            r.InEqFreqLo(0, b) = static_cast<uint8_t>(c.hz & 0xFF);
        });
        page->LoadShownChannel(0);
    }

    int StoredGain(int band)
    {
        return OnRecord(host.image, family, [&](auto& r) { return int(r.InEqGain(0, static_cast<size_t>(band))); });
    }
    int StoredHz(int band)
    {
        return OnRecord(host.image, family, [&](auto& r) {
            const auto b = static_cast<size_t>(band);
            return r.InEqFreqHi(0, b) * 256 + r.InEqFreqLo(0, b);
        });
    }

    std::optional<qz::test::MarkOnCurve> Measure(int band, int code)
    {
        return qz::test::PaintedMarkOnCurve(page->Picture(), page->Handle(band), QColor(255, 0, 0), BendOf(code));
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
        const auto found = Measure(c.band, c.code);
        ASSERT_TRUE(found.has_value());
        EXPECT_LE(std::abs(found->mark.y() - found->curve.y()), 1.0) << found->mark.y() << " " << found->curve.y();
        EXPECT_LE(std::abs(found->mark.x() - found->curve.x()), 1.0) << found->mark.x() << " " << found->curve.x();
        Show(c, kFlat);
    }
}

TEST_P(EqHandleMarkTest, DragToTheMarkOfAnotherCodeAndBackGivesEachCode)
{
    const BandCase c = kCases[1];
    for (const int to : {0, 12, 24, 36, 48}) {
        SCOPED_TRACE(testing::Message() << "to code " << to);
        // Where each code's mark is painted.
        Show(c, to);
        const auto target = Measure(c.band, to);
        Show(c, c.code);
        const auto origin = Measure(c.band, c.code);
        ASSERT_TRUE(target && origin);

        qz::test::DragHandleToRow(page->Handle(c.band), target->mark.y());
        EXPECT_EQ(StoredGain(c.band), to);
        EXPECT_EQ(StoredHz(c.band), c.hz);
        qz::test::DragHandleToRow(page->Handle(c.band), origin->mark.y());
        EXPECT_EQ(StoredGain(c.band), c.code);
        EXPECT_EQ(StoredHz(c.band), c.hz);
    }
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, EqHandleMarkTest, testing::Values(0, 1));
