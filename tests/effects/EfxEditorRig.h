#pragma once
// The effects editor of one family on an application context whose link talks to an
// in-process simulated mixer on loopback. Its host records what the editor asks of the
// neighbouring screens that do not exist yet (BUS panel, master strip); the effect-return strips
// are there when a test asks for them.

#include "screens/SimStripFixture.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/effects/FrmEditEfx.h"
#include "shell/wiring/AppEfxHost.h"
#include "state/LookupTables.h"
#include "ui/WidgetEvents.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class RecordingEfxHost : public qz::AppEfxHost {
public:
    using AppEfxHost::AppEfxHost;

    void LoadButtonBus28(int view) override { busButtons.push_back(view); }
    void InitFrmFaderSelect28() override { ++faderSelectFills; }

    std::vector<int> busButtons;
    int faderSelectFills = 0;
};

using Bytes = std::vector<uint8_t>;

// A left click in the middle of a control.
inline void Click(QWidget* widget)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    qz::test::Press(widget, centre);
    qz::test::Release(widget, centre);
}

// The simulated mixer and the context's link come from the strips' fixture; the editor runs on
// a host of its own.
class EfxEditorRig : public SimStripTest {
protected:
    EfxEditorRig() { ctx.Tables = qz::BuildLookupTables(); }
    ~EfxEditorRig() override { ctx.Screens.FrmBusEfx = ctx.Screens.FrmBusEfx28 = nullptr; }

    void StartMixer(int family)
    {
        SimStripTest::StartMixer(family);
        id = ctx.Link.ClientId;
    }

    // The family selected without a mixer: sends go nowhere.
    void SelectFamily(int family)
    {
        family_ = family;
        ctx.Image.SelectedDevice = kSlot;
        ctx.Image.SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
    }

    // The slot's record written into the mixer's memory too, so both start alike.
    void PushRecordToMixer() { sim->WriteMemory(qz::kSetupBlockSize, RecordInDeviceOrder()); }

    qz::StateRecord16& Record16() { return ctx.Image.DeviceState16[kSlot]; }
    qz::StateRecord28& Record28() { return ctx.Image.DeviceState28[kSlot]; }
    Bytes RecordBytes() const
    {
        if (family_ == 1) {
            const auto bytes = qz::RecordBytes(ctx.Image.DeviceState28[kSlot]);
            return {bytes.begin(), bytes.end()};
        }
        const auto bytes = qz::RecordBytes(ctx.Image.DeviceState16[kSlot]);
        return {bytes.begin(), bytes.end()};
    }

    // The editor, loaded (hidden, filled) on the selected slot.
    qz::effects::FrmEditEfx& Editor()
    {
        if (!editor) {
            editor = std::make_unique<qz::effects::FrmEditEfx>(efxHost);
            editor->Form_Load();
        }
        return *editor;
    }
    qz::effects::EfxEditorConsole& Console() { return Editor().Console(); }
    // The type caption of return fx on the family's effect-return strips, made on first use.
    std::string ReturnType(int fx)
    {
        if (!returns) {
            returns = std::make_unique<qz::buses::FrmBusEfx>(ctx.Buses, family_);
            (family_ == 1 ? ctx.Screens.FrmBusEfx28 : ctx.Screens.FrmBusEfx) = returns.get();
        }
        return returns->Console().Look().strips.at(static_cast<size_t>(fx)).typeCaption;
    }
    const qz::effects::EfxEditorLook& Look() { return Console().Look(); }

    int FrameCount() const { return sim->CountOf(qzsim::LogEntry::Kind::Frame); }
    Bytes Frame13(uint8_t code, std::array<uint8_t, 8> args) const
    {
        Bytes frame{0xF0, 0x16, id, code};
        frame.insert(frame.end(), args.begin(), args.end());
        frame.push_back(0xF7);
        return frame;
    }

    RecordingEfxHost efxHost{ctx};
    std::unique_ptr<qz::effects::FrmEditEfx> editor;
    std::unique_ptr<qz::buses::FrmBusEfx> returns;
    uint8_t id = 0;
};
