// Apply on the LAN, WLAN and access-point pages against a simulated mixer of each family: the
// memory write on the wire, what the mixer and the setup record hold afterwards.

#include "NetPageFixture.h"

#include "link/LinkContext.h"

#include <string>

namespace qz::test {
namespace {

// Edits the network pages as a user would and, after Apply, compares the write frame the simulator
// logged with the simulator's memory and the setup record. OpenOnLine lays stored bytes into the
// mixer before its row is loaded, so they have to be passed to it, not written later. Eight header
// bytes precede the payload, hence the many 8 + n indices. Payload byte n belongs to setup address
// start + n, where the start is 28 for LAN, 41 for WLAN and 122 for the access point.
constexpr const char* kRebootQuestion = "The settings will be applied after reboot the device,\r\ndo you want to continue?";

std::vector<uint8_t> Spaces(std::size_t n) { return std::vector<uint8_t>(n, ' '); }

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The form an SSID or key has in its 32-byte field: "QZ-AP" becomes five characters and 27 spaces.
// A longer text would be cut to 32.
std::vector<uint8_t> Padded(const std::string& text)
{
    std::vector<uint8_t> bytes = Bytes(text);
    bytes.resize(32, ' ');
    return bytes;
}

// Copies count bytes beginning at from. The iterators are not range-checked, so from + count must
// not exceed v.size().
std::vector<uint8_t> Slice(const std::vector<uint8_t>& v, std::size_t from, std::size_t count)
{
    return {v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(from + count)};
}

using NetworkPageApplyTest = NetPageTest;

TEST_P(NetworkPageApplyTest, LanApplySendsTheThirteenBytesAndTheMixerHoldsThem)
{
    // The stored mode is 1, so the 0x00 that leads the expected payload shows that ModeClick(0)
    // took effect.
    OpenOnLine({{28, 1}});
    NetworkPage& lan = Page(NetworkPageKind::Lan);
    lan.ModeClick(0);
    TypeAddress(lan, NetworkPage::RowIp, {"192", "168", "0", "50"});
    TypeAddress(lan, NetworkPage::RowNet, {"255", "255", "255", "0"});
    TypeAddress(lan, NetworkPage::RowGateway, {"192", "168", "0", "1"});
    Apply(lan);

    const std::vector<uint8_t> payload{0x00, 0xC0, 0xA8, 0x00, 0x32, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x00, 0x01};
    // Code 0x11 is the 17 that MemoryWrites filters on. Address 0x001C = 28 and length 0x000D = 13
    // follow, high byte first.
    std::vector<uint8_t> frame{0xF0, 0x16, link.ClientId, 0x11, 0x00, 0x1C, 0x00, 0x0D};
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(0xF7);
    ASSERT_EQ(MemoryWrites().size(), 1u);
    EXPECT_EQ(MemoryWrites()[0], frame);
    // The same 13 bytes must be in the mixer and in the record, or the two would disagree after
    // Apply.
    EXPECT_EQ(sim->ReadMemory(28, 13), payload);
    EXPECT_EQ(RecordRange(28, 13), payload);
    // OpenOnLine cleared the history, so a single prompt means that a successful Apply asks its
    // question and reports nothing more.
    ASSERT_EQ(PromptTexts().size(), 1u);
    EXPECT_EQ(PromptTexts()[0], QString::fromLatin1(kRebootQuestion));
    EXPECT_EQ(ui::PromptService::instance().history()[0].title, QStringLiteral("Apply"));
    // The page keeps what was typed.
    EXPECT_EQ(lan.Address(NetworkPage::RowIp, 3)->text(), QStringLiteral("50"));
}

TEST_P(NetworkPageApplyTest, WlanApplySendsEightyOneBytesFromAddress41)
{
    OpenOnLine();
    NetworkPage& wlan = Page(NetworkPageKind::Wlan);
    // Each edit has its own place in the payload: enable at 0, mode at 1, the twelve octets at 2
    // to 13, SSID length and text at 14 to 46, security at 47, key length and text at 48 to 80.
    wlan.EnableClick();
    wlan.ModeClick(1);
    TypeAddress(wlan, NetworkPage::RowIp, {"10", "0", "0", "7"});
    TypeAddress(wlan, NetworkPage::RowNet, {"255", "255", "0", "0"});
    TypeAddress(wlan, NetworkPage::RowGateway, {"10", "0", "0", "1"});
    Type(wlan.TextSSID(), QStringLiteral("Stage Network"));
    wlan.SecurityClick(3);
    Type(wlan.TextKey(), QStringLiteral("pass1234"));
    Apply(wlan);

    ASSERT_EQ(MemoryWrites().size(), 1u);
    const std::vector<uint8_t> frame = MemoryWrites()[0];
    // 8 header bytes + 81 payload bytes + 1 end byte.
    ASSERT_EQ(frame.size(), 90u);
    // Code 17, address 0x0029 = 41, length 0x0051 = 81. Starting at 3 skips the two fixed bytes
    // and the client id.
    EXPECT_EQ(Slice(frame, 3, 5), (std::vector<uint8_t>{0x11, 0x00, 0x29, 0x00, 0x51}));
    const std::vector<uint8_t> payload = Slice(frame, 8, 81);
    EXPECT_EQ(Slice(payload, 0, 14), (std::vector<uint8_t>{1, 1, 10, 0, 0, 7, 255, 255, 0, 0, 10, 0, 0, 1}));
    // The length byte counts the typed characters, the inner space included (5 + 1 + 7), but not
    // the padding.
    EXPECT_EQ(payload[14], 13);
    EXPECT_EQ(Slice(payload, 15, 32), Padded("Stage Network"));
    EXPECT_EQ(payload[47], 3);
    // A key shorter than the SSID: each field holds its own text followed by spaces.
    EXPECT_EQ(payload[48], 8);
    EXPECT_EQ(Slice(payload, 49, 32), Padded("pass1234"));
    EXPECT_EQ(sim->ReadMemory(41, 81), payload);
    EXPECT_EQ(RecordRange(41, 81), payload);
}

TEST_P(NetworkPageApplyTest, AccessPointApplyEndsWithTheChannel)
{
    // Address 202 is the last byte of the access point's range: 122 + 80.
    OpenOnLine({{202, 3}});
    NetworkPage& ap = Page(NetworkPageKind::AccessPoint);
    EXPECT_EQ(ap.LabelChannel()->text(), QStringLiteral("Channel 3"));
    // Three steps up from the stored 3. The label has to follow at once, before Apply.
    ap.UpDownChannel()->stepBy(3);
    EXPECT_EQ(ap.LabelChannel()->text(), QStringLiteral("Channel 6"));
    Type(ap.TextSSID(), QStringLiteral("QZ-AP"));
    ap.SecurityClick(2);
    Type(ap.TextKey(), QStringLiteral("12345678"));
    Apply(ap);

    ASSERT_EQ(MemoryWrites().size(), 1u);
    const std::vector<uint8_t> frame = MemoryWrites()[0];
    ASSERT_EQ(frame.size(), 90u);
    // Address 0x007A = 122 with the same length as the WLAN write, 81.
    EXPECT_EQ(Slice(frame, 3, 5), (std::vector<uint8_t>{0x11, 0x00, 0x7A, 0x00, 0x51}));
    const std::vector<uint8_t> payload = Slice(frame, 8, 81);
    // The SSID length is at 13 here, against 14 on the WLAN page. Every later field therefore sits
    // one byte earlier, and the channel takes the last byte, 80.
    EXPECT_EQ(payload[13], 5);
    EXPECT_EQ(Slice(payload, 14, 32), Padded("QZ-AP"));
    EXPECT_EQ(payload[46], 2);
    EXPECT_EQ(payload[47], 8);
    EXPECT_EQ(Slice(payload, 48, 32), Padded("12345678"));
    EXPECT_EQ(payload[80], 6);
    EXPECT_EQ(sim->MemoryAt(202), 6);
    EXPECT_EQ(RecordRange(122, 81), payload);
}

TEST_P(NetworkPageApplyTest, SsidOfOneOrThirtyTwoCharactersFillsItsField)
{
    OpenOnLine();
    NetworkPage& wlan = Page(NetworkPageKind::Wlan);
    // With security 0 no key is asked for, so the SSID alone decides whether Apply goes through.
    wlan.SecurityClick(0);
    const std::string full(32, 'S');
    // The shortest and the longest text for the field. Both go through the same page, so the
    // second write also shows that nothing of the first text is left.
    for (const std::string& ssid : {std::string("A"), full}) {
        Type(wlan.TextSSID(), QString::fromStdString(ssid));
        Apply(wlan);
    }
    const auto writes = MemoryWrites();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0][8 + 14], 1);
    std::vector<uint8_t> one{'A'};
    // One character and 31 spaces make up the 32 bytes.
    const auto pad = Spaces(31);
    one.insert(one.end(), pad.begin(), pad.end());
    EXPECT_EQ(Slice(writes[0], 8 + 15, 32), one);
    EXPECT_EQ(writes[1][8 + 14], 32);
    // A full field has no padding at all.
    EXPECT_EQ(Slice(writes[1], 8 + 15, 32), Bytes(full));
}

TEST_P(NetworkPageApplyTest, OpenSecuritySendsTheStoredKeyUnchanged)
{
    // Security is 0 on both pages, while the key lengths are 6 and 9 and the SSID lengths 3.
    std::vector<std::pair<int, uint8_t>> stored{{88, 0}, {89, 6}, {168, 0}, {169, 9}, {55, 3}, {135, 3}};
    // The fields are filled beyond their stored lengths. A key rebuilt from its first 6 or 9
    // characters and padded with spaces would differ from these bytes, so only an untouched copy
    // passes.
    for (int i = 0; i < 32; ++i) {
        stored.emplace_back(90 + i, static_cast<uint8_t>('a' + i % 26));
        stored.emplace_back(170 + i, static_cast<uint8_t>('A' + i % 26));
        stored.emplace_back(56 + i, 'w');
        stored.emplace_back(136 + i, 'p');
    }
    OpenOnLine(stored);
    // 33 bytes: the length byte and the 32-byte key field behind it.
    const auto wlanKey = sim->ReadMemory(89, 33);
    const auto apKey = sim->ReadMemory(169, 33);
    NetworkPage& wlan = Page(NetworkPageKind::Wlan);
    NetworkPage& ap = Page(NetworkPageKind::AccessPoint);
    // isVisibleTo asks about the box relative to its page, so the result does not depend on the
    // window being shown.
    EXPECT_FALSE(wlan.TextKey()->isVisibleTo(&wlan));
    // The length byte 3 limits what is shown, although the field holds 32 letters.
    EXPECT_EQ(wlan.TextSSID()->text(), QStringLiteral("www"));
    Apply(wlan);
    Apply(ap);

    const auto writes = MemoryWrites();
    ASSERT_EQ(writes.size(), 2u);
    // The WLAN key length is at 89 - 41 = 48, the access point's at 169 - 122 = 47.
    EXPECT_EQ(Slice(writes[0], 8 + 48, 33), wlanKey);
    EXPECT_EQ(Slice(writes[1], 8 + 47, 33), apKey);
}

TEST_P(NetworkPageApplyTest, StoredChannelOutsideTheRangeShowsAndWritesChannelOne)
{
    // The nearest values on either side of the range 1 to 11. The second round connects again, for
    // which OpenOnLine first disconnects the slot.
    for (const uint8_t storedChannel : {uint8_t{0}, uint8_t{12}}) {
        SCOPED_TRACE(storedChannel);
        // A two-letter SSID and security 0 keep Apply from being refused for some other reason.
        OpenOnLine({{202, storedChannel}, {135, 2}, {136, 'A'}, {137, 'P'}, {168, 0}});
        NetworkPage& ap = Page(NetworkPageKind::AccessPoint);
        EXPECT_EQ(ap.LabelChannel()->text(), QStringLiteral("Channel 1"));
        EXPECT_EQ(Record()[202], storedChannel);  // the record keeps the stored byte until Apply
        Apply(ap);
        ASSERT_EQ(MemoryWrites().size(), 1u);
        // The channel goes out as 1 though nobody touched the control: showing a replacement value
        // is enough to have it written.
        EXPECT_EQ(MemoryWrites()[0][8 + 80], 1);
        EXPECT_EQ(sim->MemoryAt(202), 1);
        EXPECT_EQ(Record()[202], 1);
    }
}

TEST_P(NetworkPageApplyTest, ChannelStepsStopAtOneAndEleven)
{
    OpenOnLine({{202, 11}});
    NetworkPage& ap = Page(NetworkPageKind::AccessPoint);
    ap.UpDownChannel()->stepBy(1);
    EXPECT_EQ(ap.LabelChannel()->text(), QStringLiteral("Channel 11"));
    // Ten steps down from 11 land exactly on 1; the single step after that has to be held there.
    ap.UpDownChannel()->stepBy(-10);
    EXPECT_EQ(ap.LabelChannel()->text(), QStringLiteral("Channel 1"));
    ap.UpDownChannel()->stepBy(-1);
    EXPECT_EQ(ap.LabelChannel()->text(), QStringLiteral("Channel 1"));
    // The edit copy follows the control without an Apply.
    EXPECT_EQ(SelectedEdit()[202], 1);
}

TEST_P(NetworkPageApplyTest, TypedOctetsAreCorrectedInTheBoxAndWrittenAsNumbers)
{
    OpenOnLine();
    NetworkPage& lan = Page(NetworkPageKind::Lan);
    // A typed first octet of 0 is raised to 1 in the box itself, so the user sees the number that
    // will be sent.
    Type(lan.Address(NetworkPage::RowIp, 0), QStringLiteral("0"));
    EXPECT_EQ(lan.Address(NetworkPage::RowIp, 0)->text(), QStringLiteral("1"));
    Type(lan.Address(NetworkPage::RowNet, 1), QStringLiteral("256"));
    EXPECT_EQ(lan.Address(NetworkPage::RowNet, 1)->text(), QStringLiteral("255"));
    Type(lan.Address(NetworkPage::RowGateway, 3), QStringLiteral("-1"));
    EXPECT_EQ(lan.Address(NetworkPage::RowGateway, 3)->text(), QStringLiteral("1"));
    QLineEdit* box = lan.Address(NetworkPage::RowIp, 2);
    Type(box, QStringLiteral("19"));
    box->end(false);
    // A letter behind "19" empties the whole box instead of being dropped alone. It must be filled
    // again, as Apply refuses an empty octet.
    box->insert(QStringLiteral("x"));
    EXPECT_EQ(box->text(), QString());
    // Leading zeros stay in the box, and the octet is written as 7.
    Type(box, QStringLiteral("007"));
    EXPECT_EQ(box->text(), QStringLiteral("007"));
    Apply(lan);
    ASSERT_EQ(MemoryWrites().size(), 1u);
    // Payload index 1 is the first IP octet, 3 the third, 6 the second mask octet and 12 the last
    // gateway octet.
    EXPECT_EQ(MemoryWrites()[0][8 + 1], 1);
    EXPECT_EQ(MemoryWrites()[0][8 + 3], 7);
    EXPECT_EQ(MemoryWrites()[0][8 + 6], 255);
    EXPECT_EQ(MemoryWrites()[0][8 + 12], 1);
}

TEST_P(NetworkPageApplyTest, StoredZeroAddressIsShownAndWrittenBackAsZero)
{
    // Addresses 29 to 32 hold the IP address and 33 to 36 the mask. The correction of a first
    // octet 0 applies to typing; a loaded 0 must survive, or a plain Apply would change the
    // mixer's address.
    OpenOnLine({{29, 0}, {30, 0}, {31, 0}, {32, 0}, {33, 255}, {34, 255}, {35, 255}, {36, 0}});
    NetworkPage& lan = Page(NetworkPageKind::Lan);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lan.Address(NetworkPage::RowIp, i)->text(), QStringLiteral("0"));
    EXPECT_EQ(lan.Address(NetworkPage::RowNet, 3)->text(), QStringLiteral("0"));
    Apply(lan);
    ASSERT_EQ(MemoryWrites().size(), 1u);
    // Starts at payload byte 1 to leave out the mode.
    EXPECT_EQ(Slice(MemoryWrites()[0], 8 + 1, 8), (std::vector<uint8_t>{0, 0, 0, 0, 255, 255, 255, 0}));
}

TEST_P(NetworkPageApplyTest, ChoiceBytesWithoutAButtonStayDarkAndGoBackAsLoaded)
{
    // Mode 5, mode 2 and security 7 match no label, and the access point stores security 1. The
    // key lengths of 4 are shorter than a typed key may be, so Apply would be refused if it
    // checked them here.
    OpenOnLine({{28, 5}, {42, 2}, {88, 7}, {168, 1}, {55, 1}, {56, 'W'}, {135, 1}, {136, 'A'}, {89, 4}, {169, 4}});
    const auto wlanKey = sim->ReadMemory(89, 33);
    const auto apKey = sim->ReadMemory(169, 33);
    NetworkPage& lan = Page(NetworkPageKind::Lan);
    NetworkPage& wlan = Page(NetworkPageKind::Wlan);
    NetworkPage& ap = Page(NetworkPageKind::AccessPoint);
    EXPECT_FALSE(lan.LabelMode(0)->isActive());
    EXPECT_FALSE(lan.LabelMode(1)->isActive());
    EXPECT_FALSE(wlan.LabelMode(0)->isActive() || wlan.LabelMode(1)->isActive());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(wlan.LabelSecurity(i)->isActive()) << i;
    // Index 1, the stored value, is left out of this loop.
    for (int i : {0, 2, 3})
        EXPECT_FALSE(ap.LabelSecurity(i)->isActive()) << i;
    EXPECT_FALSE(wlan.TextKey()->isVisibleTo(&wlan));
    EXPECT_FALSE(ap.TextKey()->isVisibleTo(&ap));

    Apply(lan);
    Apply(wlan);
    Apply(ap);
    const auto writes = MemoryWrites();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0][8], 5);
    // 42 - 41 = 1 and 88 - 41 = 47. For the access point below, 168 - 122 = 46.
    EXPECT_EQ(writes[1][8 + 1], 2);
    EXPECT_EQ(writes[1][8 + 47], 7);
    EXPECT_EQ(Slice(writes[1], 8 + 48, 33), wlanKey);
    EXPECT_EQ(writes[2][8 + 46], 1);
    EXPECT_EQ(Slice(writes[2], 8 + 47, 33), apKey);
}

// An answer without its end byte still confirms the write: the mixer took the range, so the
// setup record takes it too and holds what the mixer holds.
TEST_P(NetworkPageApplyTest, GarbledAnswerCountsAsDoneAndTheRecordTakesTheRange)
{
    OpenOnLine();
    NetworkPage& lan = Page(NetworkPageKind::Lan);
    // The fault is on code 17, the memory write, so loading the row beforehand is unaffected.
    sim->SetFault(17, {qzsim::FaultKind::NoEndByte, 1});
    Type(lan.Address(NetworkPage::RowIp, 3), QStringLiteral("77"));
    Apply(lan);
    // One frame only: the garbled answer must not lead to a second write.
    ASSERT_EQ(MemoryWrites().size(), 1u);
    EXPECT_TRUE(link.GarbledReply);
    EXPECT_EQ(sim->ReadMemory(28 + 4, 1), std::vector<uint8_t>{77});
    // Compared with the mixer's memory because only one octet was typed; the other twelve bytes
    // are whatever was loaded.
    EXPECT_EQ(RecordRange(28, 13), sim->ReadMemory(28, 13));
    EXPECT_EQ(lan.Address(NetworkPage::RowIp, 3)->text(), QStringLiteral("77"));
}

// Runs each test once per mixer family, as family16 and family28. The value decides which
// simulator is started and which record is compared.
INSTANTIATE_TEST_SUITE_P(Families, NetworkPageApplyTest, testing::Values(16, 28),
                         [](const auto& info) { return "family" + std::to_string(info.param); });

}  // namespace
}  // namespace qz::test
