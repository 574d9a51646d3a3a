#pragma once
// Starts the main window in a fresh temporary start folder, the way the splash does, and puts
// the process's folder back afterwards.

#include "platform/net/NetSettings.h"
#include "shell/AppContext.h"
#include "shell/MDIFrmMain.h"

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
        // Keep the listener off the program's real port.
        net::SetListenPort(47611);
    }

    void TearDown() override
    {
        main_.reset();
        ctx_.reset();
        std::filesystem::current_path(savedFolder_);
    }

    std::filesystem::path Folder() const { return std::filesystem::path(dir_.path().toStdString()); }

    void WriteFile(const char* name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    bool Start()
    {
        ctx_ = std::make_unique<AppContext>();
        main_ = std::make_unique<MDIFrmMain>(*ctx_);
        return main_->MDIForm_Load();
    }

    AppContext& Ctx() { return *ctx_; }
    MDIFrmMain& Main() { return *main_; }

private:
    QTemporaryDir dir_;
    std::filesystem::path savedFolder_;
    std::unique_ptr<AppContext> ctx_;
    std::unique_ptr<MDIFrmMain> main_;
};

} // namespace qz::test
