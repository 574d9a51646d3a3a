// Network keys never leave the program except to the mixer: with the trace on, WLAN and access-
// point keys are applied against a simulated mixer, the mixer's memory is read back, and every
// file the program writes, the trace window's lines and every message shown are searched for
// the keys' bytes, raw and in the hex forms the trace writes.

#include "usb/UsbSimFixture.h"

#include "link/FrmTestCmd.h"
#include "link/MemoryTransfer.h"
#include "link/connect/FrmIPSearch.h"
#include "link/connect/ScanRange.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/SecretField.h"
#include "screens/output_eq/EqEditorConsole.h"
#include "screens/output_eq/EqEditorInstance.h"
#include "screens/strips/StripOrderFile.h"
#include "setup/FrmSetup.h"
#include "setup/NetworkPage.h"
#include "setup/PresetOperations.h"
#include "state/DeviceTable.h"
#include "state/FileAccess.h"
#include "usb/logic/PlaylistEdit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

namespace qz::test {
namespace {

const std::string kWlanKey = "Wl4n-K3y#7q";
const std::string kApKey = "Ap-Secr3t!9z";

// Every six-byte run of the key in the forms a leak would take: raw, and as hex bytes written
// "%X" or "%02X", separated by a blank or not.
std::vector<std::string> LeakForms(const std::string& key)
{
    std::vector<std::string> forms;
    constexpr std::size_t kRun = 6;
    for (std::size_t at = 0; at + kRun <= key.size(); ++at) {
        const std::string run = key.substr(at, kRun);
        forms.push_back(run);
        for (const char* format : {"%X", "%02X", "%02x"})
            for (const char* gap : {" ", ""}) {
                std::string hex;
                for (std::size_t i = 0; i < run.size(); ++i) {
                    char digits[4];
                    std::snprintf(digits, sizeof digits, format, static_cast<unsigned char>(run[i]));
                    hex += (i > 0 ? gap : "") + std::string(digits);
                }
                forms.push_back(hex);
            }
    }
    return forms;
}

class SecretsTest : public UsbSimTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path().toStdString();
        savedFolder = std::filesystem::current_path();
        // Anything written relative to the working folder lands where it is searched.
        std::filesystem::current_path(folder);
        ctx.Connect.StartFolder = folder;
        ui::PromptService::instance().setAnswerer([](const ui::PromptRecord& record) {
            return record.buttons == ui::PromptButtons::Ok ? ui::PromptAnswer::Ok : ui::PromptAnswer::Yes;
        });
    }
    void TearDown() override { std::filesystem::current_path(savedFolder); }

    bool Is28() const { return GetParam() == 28; }

    static void Type(QLineEdit* box, const std::string& text)
    {
        box->selectAll();
        box->insert(QString::fromStdString(text));
    }

    // Where a text holds a key: the key's name and the form found, or empty.
    static std::string Leak(const std::string& text)
    {
        for (const auto& [name, key] : {std::pair{"WLAN key", kWlanKey}, std::pair{"AP key", kApKey}})
            for (const std::string& form : LeakForms(key))
                if (text.find(form) != std::string::npos)
                    return std::string(name) + " as \"" + form + "\"";
        return {};
    }

    QTemporaryDir dir;
    std::filesystem::path folder;
    std::filesystem::path savedFolder;
};

TEST_P(SecretsTest, NoKeyReachesATraceAFileOrAMessage)
{
    StartMixer(GetParam());
    const int slot = kSlot;
    FrmTestCmd trace(ctx.Link);
    ctx.Screens.TraceWindow = &trace;
    ASSERT_TRUE(ctx.Link.TraceOn);

    // Both keys typed into their password fields and applied.
    {
        FrmSetup setup(ctx.Setup);
        NetworkPage& wlan = *setup.Page(NetworkPageKind::Wlan);
        wlan.EnableClick();
        Type(wlan.TextSSID(), "Stage Network");
        wlan.SecurityClick(3);
        EXPECT_EQ(wlan.TextKey()->echoMode(), QLineEdit::Password);
        Type(wlan.TextKey(), kWlanKey);
        wlan.BtnClick(NetworkPage::kApply);

        NetworkPage& ap = *setup.Page(NetworkPageKind::AccessPoint);
        Type(ap.TextSSID(), "QZ-AP");
        ap.SecurityClick(2);
        EXPECT_EQ(ap.TextKey()->echoMode(), QLineEdit::Password);
        Type(ap.TextKey(), kApKey);
        ap.BtnClick(NetworkPage::kApply);
    }
    const auto keyAt = [&](int address, const std::string& key) {
        const auto held = sim->ReadMemory(address, static_cast<int>(key.size()));
        return std::string(held.begin(), held.end());
    };
    ASSERT_EQ(keyAt(41 + 49, kWlanKey), kWlanKey);
    ASSERT_EQ(keyAt(122 + 48, kApKey), kApKey);

    // The program's copy of the mixer read back whole: the keys are in its memory image now.
    ASSERT_TRUE(Is28() ? ReadImage28(ctx.Link, slot) : ReadImage16(ctx.Link, slot));

    // Every file the program writes.
    ASSERT_EQ(SaveDeviceList(folder / kDeviceListFileName, ctx.Image.DeviceTable), DeviceListResult::Ok);
    ASSERT_TRUE(SavePresetToFile(ctx.Setup, folder / (Is28() ? "show.q28" : "show.q16")));
    ASSERT_TRUE(strips::WriteStripOrderFile(ctx.Buses.StartFolder(), ctx.Buses.StripOrders()));
    {
        const QString gmp = QString::fromStdString((folder / "main.Gmp").string());
        ui::ScopedFileDialogAnswers files([&](const ui::FileDialogRequest&) { return gmp; });
        output_eq::EqEditorConsole editor(ctx.EqEditors, output_eq::EditorInstanceOf(outputs::OutputBus::Main));
        editor.SaveGEQToPC();
        ASSERT_TRUE(std::filesystem::exists(folder / "main.Gmp"));
    }
    {
        ctx.Connect.ScanRange.octets = {127, 0, 0, 2, 127, 0, 0, 2};
        FrmIPSearch search(ctx.Connect, [] { return QStringList{QStringLiteral("192.0.2.10")}; });
        search.SetWaits({testsupport::kAnswerWaitMs, testsupport::kAnswerWaitMs, testsupport::kAnswerWaitMs,
                         testsupport::kAnswerWaitMs});
        QSignalSpy finished(&search, &QDialog::finished);
        search.LabelScanClick();
        ASSERT_TRUE(finished.count() > 0 || finished.wait(30000));
        ASSERT_TRUE(std::filesystem::exists(folder / connect::kScanRangeFileName));
    }
    std::string playlistName;
    const std::vector<usb::UsbEntry> entries{{"0:\\Welcome.wav", "", "", "", 1}};
    usb::SavePlaylist(ctx.Usb, Ops(), "Show", entries, usb::StoredPlaylist{}, playlistName);
    std::string playlist;
    Stick([&](qzsim::UsbStick& stick) {
        if (const auto* entry = stick.Find(playlistName))
            for (const std::string& path : entry->paths)
                playlist += path + "\n";
    });
    ASSERT_FALSE(playlist.empty()) << playlistName;
    EXPECT_EQ(Leak(playlist), "") << "the saved playlist";

    int files = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file())
            continue;
        std::vector<uint8_t> bytes;
        ASSERT_EQ(ReadFileBytes(item.path(), bytes, 1 << 20), FileReadStatus::Ok);
        EXPECT_EQ(Leak(std::string(bytes.begin(), bytes.end())), "") << item.path();
        ++files;
    }
    EXPECT_GE(files, 5);

    const QStringList lines = trace.Lines();
    EXPECT_FALSE(lines.isEmpty());
    EXPECT_EQ(Leak(lines.join(QLatin1Char('\n')).toStdString()), "") << "the trace window";
    for (const ui::PromptRecord& record : ui::PromptService::instance().history())
        EXPECT_EQ(Leak((record.title + QLatin1Char('\n') + record.text).toStdString()), "") << "a message";
    ctx.Screens.TraceWindow = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Families, SecretsTest, testing::Values(16, 28));

}  // namespace
}  // namespace qz::test
