// The faults the fault matrix adds to the simulator: another client's id on the answers of one
// code, a closed link whose reconnection is refused, and faults on the boot loader's answers.
#include "SimTestSupport.h"

#include "platform/firmware/FwLoader.h"
#include "platform/firmware/LoaderMessages.h"
#include "platform/net/NetSettings.h"
#include "qzsim/FirmwareImage.h"
#include "support/SavedNetPorts.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

using qzsim::Fault;
using qzsim::FaultKind;
using qzsim::LogEntry;
using simtest::SimLink;

TEST(SimFaults, ForeignIdHitsOnlyItsCodeAndCount)
{
    qzsim::Simulator sim(simtest::Config(16));
    ASSERT_TRUE(sim.Start());
    SimLink link(sim);
    const uint8_t own = link.Command(0, {}, 30)[2];
    Fault fault{FaultKind::ForeignId, 1};
    fault.after = 1;
    fault.clientId = 77;
    sim.SetFault(22, fault);
    EXPECT_EQ(link.Command(22, {})[2], own);
    EXPECT_EQ(link.Command(1, {})[2], own);
    const auto hit = link.Command(22, {});
    EXPECT_EQ(hit[2], 77);
    EXPECT_EQ(hit[12], 0xF7) << "otherwise the right answer";
    EXPECT_EQ(link.Command(22, {})[2], own);
}

TEST(SimFaults, CloseAndRefuseDropsTheLinkAndRefusesUntilAllowedAgain)
{
    qzsim::Simulator sim(simtest::Config(16));
    ASSERT_TRUE(sim.Start());
    SimLink link(sim);
    sim.SetFault(22, {FaultKind::CloseAndRefuse, 1});
    link.Command(22, {});
    EXPECT_NE(link.result, 0);
    EXPECT_TRUE(sim.WaitFor([&] { return !link.link.IsLinkOpen(0); }));
    EXPECT_FALSE(SimLink(sim).opened);
    EXPECT_FALSE(SimLink(sim).opened);
    sim.SetRefuseConnections(false);
    SimLink again(sim);
    ASSERT_TRUE(again.opened);
    EXPECT_EQ(again.Command(22, {})[12], 0xF7) << "the fault hit once";
}

TEST(SimFaults, LoaderAnswerFaultHitsTheCountedAnswer)
{
    qz::test::SavedNetPorts ports;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString image = folder.filePath(QStringLiteral("fw.sfu"));
    ASSERT_TRUE(qzsim::WriteFirmwareImage(image, 16, {1, 3, 0}, 2000));
    qzsim::SimConfig config = simtest::Config(16);
    config.bootloader = true;
    qzsim::Simulator sim(config);
    ASSERT_TRUE(sim.Start());
    qz::net::SetCommandPort(sim.Port());
    qz::firmware::FwLoader loader;
    loader.SetAnswerTimeouts(testsupport::kAnswerWaitMs, testsupport::kAnswerWaitMs);

    // HELLO is answered as usual, ERASE's answer comes all zero.
    Fault fault{FaultKind::AllZeroAnswer, 1};
    fault.after = 1;
    sim.SetLoaderAnswerFault(fault);
    EXPECT_EQ(loader.Load(image, config.host), qz::firmware::EventChecksum);
    // The simulator logs an answer once it has sent it: on a loaded machine the load can return
    // before the second answer is in the log.
    std::vector<std::vector<uint8_t>> answers;
    QDeadlineTimer deadline(10000);
    do {
        answers.clear();
        for (const LogEntry& entry : sim.Log())
            if (entry.kind == LogEntry::Kind::Answer && entry.bytes.size() != 30)  // not the identify's
                answers.push_back(entry.bytes);
        if (answers.size() >= 2u)
            break;
        QThread::msleep(10);
    } while (!deadline.hasExpired());
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_GE(answers[0].size(), 4u);
    EXPECT_TRUE(std::equal(answers[0].begin(), answers[0].begin() + 4, "QZFW"));
    EXPECT_TRUE(std::all_of(answers[1].begin(), answers[1].end(), [](uint8_t b) { return b == 0; }));

    // Used up: the next load goes through.
    EXPECT_EQ(loader.Load(image, config.host), 0);
    EXPECT_FALSE(sim.InBootLoader());
}
