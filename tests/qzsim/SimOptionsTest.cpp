// The qzsim command line and the announcement it sends.
#include "qzsim/Announcement.h"
#include "qzsim/SimOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(SimOptions, CommandLinesGiveTheirConfiguration)
{
    QProcessEnvironment env;
    // No --port is given below, so the expected command port 41001 comes from this environment.
    // The listen port 42000 is expected twice: as the forward port and as the port of the single
    // default announce target.
    env.insert("QZ_COMMAND_PORT", "41001");
    env.insert("QZ_LISTEN_PORT", "42000");
    const auto demo = qzsim::ParseSimOptions(
        {"--family", "28", "--model", "QZ28D", "--host", "127.0.0.3", "--name", "QZ28 Demo", "--fw", "0.0.8"}, env);
    ASSERT_TRUE(demo.error.isEmpty()) << demo.error.toStdString();
    EXPECT_EQ(demo.config.family, 28);
    EXPECT_EQ(demo.config.modelCode, 17);
    EXPECT_EQ(demo.config.host, "127.0.0.3");
    EXPECT_EQ(demo.config.port, 41001);
    EXPECT_EQ(demo.config.forwardPort, 42000);
    EXPECT_EQ(demo.config.name, "QZ28 Demo");
    EXPECT_EQ(demo.config.firmware, (std::array<uint8_t, 3>{0, 0, 8}));
    // Without --uid the expected id ends in 0, 0, 3, the same values as the last three octets of
    // the host 127.0.0.3.
    EXPECT_EQ(demo.config.uniqueId, (std::array<uint8_t, 6>{0x00, 0x51, 0x5A, 0, 0, 3}));
    ASSERT_EQ(demo.config.announceTargets.size(), 1u);
    EXPECT_EQ(demo.config.announceTargets[0].host, "127.0.0.1");
    EXPECT_EQ(demo.config.announceTargets[0].port, 42000);
    EXPECT_TRUE(demo.demoMeters);

    const auto plain = qzsim::ParseSimOptions({"--model", "QZ28E", "--port", "5000", "--announce",
                                               "127.0.0.9:7000", "--announce", "127.0.0.8", "--uid",
                                               "000aff1001b2", "--mode", "WLAN", "--quiet-meters"},
                                              QProcessEnvironment());
    ASSERT_TRUE(plain.error.isEmpty()) << plain.error.toStdString();
    EXPECT_EQ(plain.config.family, 28) << "the model decides the family";
    EXPECT_EQ(plain.config.port, 5000);
    EXPECT_EQ(plain.config.connectionMode, 1);
    // The twelve hex digits are read in pairs, so 000aff1001b2 gives 00 0A FF 10 01 B2, and lower
    // case is accepted.
    EXPECT_EQ(plain.config.uniqueId, (std::array<uint8_t, 6>{0x00, 0x0A, 0xFF, 0x10, 0x01, 0xB2}));
    ASSERT_EQ(plain.config.announceTargets.size(), 2u);
    EXPECT_EQ(plain.config.announceTargets[0].port, 7000);
    // The second target names no port, and with an empty environment 41016 is expected for it.
    EXPECT_EQ(plain.config.announceTargets[1].port, 41016);
    EXPECT_FALSE(plain.demoMeters);

    const auto defaults = qzsim::ParseSimOptions({"--no-announce"}, QProcessEnvironment());
    ASSERT_TRUE(defaults.error.isEmpty());
    EXPECT_EQ(defaults.config.family, 16);
    EXPECT_EQ(defaults.config.modelCode, 0);
    EXPECT_EQ(defaults.config.port, 1001);
    EXPECT_TRUE(defaults.config.announceTargets.empty());
}

TEST(SimOptions, BadCommandLinesAreRefused)
{
    // Besides unknown names, the rows hold values that break one rule each: a 28 model with family
    // 16, a host name where an address is wanted, a version part of 300 that does not fit a byte,
    // an id of five digits, a port above 65535 and an option whose value is missing.
    const QStringList bad[] = {
        {"--family", "20"},
        {"--family", "16", "--model", "QZ28A"},
        {"--model", "QZ99"},
        {"--host", "mixer.local"},
        {"--port", "0"},
        {"--fw", "1.2"},
        {"--fw", "1.2.300"},
        {"--uid", "12345"},
        {"--uid", "zz0000000000"},
        {"--mode", "USB"},
        {"--announce", "127.0.0.1:99999"},
        {"--frobnicate", "1"},
        {"--name"},
    };
    for (const QStringList& args : bad) {
        EXPECT_FALSE(qzsim::ParseSimOptions(args, QProcessEnvironment()).error.isEmpty())
            << args.join(' ').toStdString();
    }
}

TEST(Announcement, CheckByteIsTheLowByteOfTheSum)
{
    std::array<uint8_t, 16> name{};
    name.fill(' ');
    const auto msg = qzsim::BuildAnnouncement(0, 16, {0x00, 0x0A, 0xFF, 0x10, 0x01, 0xB2}, name);
    ASSERT_EQ(msg.size(), 26u);
    EXPECT_EQ(msg[0], 0x16);
    unsigned sum = 0;
    for (int i = 0; i < 25; ++i) {
        sum += msg[static_cast<size_t>(i)];
    }
    EXPECT_EQ(msg[25], sum % 256);
    // The same sum by hand: 22 + 16 + 10 + 255 + 16 + 1 + 178 = 498, and sixteen blanks add 512.
    // That makes 1010, so the check byte is 1010 - 3 * 256 = 242.
    EXPECT_EQ(msg[25], (0x16 + 16 + 0x0A + 0xFF + 0x10 + 0x01 + 0xB2 + 16 * 32) % 256);
}

}  // namespace
