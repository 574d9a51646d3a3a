// Filling the three network pages (InitSetupPar), set against the 100-ms meter period, and a
// 1-MiB firmware upload through the loader against the bare request/answer round trips of the
// same messages to the same simulated boot loader.
#include "link/LinkContext.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "platform/firmware/FwLoader.h"
#include "platform/firmware/LoaderMessages.h"
#include "platform/net/NetSettings.h"
#include "qzsim/FirmwareImage.h"
#include "qzsim/Simulator.h"
#include "setup/FrmSetup.h"
#include "setup/SetupContext.h"
#include "state/DeviceImage.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times a settings fill on an in-memory device record, and two ways of sending a firmware image to
// a simulated boot loader. Both upload benchmarks start a new simulator per iteration and stop it
// again with the clock paused. The loader is handed no port, so StartBootLoader sets it through
// SetCommandPort before Load runs; the raw variant asks the simulator for it and drives its own
// socket with RoundTrip. Both count the same image size per iteration, which makes their
// throughput figures comparable.
constexpr const char* kBootHost = "127.0.0.4";
constexpr std::size_t kImageSize = 1024 * 1024;

void InitSetupPar(benchmark::State& state)
{
    qz::DeviceImage image;
    qz::LinkContext link(nullptr, &image);
    qz::ConnectScreens screens;
    qz::ConnectContext connect(link, image, screens);
    qz::SetupHost host;
    qz::SetupContext ctx(connect, host);
    // A reference into the image that link and connect were built on, so these values are in place
    // before FrmSetup is constructed.
    auto& record = image.DeviceSetup16[0];
    record.LanIp = {192, 168, 0, 50};
    record.WlanSsidLen = 12;
    record.WlanSsid.fill('W');
    record.WlanSecurity = 3;
    record.ApSsidLen = 8;
    record.ApSsid.fill('A');
    record.ApChannel = 6;
    qz::FrmSetup setup(ctx);
    for (auto _ : state)
        setup.InitSetupPar();
}

std::unique_ptr<qzsim::Simulator> StartBootLoader()
{
    qzsim::SimConfig config;
    config.host = QString::fromLatin1(kBootHost);
    config.bootloader = true;
    config.announceIntervalMs = 0;
    auto sim = std::make_unique<qzsim::Simulator>(config);
    // Null reports a failed start and leaves the command port as it was; both callers turn it into
    // a skipped benchmark.
    if (!sim->Start())
        return nullptr;
    qz::net::SetCommandPort(sim->Port());
    return sim;
}

QString WriteImage(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("bench.sfu"));
    // The file lasts as long as dir, since QTemporaryDir removes its contents when destroyed; a
    // failed write gives a null string.
    return qzsim::WriteFirmwareImage(path, 16, {1, 3, 0}, kImageSize) ? path : QString();
}

void FirmwareUpload(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = WriteImage(dir);
    for (auto _ : state) {
        state.PauseTiming();
        auto sim = StartBootLoader();
        state.ResumeTiming();
        qz::firmware::FwLoader loader;
        if (!sim || loader.Load(path, QString::fromLatin1(kBootHost)) != 0) {
            state.SkipWithError("upload failed");
            return;
        }
        state.PauseTiming();
        sim.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kImageSize));
}

// Sends the request, then reads until answerLength bytes are in; with 0 it returns once the
// request is written out. answerLength must not exceed the 64-byte buffer. The 4000 ms limit
// applies to a single wait, not to the whole exchange.
bool RoundTrip(QTcpSocket& socket, const std::vector<uint8_t>& request, qint64 answerLength)
{
    socket.write(reinterpret_cast<const char*>(request.data()), static_cast<qint64>(request.size()));
    socket.flush();
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(4000))
            return false;
    char answer[64];
    // Asks for the missing bytes alone, so nothing beyond this answer is consumed: if 12 of 30
    // bytes arrive first, the next read takes at most 18. Reads overwrite the buffer start,
    // because the content is not examined.
    for (qint64 got = socket.read(answer, answerLength); got < answerLength; got += socket.read(answer, answerLength - got))
        if (!socket.waitForReadyRead(4000))
            return false;
    return true;
}

// The same identify, acknowledgement and loader messages, built before the clock runs.
void RawLoaderRoundTrips(benchmark::State& state)
{
    using namespace qz::firmware;
    QTemporaryDir dir;
    QFile file(WriteImage(dir));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const std::vector<uint8_t> image(bytes.begin(), bytes.end());
    std::vector<std::vector<uint8_t>> messages;
    messages.push_back(BuildLoaderMessage(LoaderHello, HelloPayload(kImageSize, Crc32(image))));
    messages.push_back(BuildLoaderMessage(LoaderErase, {}));
    for (std::size_t offset = 0; offset < image.size(); offset += kDataChunk)
        messages.push_back(BuildLoaderMessage(
            LoaderData, DataPayload(static_cast<uint32_t>(offset), std::span(image).subspan(offset, kDataChunk))));
    messages.push_back(BuildLoaderMessage(LoaderFinish, {}));
    const std::vector<uint8_t> identify{0xF0, 0x16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xF7};

    for (auto _ : state) {
        state.PauseTiming();
        auto sim = StartBootLoader();
        state.ResumeTiming();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress(QString::fromLatin1(kBootHost)), sim ? sim->Port() : 0);
        // Without a simulator ok is false before the wait, and the && chains below then send
        // nothing.
        bool ok = sim && socket.waitForConnected(2000);
        // Turns off Nagle's algorithm, which could hold back small requests and lengthen the round
        // trips.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        ok = ok && RoundTrip(socket, identify, 30) && RoundTrip(socket, {0x00}, 0);
        for (const auto& message : messages)
            ok = ok && RoundTrip(socket, message, static_cast<qint64>(kAnswerLength));
        if (!ok) {
            state.SkipWithError("round trip failed");
            return;
        }
        state.PauseTiming();
        socket.abort();
        sim.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kImageSize));
}

BENCHMARK(InitSetupPar)->Unit(benchmark::kMicrosecond);
// Wall-clock time, because waiting for answers on the socket uses little CPU time.
BENCHMARK(FirmwareUpload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawLoaderRoundTrips)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
