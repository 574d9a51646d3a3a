#pragma once
// Starts the main window in a fresh temporary start folder, the way the splash does, and puts
// the process's folder back afterwards.

#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "qzsim/Simulator.h"
#include "shell/AppContext.h"
#include "shell/MDIFrmMain.h"
#include "support/LoopbackSim.h"
#include "support/SavedNetPorts.h"
#include "support/Screenshot.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace qz::test {

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        savedFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(Folder());
        // Keep the listener off the program's real port: it takes a free one (AppContext::UDP
        // tells which).
        net::SetListenPort(0);
    }

    void TearDown() override
    {
        sim_.reset();
        main_.reset();
        ctx_.reset();
        std::filesystem::current_path(savedFolder_);
    }

    std::filesystem::path Folder() const { return std::filesystem::path(dir_.path().toStdString()); }
    // The folder that was current before the test moved into its start folder.
    const std::filesystem::path& OriginalFolder() const { return savedFolder_; }

    // Where a screenshot goes: beside the test, not into its temporary start folder.
    QString PicturePath(const QString& name)
    {
        std::filesystem::current_path(OriginalFolder());
        const QString path = ScreenshotPath(name);
        std::filesystem::current_path(Folder());
        return path;
    }

    void WriteFile(const char* name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Context may be a test's AppContext that answers some screens itself.
    template <typename Context = AppContext>
    bool Start()
    {
        ctx_ = std::make_unique<Context>();
        main_ = std::make_unique<MDIFrmMain>(*ctx_);
        return main_->MDIForm_Load();
    }

    // The program's exchanges with the simulated mixer wait for its answers as long as a loaded
    // machine needs, and end at once where it withholds one.
    void WaitForAnswersOf(const std::unique_ptr<qzsim::Simulator>& sim)
    {
        ctx_->Link.ReceiveTimeout = testsupport::kAnswerWaitMs;
        // A link a fault costs is reopened without the program's pause.
        ctx_->Link.ReopenPauseMs = 1;
        ctx_->TcpLink->SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
    }

    // Starts the program and a simulated mixer of the family (16 or 28), and puts the mixer on
    // line in slot 0 as a connect would.
    void StartWithMixer(int simFamily)
    {
        ASSERT_TRUE(Start());
        qzsim::SimConfig config;
        config.family = simFamily;
        config.modelCode = simFamily == 16 ? 0 : 16;
        config.host = QStringLiteral("127.0.0.3");
        sim_ = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim_->Start());
        WaitForAnswersOf(sim_);
        ASSERT_EQ(ctx_->TcpLink->OpenLink(0, config.host, sim_->Port(), 2000), 0);
        DeviceEntry& entry = ctx_->Image.DeviceTable[0];
        entry.Connected = -1;
        entry.InUse = -1;
        entry.Host = config.host.toStdString();
        ctx_->Image.SelectedFamily = simFamily == 16 ? MixerFamily::Family16 : MixerFamily::Family28;
        // The first client of a simulator gets id 1.
        ctx_->Link.ClientId = 1;
    }

    qzsim::Simulator& Sim() { return *sim_; }
    AppContext& Ctx() { return *ctx_; }
    MDIFrmMain& Main() { return *main_; }

private:
    SavedNetPorts savedPorts_;
    QTemporaryDir dir_;
    std::filesystem::path savedFolder_;
    std::unique_ptr<AppContext> ctx_;
    std::unique_ptr<MDIFrmMain> main_;
    std::unique_ptr<qzsim::Simulator> sim_;
};

} // namespace qz::test
