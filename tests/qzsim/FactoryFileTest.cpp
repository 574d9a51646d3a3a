// The factory preset files the simulator writes for the demo: each loads as the program's
// factory preset of its family and is the simulated mixer's factory mix block, in record order.
#include "qzsim/DeviceMemory.h"
#include "qzsim/FactoryFile.h"
#include "qzsim/SimOptions.h"
#include "state/PresetFiles.h"
#include "state/StatePacking.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

TEST(FactoryFile, LoadsAsTheFamilysFactoryPresetAndIsTheMixersFactoryMix)
{
    struct Case {
        int family;
        qz::MixerFamily programFamily;
        const char* name;
        std::uintmax_t size;
    } const cases[] = {
        {16, qz::MixerFamily::Family16, qz::kFactoryPresetFile16, 1792},
        {28, qz::MixerFamily::Family28, qz::kFactoryPresetFile28, 3104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::filesystem::path folder = dir.path().toStdString();
        ASSERT_TRUE(qzsim::WriteFactoryFile(QString::fromStdString((folder / c.name).string()), c.family));
        EXPECT_EQ(std::filesystem::file_size(folder / c.name), c.size);

        const auto image = std::make_unique<qz::DeviceImage>();
        ASSERT_EQ(qz::LoadFactoryPreset(*image, c.programFamily, 3, folder), qz::PresetFileStatus::Ok);
        EXPECT_EQ(image->PresetNames[3].Current, "Default");
        // Record order: a channel's name is spread over the record, one byte per channel apart.
        const auto nameOfChannel2 = [&](int j) {
            return c.family == 28 ? image->DeviceState28[3].InName(1, j) : image->DeviceState16[3].InName(1, j);
        };
        EXPECT_EQ(nameOfChannel2(0), 'C');
        EXPECT_EQ(nameOfChannel2(1), 'H');
        EXPECT_EQ(nameOfChannel2(2), '2');

        // Packed back into device order, the record is the mixer's factory mix block byte for byte.
        qz::MemoryImage packed{};
        if (c.family == 28)
            qz::PackStateRecord28(image->DeviceState28[3], packed);
        else
            qz::PackStateRecord16(image->DeviceState16[3], packed);
        qzsim::SimConfig config;
        config.family = c.family;
        const qzsim::DeviceMemory mixer(config);
        const int mixStart = qzsim::DeviceMemory::kMixStart;
        const std::vector<uint8_t> factoryMix = mixer.Read(mixStart, mixer.ImageSize() - mixStart);
        EXPECT_TRUE(std::equal(factoryMix.begin(), factoryMix.end(), packed.begin() + mixStart));
    }
}

TEST(FactoryFile, TheCommandLineNamesTheFileAndTheFamily)
{
    const auto options = qzsim::ParseSimOptions({"--write-factory", "run/FactoryPreset28.ini", "--family", "28"},
                                                QProcessEnvironment());
    ASSERT_TRUE(options.error.isEmpty()) << options.error.toStdString();
    EXPECT_EQ(options.writeFactory, "run/FactoryPreset28.ini");
    EXPECT_EQ(options.config.family, 28);
    EXPECT_FALSE(qzsim::WriteFactoryFile(QStringLiteral("/nonexistent-folder/FactoryPreset.ini"), 16));
}

}  // namespace
