// What Apply refuses on the network pages, what loading and Cancel do, and that a typed key
// goes nowhere but to the mixer.

#include "NetPageFixture.h"

#include "link/FrmTestCmd.h"
#include "link/LinkContext.h"
#include "state/DeviceTable.h"
#include "state/PresetFiles.h"

#include <QDir>
#include <QFile>
#include <QValidator>
#include <functional>

namespace qz::test {
namespace {

using Prepare = std::function<void(NetPageTest&, NetworkPage&)>;

// Checks what stops an Apply and what must leave no trace of an edit or a key. Each RefusalCase
// names a page, a step that spoils it and the warning expected, and one test runs them all on the
// same window, comparing edit copy and record before and after. The other tests cover key lengths,
// the off-line state, No and Cancel, the trace and saved files, and the character set. Prompts are
// counted from the start of the history, so it is cleared before each Apply whose prompts are
// counted.
struct RefusalCase {
    const char* name;
    NetworkPageKind kind;
    Prepare prepare;
    const char* message;
};

// Supplies a valid SSID, so that in the key cases the key alone can be at fault.
void Ssid(NetPageTest&, NetworkPage& page) { page.TextSSID()->setText(QStringLiteral("Stage")); }

// Security and length are captured by value, since the returned step runs long after this call has
// ended. A length of 0 gives an empty key.
Prepare KeyOf(int security, int length)
{
    return [security, length](NetPageTest& t, NetworkPage& page) {
        Ssid(t, page);
        page.SecurityClick(security);
        page.TextKey()->setText(QString(length, QLatin1Char('k')));
    };
}

// Clears one octet box, again with the arguments captured by value for the later call.
Prepare EmptyBox(NetworkPage::AddressRow row, int index)
{
    return [row, index](NetPageTest&, NetworkPage& page) { page.Address(row, index)->clear(); };
}

class NetworkPageRefusalTest : public NetPageTest {};

// The key lengths sit at the limits: 7 is one short of 8, and 6 is one past 5.
const RefusalCase kRefusals[] = {
    {"IpBox", NetworkPageKind::Lan, EmptyBox(NetworkPage::RowIp, 1), "Please insert a correct IP Address"},
    {"MaskBox", NetworkPageKind::Lan, EmptyBox(NetworkPage::RowNet, 2), "Please insert a correct Subnet Mask"},
    {"GatewayBox", NetworkPageKind::Lan, EmptyBox(NetworkPage::RowGateway, 3), "Please insert a correct Gateway"},
    {"AddressesBeforeSsid", NetworkPageKind::Wlan,
     [](NetPageTest&, NetworkPage& page) {
         // Two faults at once: the gateway's message shows that the addresses are checked before
         // the SSID.
         page.TextSSID()->clear();
         page.Address(NetworkPage::RowGateway, 0)->clear();
     },
     "Please insert a correct Gateway"},
    {"WlanSsid", NetworkPageKind::Wlan, [](NetPageTest&, NetworkPage& page) { page.TextSSID()->clear(); },
     "Please insert a SSID"},
    {"ApSsidWhileDisabled", NetworkPageKind::AccessPoint, [](NetPageTest&, NetworkPage& page) { page.TextSSID()->clear(); },
     "Please insert a SSID"},
    {"WlanWpaSevenCharacters", NetworkPageKind::Wlan, KeyOf(2, 7), "Key has to be min 8 digits"},
    {"WlanWpa2Empty", NetworkPageKind::Wlan, KeyOf(3, 0), "Key has to be min 8 digits"},
    {"WlanWepOneCharacter", NetworkPageKind::Wlan, KeyOf(1, 1), "Key has to be 5 or 13 digits"},
    {"WlanWepSixCharacters", NetworkPageKind::Wlan, KeyOf(1, 6), "Key has to be 5 or 13 digits"},
    {"ApWpa2SevenCharacters", NetworkPageKind::AccessPoint, KeyOf(3, 7), "Key has to be min 8 digits"},
};

TEST_P(NetworkPageRefusalTest, EachRefusalShowsItsTextChangesNothingAndSendsNothing)
{
    OpenOnLine();
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        NetworkPage& page = Page(c.kind);
        // The rows share their pages, so the box emptied by the row before has to be restored.
        // Otherwise a refusal would no longer have a single cause.
        page.Init();
        c.prepare(*this, page);
        // SelectedEdit and Record return spans over live data. Copies are needed, or the
        // comparison after Apply would be of the data with itself.
        const std::vector<uint8_t> edit(SelectedEdit().begin(), SelectedEdit().end());
        const std::vector<uint8_t> record(Record().begin(), Record().end());
        // The LAN page has no key box, so TextKey can be null.
        const QString keyTyped = page.TextKey() ? page.TextKey()->text() : QString();
        ui::PromptService::instance().clearHistory();

        Apply(page);

        const auto& prompts = ui::PromptService::instance().history();
        // The question comes first and is answered Yes; the warning follows as entry 1. The input
        // is therefore checked only after the user has agreed.
        ASSERT_EQ(prompts.size(), 2u);
        EXPECT_EQ(prompts[1].text, QString::fromLatin1(c.message));
        EXPECT_EQ(prompts[1].title, QStringLiteral("Apply"));
        EXPECT_EQ(prompts[1].icon, ui::PromptIcon::Warning);
        EXPECT_EQ(std::vector<uint8_t>(SelectedEdit().begin(), SelectedEdit().end()), edit);
        EXPECT_EQ(std::vector<uint8_t>(Record().begin(), Record().end()), record);
        if (page.TextKey()) {
            // A refused key stays in its box for the user to correct.
            EXPECT_EQ(page.TextKey()->text(), keyTyped);
        }
    }
    // The log is not cleared between rows, so this covers all of them.
    EXPECT_TRUE(MemoryWrites().empty());
}

// One key length under one security, and whether Apply sends it.
struct KeyCase {
    NetworkPageKind kind;
    int security;
    int length;
    bool accepted;
};

TEST_P(NetworkPageRefusalTest, KeyLengthsEachSecurityTakes)
{
    OpenOnLine();
    const KeyCase cases[] = {
        {NetworkPageKind::Wlan, 1, 5, true},   {NetworkPageKind::Wlan, 1, 13, true},
        {NetworkPageKind::Wlan, 1, 8, false},  {NetworkPageKind::Wlan, 2, 8, true},
        {NetworkPageKind::Wlan, 3, 32, true},  {NetworkPageKind::AccessPoint, 2, 8, true},
        {NetworkPageKind::AccessPoint, 3, 32, true}, {NetworkPageKind::AccessPoint, 2, 7, false},
    };
    // A running total, as the log keeps earlier writes. Over the table it goes 1, 2, 2, 3, 4, 5,
    // 6, 6: a refused length leaves it where it was.
    std::size_t writes = 0;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "security " << c.security << " length " << c.length);
        NetworkPage& page = Page(c.kind);
        // Sets SSID, security and key anew, so no Init is needed between the cases.
        KeyOf(c.security, c.length)(*this, page);
        Apply(page);
        writes += c.accepted ? 1 : 0;
        ASSERT_EQ(MemoryWrites().size(), writes);
        if (c.accepted) {
            // back() is the frame just sent. Its key length byte is at payload 48 for WLAN and 47
            // for the access point.
            EXPECT_EQ(MemoryWrites().back()[8 + (c.kind == NetworkPageKind::Wlan ? 48 : 47)], c.length);
        }
    }
}

TEST_P(NetworkPageRefusalTest, ApplyOffLineIsRefusedBeforeAnyQuestion)
{
    OpenOnLine();
    DisconnectSlot(connect, 0);
    // Drops whatever disconnecting logged, so the frame count at the end covers the Apply calls
    // alone.
    sim->ClearLog();
    const std::vector<uint8_t> record(Record().begin(), Record().end());
    for (const NetworkPageKind kind : {NetworkPageKind::Lan, NetworkPageKind::Wlan, NetworkPageKind::AccessPoint}) {
        ui::PromptService::instance().clearHistory();
        NetworkPage& page = Page(kind);
        // The LAN page has no SSID box.
        if (page.TextSSID())
            page.TextSSID()->setText(QStringLiteral("Stage"));
        Apply(page);
        const auto& prompts = ui::PromptService::instance().history();
        // A single prompt, of the information kind: off line, the question is not asked at all,
        // unlike the refusals above, which come after it.
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].text, QStringLiteral("Function not available in Off-line mode"));
        EXPECT_EQ(prompts[0].title, QStringLiteral("Apply"));
        EXPECT_EQ(prompts[0].icon, ui::PromptIcon::Information);
    }
    EXPECT_EQ(std::vector<uint8_t>(Record().begin(), Record().end()), record);
    // Counts frames of every code, not just memory writes.
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_P(NetworkPageRefusalTest, NoAtTheQuestionWritesNothing)
{
    OpenOnLine();
    // Has to be set before Apply, which asks within the call.
    answerAsks = ui::PromptAnswer::No;
    Apply(Page(NetworkPageKind::Lan));
    EXPECT_TRUE(MemoryWrites().empty());
}

TEST_P(NetworkPageRefusalTest, LoadingSwitchingPagesAndCancelSendNothingAndDiscardEdits)
{
    OpenOnLine({{28, 0}});
    NetworkPage& lan = Page(NetworkPageKind::Lan);
    // Changes the edit copy only; the mixer still holds mode 0.
    lan.ModeClick(1);
    EXPECT_TRUE(lan.LabelMode(1)->isActive());
    // Going through the pages loads them again, which drops the unsaved mode 1 from both the label
    // and the edit copy.
    for (int page = 1; page <= 3; ++page)
        setup->ShowSetupPage(page);
    EXPECT_TRUE(lan.LabelMode(0)->isActive());
    EXPECT_EQ(SelectedEdit()[28], 0);

    lan.ModeClick(1);
    // No at the Cancel question keeps the edit; Yes below brings back the stored mode.
    answerAsks = ui::PromptAnswer::No;
    lan.BtnClick(NetworkPage::kCancel);
    EXPECT_TRUE(lan.LabelMode(1)->isActive());
    answerAsks = ui::PromptAnswer::Yes;
    for (const NetworkPageKind kind : {NetworkPageKind::Lan, NetworkPageKind::Wlan, NetworkPageKind::AccessPoint})
        Page(kind).BtnClick(NetworkPage::kCancel);
    EXPECT_TRUE(lan.LabelMode(0)->isActive());
    ASSERT_FALSE(ui::PromptService::instance().history().empty());
    EXPECT_EQ(ui::PromptService::instance().history().back().title, QStringLiteral("Cancel"));
    EXPECT_EQ(ui::PromptService::instance().history().back().text, QStringLiteral("Are you sure?"));
    setup->InitSetupPar();
    // The log was last cleared in OpenOnLine, so this covers every click, page change, Cancel and
    // reload of the test.
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
    // Loading must leave this flag down when it returns.
    EXPECT_FALSE(link.SetupSendingSuppressed);
}

TEST_P(NetworkPageRefusalTest, TypedKeysReachTheMixerButNoTraceLineAndNoFile)
{
    OpenOnLine();
    // Created before the Apply calls, so that it records both writes.
    FrmTestCmd trace(link);
    const QString wlanKey = QStringLiteral("Wl4nSecretKey!");
    const QString apKey = QStringLiteral("Acc3ssP0intKey");
    NetworkPage& wlan = Page(NetworkPageKind::Wlan);
    NetworkPage& ap = Page(NetworkPageKind::AccessPoint);
    for (NetworkPage* page : {&wlan, &ap}) {
        Type(page->TextSSID(), QStringLiteral("Stage"));
        page->SecurityClick(3);
        EXPECT_EQ(page->TextKey()->echoMode(), QLineEdit::Password);
    }
    Type(wlan.TextKey(), wlanKey);
    Type(ap.TextKey(), apKey);
    Apply(wlan);
    Apply(ap);
    ASSERT_EQ(MemoryWrites().size(), 2u);
    const QByteArray wlanBytes = wlanKey.toLatin1();
    // The key text starts at address 90, behind its length byte at 89. This proves that the key
    // was really sent, without which the searches below would mean little.
    EXPECT_EQ(sim->ReadMemory(90, 14), std::vector<uint8_t>(wlanBytes.begin(), wlanBytes.end()));

    // Spells each byte in upper-case hex, so 'K' becomes 4B. Joined with spaces, the result can be
    // searched for in a trace line.
    const auto hexOf = [](const QString& key) {
        QStringList bytes;
        for (const char c : key.toLatin1())
            bytes << QString::number(static_cast<uint8_t>(c), 16).toUpper();
        return bytes;
    };
    // One line for each Apply. Without this check an empty trace would pass the loop below.
    ASSERT_EQ(trace.Lines().size(), 2);
    for (const QString& line : trace.Lines())
        for (const QString& key : {wlanKey, apKey})
            for (int i = 0; i + 3 <= key.size(); ++i)  // no three key bytes in a row
                EXPECT_FALSE(line.contains(hexOf(key.mid(i, 3)).join(u' '))) << line.toStdString();

    // Writes the device list and a preset file of each kind, whatever the family under test, into
    // one folder.
    const std::filesystem::path folder = connect.StartFolder;
    ASSERT_EQ(SaveDeviceList(folder / "StartPrj.lst", image.DeviceTable), DeviceListResult::Ok);
    ASSERT_EQ(SavePresetFile16(folder / "mix.q16", image.DeviceState16[0]), PresetFileStatus::Ok);
    ASSERT_EQ(SavePresetFile28(folder / "mix.q28", image.DeviceState28[0]), PresetFileStatus::Ok);
    // Reads every file in the folder, including those that were there before the three saves.
    for (const QString& name : QDir(QString::fromStdString(folder.string())).entryList(QDir::Files)) {
        QFile file(QString::fromStdString((folder / name.toStdString()).string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(wlanKey.toLatin1())) << name.toStdString();
        EXPECT_FALSE(bytes.contains(apKey.toLatin1())) << name.toStdString();
    }

    // Reloading never shows a stored key.
    setup->InitSetupPar();
    EXPECT_TRUE(wlan.TextKey()->text().isEmpty());
    EXPECT_TRUE(ap.TextKey()->text().isEmpty());
}

TEST_P(NetworkPageRefusalTest, TextBoxesTakeOnlyWindows1252Characters)
{
    OpenOnLine();
    NetworkPage& wlan = Page(NetworkPageKind::Wlan);
    Type(wlan.TextSSID(), QStringLiteral("Caf\u00E9"));
    // The star has no Windows-1252 form. The insertion is refused as a whole, so the earlier text
    // stays, not "Star " without its last character.
    Type(wlan.TextSSID(), QStringLiteral("Star \u2605"));
    EXPECT_EQ(wlan.TextSSID()->text(), QStringLiteral("Caf\u00E9"));
    wlan.SecurityClick(2);
    Type(wlan.TextKey(), QStringLiteral("\u20ACuro-key"));  // the euro sign has a single-byte form
    // Eight characters, enough for this security, so only the character set can be the reason for
    // refusal.
    Type(wlan.TextKey(), QStringLiteral("\u4E2D\u6587\u5BC6\u7801\u5BC6\u7801\u5BC6\u7801"));
    EXPECT_EQ(wlan.TextKey()->text(), QStringLiteral("\u20ACuro-key"));
    Apply(wlan);
    ASSERT_EQ(MemoryWrites().size(), 1u);
    // The SSID text starts at payload 15 and its fourth character is one byte, 0xE9. The key
    // starts at 49, where the euro sign is 0x80.
    EXPECT_EQ(MemoryWrites()[0][8 + 15 + 3], 0xE9);
    EXPECT_EQ(MemoryWrites()[0][8 + 49], 0x80);
}

// Both families run the same cases, named family16 and family28.
INSTANTIATE_TEST_SUITE_P(Families, NetworkPageRefusalTest, testing::Values(16, 28),
                         [](const auto& info) { return "family" + std::to_string(info.param); });

}  // namespace
}  // namespace qz::test
