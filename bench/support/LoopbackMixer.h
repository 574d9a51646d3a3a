#pragma once
// What the benchmarks that drive a screen against a simulated mixer share: an application
// context whose link to slot 0 is open to a quiet simulated mixer on loopback and identified as
// its first client, and one bare exchange of an ordinary frame on that link.

#include "link/SendCommand.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "qzsim/Simulator.h"
#include "shell/AppContext.h"

#include <memory>
#include <vector>

struct LoopbackMixer {
    static constexpr int kSlot = 0;

    // simFamily: 16 or 28. `ok` tells whether the mixer started and the link was identified.
    explicit LoopbackMixer(int simFamily)
    {
        qzsim::SimConfig config;
        config.family = simFamily;
        config.modelCode = simFamily == 28 ? 16 : 0;
        config.host = QStringLiteral("127.0.0.2");
        config.announceIntervalMs = 0;
        sim = std::make_unique<qzsim::Simulator>(config);
        if (!sim->Start())
            return;
        qz::net::SetCommandPort(sim->Port());
        ctx.TcpLink = std::make_unique<qz::net::LinkClient>();
        ctx.Link.Link = ctx.TcpLink.get();
        ctx.Image.SelectedFamily = simFamily == 28 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        ctx.Image.DeviceTable[kSlot].Host = "127.0.0.2";
        ctx.Image.DeviceTable[kSlot].Connected = -1;
        ctx.Link.ReceiveTimeout = 1000;
        ctx.Link.IsAltKeyDown = [] { return false; };
        ok = ctx.TcpLink->InitSlots(qz::kSlotCount) == 0 &&
             ctx.TcpLink->OpenLink(kSlot, "127.0.0.2", sim->Port(), 2000) == 0 &&
             qz::ExchangeCommand(ctx.Link, kSlot, 0, qz::kIdentifyArgs) == qz::SendResult::Done;
    }

    // The frame out, its 13-byte answer back and the acknowledgement, without the send routine.
    bool BareExchange(const std::vector<uint8_t>& frame)
    {
        return ctx.TcpLink->SendBytes(kSlot, frame) == 0 && ctx.TcpLink->ReceiveBytes(kSlot, answer, 4000) == 0 &&
               ctx.TcpLink->SendBytes(kSlot, {0x00}) == 0;
    }

    // The context, and with it the link, goes before the mixer.
    std::unique_ptr<qzsim::Simulator> sim;
    qz::AppContext ctx;
    std::vector<uint8_t> answer = std::vector<uint8_t>(13);
    bool ok = false;
};
