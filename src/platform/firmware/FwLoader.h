#pragma once
// The firmware loader: hands a firmware file to a mixer's boot loader over our own transport.
// It opens a TCP link to the host on the command port, identifies the peer (command 0) and
// goes on only when the peer is a boot loader on LAN; then HELLO (size and CRC-32 of the file),
// ERASE, DATA in chunks of 1024 bytes, FINISH, each confirmed by the boot loader before the next
// (LoaderMessages.h). Load blocks the calling thread without running the event loop and raises
// FwLoadProgress on that thread while it runs.

#include "platform/net/AnswerWait.h"

#include <QObject>
#include <QString>

namespace qz::firmware {

class FwLoader : public QObject {
    Q_OBJECT
public:
    // Load's result when the peer answered the identify but is not in firmware-update mode.
    static constexpr int kNotBootLoader = 9;
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
    static constexpr int kConnectTimeoutMs = 2000;
    static constexpr int kAnswerTimeoutMs = 4000;
    static constexpr int kEraseTimeoutMs = 30000;

    explicit FwLoader(QObject* parent = nullptr);

    // A file Load takes: readable, not empty, at most kMaxFileSize bytes.
    static bool IsLoadableFile(const QString& path);

    // 0 when the boot loader confirmed the whole file; otherwise the code of the event raised
    // last, or kNotBootLoader. `host` is a literal IPv4 address.
    int Load(const QString& path, const QString& host);

    // How long an answer may take (tests shorten them).
    void SetAnswerTimeouts(int answerMs, int eraseMs);
    // Ends a wait for an answer before its time-out once the boot loader will send nothing more
    // (see AnswerWait.h).
    void SetAnswerWaitEnd(net::AnswerWaitEnd ended) { answerWaitEnd_ = std::move(ended); }

signals:
    // errorCode 0: `status` and `progress` (whole percent of the file confirmed) report the step;
    // 1..8: the failure that ended the load.
    void FwLoadProgress(int errorCode, const QString& status, int progress);

private:
    friend class LoaderSession;
    int answerTimeoutMs_ = kAnswerTimeoutMs;
    int eraseTimeoutMs_ = kEraseTimeoutMs;
    net::AnswerWaitEnd answerWaitEnd_;
};

}  // namespace qz::firmware
