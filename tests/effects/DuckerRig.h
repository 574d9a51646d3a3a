#pragma once
// The ducker and eliminator editors of one family on the strips' rig: an application context
// whose link talks to an in-process simulated mixer on loopback. The overview panel's ducker
// cells and feedback row, which do not exist yet, are recorded.

#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "screens/SimStripFixture.h"
#include "screens/effects/FrmDucker.h"
#include "screens/effects/FrmEditFeeback.h"
#include "shell/wiring/AppDuckerFeedbackHost.h"
#include "ui/WidgetEvents.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Record offsets of the ducker and the input eliminators in each family's record; a field's
// device address is 256 + its offset.
struct DuckerOffsets {
    int on, mask, rel, atk, hold, thr, att;
};
inline constexpr DuckerOffsets kDucker16{1473, 1474, 1476, 1477, 1478, 1479, 1480};
inline constexpr DuckerOffsets kDucker28{2738, 2739, 2743, 2744, 2745, 2746, 2747};
struct FeedbackOffsets {
    int offMask, freqDisp, srcChn;
};
inline constexpr FeedbackOffsets kFeedback16{800, 801, 803};
inline constexpr FeedbackOffsets kFeedback28{1600, 1601, 1603};
inline constexpr int kMixBlock = 256;

class RecordingDuckerHost : public qz::AppDuckerFeedbackHost {
public:
    using AppDuckerFeedbackHost::AppDuckerFeedbackHost;

    void PaintOverviewDuckerCell(int family, int channel, const qz::OverviewDuckerCell& cell) override
    {
        cells[{family, channel}] = cell;
        ++cellPaints;
    }
    void RefreshFbkLabelExtenal(int family) override { fbkRefreshes.push_back(family); }

    std::map<std::pair<int, int>, qz::OverviewDuckerCell> cells;
    int cellPaints = 0;
    std::vector<int> fbkRefreshes;
};

class DuckerRig : public SimStripTest {
protected:
    DuckerRig() { ctx.Tables = qz::BuildLookupTables(); }

    // Ends the mixer and the screens of one family's pass, so the next pass starts afresh.
    void EndPass()
    {
        ducker.reset();
        feedback.reset();
        StopMixer();
        editorHost.cells.clear();
        editorHost.cellPaints = 0;
        editorHost.fbkRefreshes.clear();
    }

    const DuckerOffsets& Ducker() const { return family_ == 1 ? kDucker28 : kDucker16; }
    const FeedbackOffsets& Feedback() const { return family_ == 1 ? kFeedback28 : kFeedback16; }
    int Channels() const { return family_ == 1 ? 30 : 16; }

    qz::StateRecord16& Record16() { return ctx.Image.DeviceState16[kSlot]; }
    qz::StateRecord28& Record28() { return ctx.Image.DeviceState28[kSlot]; }

    // A byte of the slot's record of the rig's family, by its offset.
    uint8_t& At(int offset)
    {
        const std::span<uint8_t> record =
            family_ == 1 ? std::span<uint8_t>(qz::RecordBytes(Record28())) : std::span<uint8_t>(qz::RecordBytes(Record16()));
        return record[static_cast<size_t>(offset)];
    }

    // The mixer's byte at the device address of a record offset.
    uint8_t MixerAt(int offset) const { return sim->MemoryAt(kMixBlock + offset); }

    Bytes Frame(int code, const Bytes& args) const
    {
        Bytes frame{0xF0, 0x16, ctx.Link.ClientId, static_cast<uint8_t>(code)};
        frame.insert(frame.end(), args.begin(), args.end());
        frame.push_back(0xF7);
        return frame;
    }

    void LoadDuckerScreen()
    {
        ducker = std::make_unique<qz::effects::FrmDucker>(editorHost, family_);
        ducker->Form_Load();
    }

    void LoadFeedbackScreen()
    {
        feedback = std::make_unique<qz::effects::FrmEditFeeback>(editorHost, family_);
        feedback->Form_Load();
    }

    static void Click(QWidget* widget)
    {
        const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
        qz::test::Press(widget, centre);
        qz::test::Release(widget, centre);
    }

    // Types the text into the field's box (replacing what it held) and presses Enter.
    static void TypeAndEnter(qz::ui::ValueField* field, const QString& text)
    {
        field->textBox()->clear();
        for (QChar ch : text)
            qz::test::TypeChar(field->textBox(), ch);
        qz::test::PressEnter(field->textBox());
    }

    // Drag on a field's box: press, then one move event per step (up when steps > 0).
    static void Drag(qz::ui::ValueField* field, int steps)
    {
        QLineEdit* box = field->textBox();
        double y = 100;
        qz::test::Press(box, QPointF(5, y));
        for (int i = 0; i < std::abs(steps); ++i) {
            y += steps > 0 ? -5 : 5;
            qz::test::Move(box, QPointF(5, y));
        }
        qz::test::Release(box, QPointF(5, y));
    }

    RecordingDuckerHost editorHost{ctx};
    std::unique_ptr<qz::effects::FrmDucker> ducker;
    std::unique_ptr<qz::effects::FrmEditFeeback> feedback;
};
