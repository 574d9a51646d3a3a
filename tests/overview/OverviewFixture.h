#pragma once
// The overview panel of one family on an application context whose link talks to an in-process
// simulated mixer, with the family's strips and channel editor beside it, so every cell, drag
// and bar reaches the mixer the way the program sends it.

#include "screens/SimStripFixture.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/channel_eq/EqPage.h"
#include "screens/effects/FrmDucker.h"
#include "screens/overview/FrmInfoMain.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "platform/ui/Twips.h"
#include "state/RecordField.h"

#include <memory>
#include <span>

class OverviewTest : public SimStripTest {
protected:
    // The mixer of `family`; the records start as the mixer holds them.
    qz::overview::FrmInfoMain& Open(int family)
    {
        StartMixer(family);
        // The panel first: the strips place its columns when they load.
        panel = std::make_unique<qz::overview::FrmInfoMain>(ctx.Overview, family);
        (family == 1 ? ctx.Screens.FrmInfoMain28 : ctx.Screens.FrmInfoMain) = panel.get();
        if (family == 1) {
            strips28 = std::make_unique<qz::strips::FrmInputMix28>(ctx.Strips);
            strips28->Form_Load();
            ctx.Screens.FrmInputMix28 = strips28.get();
        } else {
            strips16 = std::make_unique<qz::strips::FrmInputMix>(ctx.Strips);
            strips16->Form_Load();
            ctx.Screens.FrmInputMix = strips16.get();
        }
        editor = std::make_unique<qz::channel::FrmInputPar>(ctx.Channel, family);
        editor->SetEqPage(new qz::channel_eq::EqPage(ctx.Eq, family, editor.get()));
        editor->Form_Load();
        (family == 1 ? ctx.Screens.FrmInputPar28 : ctx.Screens.FrmInputPar) = editor.get();
        ducker = std::make_unique<qz::effects::FrmDucker>(ctx.DuckerFbk, family);
        ducker->Form_Load();
        (family == 1 ? ctx.Screens.FrmDucker28 : ctx.Screens.FrmDucker) = ducker.get();
        panel->Form_Load();
        return *panel;
    }

    // Table cases run on one panel per family: the mixer's log starts empty for each case.
    void UseFamily(int family)
    {
        if (panel != nullptr && family_ == family) {
            sim->ClearLog();
            return;
        }
        if (panel != nullptr)
            Close();
        Open(family);
    }

    void Close()
    {
        ctx.Screens = {};
        ducker.reset();
        editor.reset();
        strips16.reset();
        strips28.reset();
        panel.reset();
        ctx.Strips.PairLinked16 = {};
        ctx.Strips.PairLinked28 = {};
        StopMixer();
    }

    qz::overview::OverviewConsole& Console() { return panel->Console(); }
    const qz::overview::ColumnLook& Column(int ch) { return Console().Column(ch); }
    const qz::overview::CellLook& CellOf(int ch, qz::overview::Cell cell) { return Column(ch).Of(cell); }

    // The selected slot's record as bytes, by record offset.
    std::span<uint8_t> Record()
    {
        if (family_ == 1)
            return qz::RecordBytes(ctx.Image.DeviceState28[kSlot]);
        return qz::RecordBytes(ctx.Image.DeviceState16[kSlot]);
    }
    uint8_t& At(int offset) { return Record()[static_cast<size_t>(offset)]; }

    void Link(int pair)
    {
        if (family_ == 1)
            ctx.Strips.PairLinked28[kSlot][static_cast<size_t>(pair)] = 1;
        else
            ctx.Strips.PairLinked16[kSlot][static_cast<size_t>(pair)] = 1;
    }

    // The 13-byte command frame with the mixer's id for this client.
    std::vector<uint8_t> Frame(uint8_t code, std::array<uint8_t, 8> args) const
    {
        std::vector<uint8_t> frame{0xF0, 0x16, static_cast<uint8_t>(sim->ClientIds().front()), code};
        frame.insert(frame.end(), args.begin(), args.end());
        frame.push_back(0xF7);
        return frame;
    }

    std::unique_ptr<qz::overview::FrmInfoMain> panel;
    std::unique_ptr<qz::strips::FrmInputMix> strips16;
    std::unique_ptr<qz::strips::FrmInputMix28> strips28;
    std::unique_ptr<qz::channel::FrmInputPar> editor;
    std::unique_ptr<qz::effects::FrmDucker> ducker;
};
