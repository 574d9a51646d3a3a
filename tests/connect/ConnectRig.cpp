/*
 * Ties the program's connect code to simulated mixers. Each SimGroup enters a shared list once all
 * its mixers run and leaves it when destroyed; the rig's link client asks the groups in that list
 * whether more can come, which ends a wait before its timeout. The screens log each call and run
 * the two real dialogs with the click a test chose.
 */
#include "ConnectRig.h"

#include "link/connect/FrmResetMemory.h"
#include "link/connect/FrmSycronize.h"
#include "platform/net/NetSettings.h"
#include "qzsim/Announcement.h"

#include <algorithm>

namespace qz::test {

namespace {

// The groups alive now, whose mixers end the rigs' waits.
std::vector<const SimGroup*>& LiveGroups()
{
    // The pointers do not own their groups, so a group has to remove itself before it goes.
    static std::vector<const SimGroup*> groups;
    return groups;
}

}  // namespace

void RecordingScreens::ShowFrmSycronize(ConnectContext& ctx)
{
    calls.push_back("FrmSycronize");
    // Comes before the dialog is made and clicked, so a test can act while the connect is still
    // waiting for a direction.
    if (whileDirectionDialogOpen)
        whileDirectionDialogOpen();
    FrmSycronize dialog(ctx.SyncDirection);
    if (direction)
        dialog.LabelBusClick(*direction);
}

void RecordingScreens::ShowFrmResetMemory(ConnectContext& ctx)
{
    calls.push_back("FrmResetMemory");
    FrmResetMemory dialog(ctx.Link, ctx.ResetMemoryDevice);
    if (clickReset)
        dialog.LabelButtonClick();
}

bool RecordingScreens::Called(const std::string& call) const
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

ConnectRig::ConnectRig()
{
    client.InitSlots(kSlotCount);
    link.ReceiveTimeout = testsupport::kAnswerWaitMs;
    // A link a fault costs is reopened without the program's pause.
    link.ReopenPauseMs = 1;
    // The list is looked up at each call, so a group created after the rig counts as well.
    client.SetAnswerWaitEnd([](quint16 port, const net::LinkTally& tally) {
        return std::any_of(LiveGroups().begin(), LiveGroups().end(),
                           [&](const SimGroup* group) { return group->NothingMoreComes(port, tally); });
    });
    link.IsAltKeyDown = [] { return false; };
    link.SetRetryWindow(&retryWindow);
}

SimGroup::SimGroup(std::vector<qzsim::SimConfig> configs)
{
    // Port 0 lets the system pick a free port for the first mixer, and the others then take over
    // that port. Sharing it works because each mixer has its own loopback address.
    int port = 0;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        configs[i].host = QStringLiteral("127.0.0.%1").arg(i + 2);
        configs[i].port = port;
        sims_.push_back(std::make_unique<qzsim::Simulator>(configs[i]));
        // Leaving here keeps started_ false, the command port unset and the group out of the list.
        if (!sims_.back()->Start())
            return;
        port = sims_.front()->Port();
    }
    net::SetCommandPort(port);
    started_ = true;
    LiveGroups().push_back(this);
}

SimGroup::~SimGroup()
{
    std::vector<const SimGroup*>& groups = LiveGroups();
    // Does nothing for a group that never entered the list, as after a failed start.
    groups.erase(std::remove(groups.begin(), groups.end(), this), groups.end());
}

bool SimGroup::NothingMoreComes(quint16 port, const net::LinkTally& tally) const
{
    return std::any_of(sims_.begin(), sims_.end(), [&](const std::unique_ptr<qzsim::Simulator>& sim) {
        return testsupport::NothingMoreComes(*sim, port, tally);
    });
}

qzsim::SimConfig MixerConfig(int family, std::array<uint8_t, 3> firmware, uint8_t lastIdByte)
{
    qzsim::SimConfig config;
    config.family = family;
    config.modelCode = family == 28 ? 16 : 0;
    config.firmware = firmware;
    config.uniqueId = {0x00, 0x51, 0x5A, 0x00, 0x00, lastIdByte};
    config.name = family == 28 ? QStringLiteral("Stage 28") : QStringLiteral("Booth 16");
    return config;
}

QByteArray Announcement(uint8_t mode, uint8_t modelCode, std::array<uint8_t, 6> uniqueId, const char* name)
{
    // The name field is always 16 bytes: "Booth 16" is followed by eight spaces, and a longer name
    // is cut.
    std::array<uint8_t, 16> nameBytes;
    nameBytes.fill(' ');
    for (std::size_t i = 0; i < nameBytes.size() && name[i] != '\0'; ++i)
        nameBytes[i] = static_cast<uint8_t>(name[i]);
    const auto bytes = qzsim::BuildAnnouncement(mode, modelCode, uniqueId, nameBytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QByteArray AnnouncementOf(const qzsim::SimConfig& config)
{
    const QByteArray name = config.name.toLatin1();
    return Announcement(config.connectionMode, config.modelCode, config.uniqueId, name.constData());
}

ui::PromptService::Answerer AnswerAll(ui::PromptAnswer answer)
{
    // The answer is captured by value because the returned function outlives this call.
    return [answer](const ui::PromptRecord& record) {
        return record.buttons == ui::PromptButtons::YesNo ? answer : ui::PromptAnswer::Ok;
    };
}

int CountPrompts(const std::string& fragment)
{
    const auto& history = ui::PromptService::instance().history();
    return static_cast<int>(std::count_if(history.begin(), history.end(), [&](const ui::PromptRecord& r) {
        return r.text.toStdString().find(fragment) != std::string::npos;
    }));
}

}  // namespace qz::test
