#pragma once
// The channel editor's console of one family on a recording host, with a recording equaliser
// page, and quick access to the selected slot's record.

#include "FakeChannelHost.h"
#include "platform/ui/PromptService.h"
#include "screens/channel/ChannelConsole.h"
#include "state/RecordField.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

// A record whose bytes differ from their neighbours', values beyond their fields' ranges included.
inline void FillDistinct(std::span<uint8_t> bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 37 + 11);
}

class ChannelTest : public testing::Test {
protected:
    qz::StateRecord16& R16() { return host.image->DeviceState16[0]; }
    qz::StateRecord28& R28() { return host.image->DeviceState28[0]; }
    std::span<uint8_t> Bytes(int family)
    {
        return family == 1 ? std::span<uint8_t>(qz::RecordBytes(R28())) : std::span<uint8_t>(qz::RecordBytes(R16()));
    }
    std::vector<uint8_t> Snapshot(int family)
    {
        const auto bytes = Bytes(family);
        return {bytes.begin(), bytes.end()};
    }

    qz::channel::ChannelConsole& Console(int family)
    {
        console = std::make_unique<qz::channel::ChannelConsole>(host, family);
        console->SetEqPage(&eq);
        host.image->SelectedFamily = family == 1 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        return *console;
    }
    // Shows `channel` on the editor as the EDIT panel would.
    void Show(int channel)
    {
        host.selectedInput[0] = channel;
        host.image->InputParShown[0] = true;
        console->InitFrmInputPar();
        host.sent.clear();
    }
    void Link(int family, int pair) { host.pairLinked[static_cast<size_t>(family)][0][static_cast<size_t>(pair)] = 1; }

    FakeChannelHost host;
    RecordingEqPage eq;
    std::unique_ptr<qz::channel::ChannelConsole> console;
    qz::ui::ScopedPromptAnswers answers{[this](const qz::ui::PromptRecord& p) {
        prompts.push_back(p);
        return answer;
    }};
    qz::ui::PromptAnswer answer = qz::ui::PromptAnswer::Ok;
    std::vector<qz::ui::PromptRecord> prompts;
};
