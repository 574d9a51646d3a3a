/*
 * Sends a firmware image over TCP as a strict sequence of requests, each waiting for its answer
 * before the next goes out. Load creates a session that owns the socket, the file bytes and the
 * progress, while the time-outs and the signal stay with the FwLoader. The steps return event
 * codes, where 0 means go on, and the first failure ends the run.
 */
#include "platform/firmware/FwLoader.h"

#include "platform/firmware/LoaderMessages.h"
#include "platform/net/NetSettings.h"
#include "state/FileAccess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace qz::firmware {

namespace {

constexpr std::array<uint8_t, 13> kIdentify{0xF0, 0x16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xF7};
constexpr std::size_t kIdentifyAnswerLength = 30;
constexpr std::size_t kModeByte = 5;
constexpr std::size_t kModelByte = 12;
constexpr uint8_t kBootLoaderModel = 255;

}  // namespace

// One run of Load: the file, the link and the progress so far.
class LoaderSession {
public:
    LoaderSession(FwLoader& loader) : loader_(loader) {}
    // Drops the link on every way out of Load, discarding whatever is still unsent.
    ~LoaderSession() { socket_.abort(); }

    int Run(const QString& path, const QString& host)
    {
        if (!ReadFile(path))
            return Fail(EventWrongFile);
        Progress("Connecting", 0);
        const QHostAddress address(host.trimmed());
        // The text is parsed as an address and no name is looked up, so a host name or an IPv6
        // address ends here without a connection attempt.
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
            return Fail(EventNoHost);
        socket_.connectToHost(address, static_cast<quint16>(net::CommandPort()));
        if (!socket_.waitForConnected(FwLoader::kConnectTimeoutMs))
            return Fail(EventNoHost);
        // Turns off Nagle's algorithm, so a small request is not held back while the peer waits
        // for it.
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);

        // Identify has already raised its own event, so its result is returned without Fail, which
        // would raise a second one.
        if (const int refused = Identify(); refused != EventProgress)
            return refused;
        const auto size = static_cast<uint32_t>(file_.size());
        if (const int event = Exchange(LoaderHello, HelloPayload(size, Crc32(file_)), loader_.answerTimeoutMs_))
            return Fail(event);
        Progress("Erasing", 0);
        // Erasing is a single request with its own time-out, 30 seconds by default against 4 for
        // the others.
        if (const int event = Exchange(LoaderErase, {}, loader_.eraseTimeoutMs_))
            return Fail(event);
        for (std::size_t offset = 0; offset < file_.size(); offset += kDataChunk) {
            const std::size_t count = std::min(kDataChunk, file_.size() - offset);
            const auto chunk = std::span<const uint8_t>(file_).subspan(offset, count);
            if (const int event = Exchange(LoaderData, DataPayload(static_cast<uint32_t>(offset), chunk),
                                           loader_.answerTimeoutMs_))
                return Fail(event);
            const auto confirmed = static_cast<uint64_t>(offset + count);
            // Counts confirmed bytes, rounded down: a file of 2500 bytes goes out as 1024, 1024
            // and 452 bytes and reports 40, 81 and 100.
            Progress("Writing", static_cast<int>(confirmed * 100 / file_.size()));
        }
        Progress("Verifying", percent_);
        if (const int event = Exchange(LoaderFinish, {}, loader_.answerTimeoutMs_))
            return Fail(event);
        return 0;
    }

private:
    bool ReadFile(const QString& path)
    {
        // One byte more than the largest image shows a file that is too large.
        const auto limit = static_cast<std::size_t>(FwLoader::kMaxFileSize) + 1;
        if (ReadFileBytes(QFile::encodeName(path).toStdString(), file_, limit) != FileReadStatus::Ok)
            return false;
        return !file_.empty() && file_.size() < limit;
    }

    void Progress(const char* status, int percent)
    {
        percent_ = percent;
        emit loader_.FwLoadProgress(EventProgress, QString::fromLatin1(status), percent);
    }

    // Raises the failure with the last reported percent, so a listener sees how far the load got,
    // and hands the code back for Run to return.
    int Fail(int event)
    {
        emit loader_.FwLoadProgress(event, QString(), percent_);
        return event;
    }

    // Only a boot loader on LAN gets the file; a mixer in its normal firmware gets nothing more.
    int Identify()
    {
        std::vector<uint8_t> answer;
        if (!Write(kIdentify) || !ReadExactly(answer, kIdentifyAnswerLength, loader_.answerTimeoutMs_))
            return Fail(EventTimeout);
        // The answer has to repeat the first two bytes and the last byte of the request. A wrong
        // one counts as a checksum failure, not as a time-out.
        if (answer[0] != kIdentify[0] || answer[1] != kIdentify[1] || answer[3] != 0 || answer.back() != kIdentify.back())
            return Fail(EventChecksum);
        // This single byte follows any well-formed answer, before the mode and model bytes are
        // judged.
        if (!Write(std::array<uint8_t, 1>{0}))
            return Fail(EventTimeout);
        if (answer[kModeByte] != 0)
            return Fail(EventWlanMode);
        if (answer[kModelByte] != kBootLoaderModel) {
            // Reported as progress, not as a failure: the signal carries code 0, and only the
            // return value 9 tells the caller that the load did not happen.
            Progress("not in firmware-update mode", 0);
            return FwLoader::kNotBootLoader;
        }
        return EventProgress;
    }

    // One request and its answer: EventProgress when done, else the event to raise.
    int Exchange(LoaderType type, const std::vector<uint8_t>& payload, int timeoutMs)
    {
        if (!Write(BuildLoaderMessage(type, payload)))
            return EventTimeout;
        std::vector<uint8_t> answer;
        // The answer is read in two parts, since the head tells the length: 7 bytes, then the
        // other 5 of 12. Each part gets the full time-out. A bad head ends the exchange without
        // waiting for more.
        if (!ReadExactly(answer, kLoaderHeadLength, timeoutMs))
            return EventTimeout;
        const auto length = LoaderAnswerLength(answer);
        if (!length)
            return EventChecksum;
        std::vector<uint8_t> rest;
        if (!ReadExactly(rest, *length - kLoaderHeadLength, timeoutMs))
            return EventTimeout;
        answer.insert(answer.end(), rest.begin(), rest.end());
        return LoaderAnswerEvent(answer);
    }

    bool Write(std::span<const uint8_t> bytes)
    {
        const auto size = static_cast<qint64>(bytes.size());
        const qint64 written = socket_.write(reinterpret_cast<const char*>(bytes.data()), size);
        // A failed write returns -1, which must not reach the unsigned tally.
        tally_.sent += static_cast<quint64>(std::max<qint64>(written, 0));
        if (written != size)
            return false;
        socket_.flush();
        // The socket only buffers in write, and no event loop runs here to send the rest, so the
        // loop waits until the buffer is empty. The time-out applies to each wait, not to the
        // whole message.
        while (socket_.bytesToWrite() > 0)
            if (!socket_.waitForBytesWritten(loader_.answerTimeoutMs_))
                return false;
        return true;
    }

    bool ReadExactly(std::vector<uint8_t>& out, std::size_t count, int timeoutMs)
    {
        out.assign(count, 0);
        // One deadline covers all the bytes, so an answer trickling in cannot extend it.
        const QDeadlineTimer deadline(timeoutMs);
        std::size_t filled = 0;
        while (true) {
            // Reads before waiting, because waitForReadyRead reports new data and would miss bytes
            // already buffered. A read of 0 bytes leads on to the wait; bytes beyond count stay in
            // the socket for the next call.
            const qint64 got = socket_.read(reinterpret_cast<char*>(out.data() + filled),
                                            static_cast<qint64>(count - filled));
            if (got < 0)
                return false;
            tally_.received += static_cast<quint64>(got);
            filled += static_cast<std::size_t>(got);
            if (filled == count)
                return true;
            if (!net::WaitForAnswerBytes(socket_, tally_, deadline, loader_.answerWaitEnd_))
                return false;
        }
    }

    FwLoader& loader_;
    QTcpSocket socket_;
    // Runs over the whole connection, identify included, because the wait callback judges by
    // totals since the link was opened.
    net::LinkTally tally_;
    std::vector<uint8_t> file_;
    int percent_ = 0;
};

FwLoader::FwLoader(QObject* parent) : QObject(parent) {}

// Looks at the file's attributes only. Load reads and measures the bytes itself, so a file that
// changes in between is still checked.
bool FwLoader::IsLoadableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() && info.size() > 0 && info.size() <= kMaxFileSize;
}

int FwLoader::Load(const QString& path, const QString& host)
{
    // A new session for each call starts with a fresh socket, tally and percent.
    LoaderSession session(*this);
    return session.Run(path, host);
}

// The session reads these values at each wait, so a change made from a progress handler applies
// from the next wait on.
void FwLoader::SetAnswerTimeouts(int answerMs, int eraseMs)
{
    answerTimeoutMs_ = answerMs;
    eraseTimeoutMs_ = eraseMs;
}

}  // namespace qz::firmware
