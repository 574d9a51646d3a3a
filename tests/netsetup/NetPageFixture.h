#pragma once
// The network pages of a setup window whose selected slot is a simulated mixer of the test's
// family, connected in row 1. Typing goes through the boxes as a user's edit does.

#include "setup/SetupFixture.h"

#include "setup/FrmSetup.h"
#include "setup/NetworkPage.h"
#include "setup/SetupEditCopy.h"
#include "platform/ui/SecretField.h"
#include "platform/ui/ShapeSwitch.h"
#include "state/DeviceImage.h"
#include "support/SavedNetPorts.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>
#include <span>

namespace qz::test {

class NetPageTest : public SetupTest, public testing::WithParamInterface<int> {
protected:
    int Family() const { return GetParam(); }
    bool Is28() const { return GetParam() == 28; }

    // The mixer on line in row 1 (slot 0, selected), `stored` laid over its setup block first.
    void OpenOnLine(const std::vector<std::pair<int, uint8_t>>& stored = {})
    {
        if (image.DeviceTable[0].Connected == -1)
            DisconnectSlot(connect, 0);
        StartMixer(Family());
        for (const auto& [address, value] : stored)
            sim->WriteMemory(address, {value});
        AddRow(1, kMixerHost, Is28() ? 1 : 0);
        LoadMixerRow(ctx, 1);
        ASSERT_EQ(connect.Grid.Cell(1, connect::ColStatus), connect::kOnLine);
        OpenWindow();
        sim->ClearLog();
        ui::PromptService::instance().clearHistory();
    }

    void OpenWindow() { setup = std::make_unique<FrmSetup>(ctx); }

    NetworkPage& Page(NetworkPageKind kind) { return *setup->Page(kind); }

    // A user's edit: the whole text replaced as if typed or pasted.
    static void Type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        box->insert(text);
    }

    void TypeAddress(NetworkPage& page, NetworkPage::AddressRow row, const std::array<const char*, 4>& octets)
    {
        for (int i = 0; i < 4; ++i)
            Type(page.Address(row, i), QString::fromLatin1(octets[static_cast<std::size_t>(i)]));
    }

    void Apply(NetworkPage& page) { page.BtnClick(NetworkPage::kApply); }

    std::span<uint8_t, kSetupRecordSize> Record()
    {
        return Is28() ? RecordBytes(image.DeviceSetup28[0]) : RecordBytes(image.DeviceSetup16[0]);
    }

    std::vector<std::vector<uint8_t>> MemoryWrites() const
    {
        std::vector<std::vector<uint8_t>> frames;
        for (const auto& entry : sim->FramesWithCode(17))
            frames.push_back(entry.bytes);
        return frames;
    }

    std::span<uint8_t, kSetupRecordSize> SelectedEdit() { return SelectedSetupEdit(ctx); }

    std::vector<uint8_t> RecordRange(int first, int count)
    {
        return {Record().begin() + first, Record().begin() + first + count};
    }

    SavedNetPorts savedPorts_;
    std::unique_ptr<FrmSetup> setup;
};

}  // namespace qz::test
