/*
 * Gives the firmware tests a simulated mixer on loopback, image files to send and a record of what
 * the loader reports. A test starts the mixer, which also points the command port at it, then
 * writes an image, connects the recorder to its own loader and runs the update. Afterwards it
 * compares two views of the same run: the events the loader raised and the messages the simulator
 * logged.
 */
#pragma once
// A simulated mixer in its boot loader (or not) on loopback, firmware images in a folder of the
// test's own, and the loader's events as they were raised.

#include "platform/firmware/FwLoader.h"
#include "platform/net/NetSettings.h"
#include "qzsim/FirmwareImage.h"
#include "qzsim/Simulator.h"
#include "support/LoopbackSim.h"
#include "support/SavedNetPorts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

namespace qz::test {

inline constexpr const char* kLoaderHost = "127.0.0.4";

// A file of `size` bytes (zeros) in `folder`; empty when it could not be made.
inline QString FileOfSize(const QTemporaryDir& folder, const char* name, qint64 size)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    // The file is cut or extended to the size by resize, so a large one needs no buffer. It is
    // closed when the QFile goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.resize(size) ? path : QString();
}

// One FwLoadProgress signal. Code 0 is plain progress and any other code is a failure.
struct LoaderEvent {
    int code;
    std::string status;
    int progress;
};

class LoaderTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    void StartMixer(int family, bool bootloader = true, uint8_t mode = 0, int port = 0)
    {
        qzsim::SimConfig config = testsupport::SimAt(kLoaderHost, family);
        // Port 0 lets the simulator take a free port, so the port must be read back after Start
        // and set as the command port. Without that the loader would try another port.
        config.port = port;
        config.bootloader = bootloader;
        config.connectionMode = mode;
        sim = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(sim->Start());
        net::SetCommandPort(sim->Port());
    }

    QString Image(int family, std::array<uint8_t, 3> version, std::size_t size, const char* name = "fw.sfu")
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(qzsim::WriteFirmwareImage(path, family, version, size));
        return path;
    }

    void RecordEvents(firmware::FwLoader& from)
    {
        // The loader is also the context object, so the connection ends with it. The events stay
        // in the fixture and can be read after the loader is gone.
        QObject::connect(&from, &firmware::FwLoader::FwLoadProgress, &from,
                         [this](int code, const QString& status, int progress) {
                             events.push_back({code, status.toStdString(), progress});
                         });
    }

    std::vector<LoaderEvent> Failures() const
    {
        std::vector<LoaderEvent> failures;
        for (const LoaderEvent& e : events)
            if (e.code != 0)
                failures.push_back(e);
        return failures;
    }

    // The boot loader messages in log order, without the identify frame and the ack, so an index
    // is a message's place in the update.
    std::vector<std::vector<uint8_t>> LoaderMessages() const
    {
        std::vector<std::vector<uint8_t>> messages;
        for (const qzsim::LogEntry& entry : sim->Log())
            if (entry.kind == qzsim::LogEntry::Kind::LoaderMessage)
                messages.push_back(entry.bytes);
        return messages;
    }

    // Declared first and so destroyed last, after the simulator has gone.
    SavedNetPorts savedPorts_;
    QTemporaryDir folder;
    std::unique_ptr<qzsim::Simulator> sim;
    std::vector<LoaderEvent> events;
};

}  // namespace qz::test
