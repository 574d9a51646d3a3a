// Bytes from the network and from files in every length and value: the parsers and the
// announcement handler take what fits and drop the rest, never reading outside the input.
#include "ConnectRig.h"

#include "link/connect/AnnounceMessage.h"
#include "link/connect/DeviceAnnounce.h"
#include "link/connect/ScanRange.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

using namespace qz;
using namespace qz::test;

// The seed is fixed, so a failure comes back with the same messages on the next run.
TEST(OutsideInput, RandomAnnouncementsAreCheckedBeforeUse)
{
    ConnectRig rig;
    ui::ScopedPromptAnswers answers(AnswerAll(ui::PromptAnswer::No));
    std::mt19937 random(6);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        // Lengths run from 0 to 39, on both sides of the valid 26.
        QByteArray msg(static_cast<qsizetype>(random() % 40), '\0');
        for (auto& b : msg)
            b = static_cast<char>(random());
        // Random bytes would hardly ever pass the checks. Messages of the right length on even
        // passes therefore get the expected first byte and a matching sum, kept to its low eight
        // bits, so that random contents also reach the code behind the checks.
        if (i % 2 == 0 && msg.size() == 26) {
            msg[0] = 0x16;
            msg[25] = static_cast<char>(std::accumulate(msg.begin(), msg.begin() + 25, 0u,
                                                        [](unsigned s, char c) { return s + static_cast<uint8_t>(c); }));
        }
        const auto parsed = connect::ParseAnnounce(
            std::span(reinterpret_cast<const uint8_t*>(msg.constData()), static_cast<std::size_t>(msg.size())));
        accepted += parsed ? 1 : 0;
        UDP_DeviceAnnounce(rig.ctx, QStringLiteral("192.0.2.%1").arg(i % 250), msg, i % 3 != 0);
    }
    EXPECT_GT(accepted, 0);
    // A unique id is either absent or twelve digits long, so the remainder is 0 for both; a partly
    // written id would show here.
    for (int row = 1; row <= connect::DeviceGrid::kLastRow; ++row)
        EXPECT_EQ(rig.ctx.Grid.Cell(row, connect::ColUniqueId).size() % 12, 0u);
}

TEST(OutsideInput, RandomScanRangeFilesAndBoxTexts)
{
    std::mt19937 random(7);
    const char* texts[] = {"", "-", "1e400", "nan", "inf", "300", "-7", "12.5", "0x10", " 9 ", "99999999999999999999"};
    for (int i = 0; i < 2000; ++i) {
        // The files may be empty, too short or longer than the 24 bytes of a full one, and reading
        // must cope with each.
        std::vector<uint8_t> file(random() % 40);
        for (auto& b : file)
            b = static_cast<uint8_t>(random());
        const auto range = connect::ReadScanRange(file, {});
        for (const auto& host : connect::ExpandScanRange(range))
            EXPECT_LE(host.size(), 15u);
        connect::ScanRangeBoxes boxes;
        boxes.Load(range);
        boxes.SetText(static_cast<int>(random() % 8), texts[random() % std::size(texts)]);
        // One box gets a text that may not be a number in range. Range() then gives nothing; if it
        // gives a range, that must expand to at most 254 hosts.
        if (const auto typed = boxes.Range(range)) {
            const auto hosts = connect::ExpandScanRange(*typed);
            EXPECT_LE(hosts.size(), 254u);
        }
    }
}
