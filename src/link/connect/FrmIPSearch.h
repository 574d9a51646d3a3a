#pragma once
// "Search IP": finds mixers by address. The range (one /24 network, last octet from..to) is kept
// in "init.cfg"; the networking layer scans it on the command port, and every host that answers
// is identified on a link of the window's own client and told to disconnect. The mixers found
// go into SearchResults (at most 12), which the setup window merges into the device table.

#include "link/connect/ScanRange.h"
#include "platform/net/LinkClient.h"
#include "platform/ui/ClosingWindow.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;

namespace qz::ui {
class ShapeSwitch;
}

namespace qz {

struct ConnectContext;

class FrmIPSearch : public ui::ClosingDialog {
    Q_OBJECT
public:
    // This computer's addresses; the first one is shown, and "127.0.0.1" there means no network.
    using LocalAddresses = std::function<QStringList()>;

    // Without localAddresses the window asks its own client.
    explicit FrmIPSearch(ConnectContext& ctx, LocalAddresses localAddresses = {}, QWidget* parent = nullptr);

    // Shows the window modally; a window whose client could not be prepared has told the user
    // and closes at once, unseen.
    int exec() override;

    void LabelScanClick();

    // One 13-byte frame on a slot of the window's client; -1 when a fitting answer arrived
    // (for identify: 30 bytes carrying the marker), else 0.
    int16_t TxTmpCheckTcpIp(int idDev, uint8_t cmd, const std::array<uint8_t, 8>& data);

    QLineEdit* TextSeveralIP(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    QLabel* Label1() const { return label1_; }
    QLabel* LabelHost() const { return labelHost_; }
    // The window's own client, which scans and probes.
    net::LinkClient& Tcp1() { return tcp1_; }

    // How long the scan, a probe's connection and its answers may take. Tests lengthen them, so
    // that a slow answer of a loaded machine is never taken for a missing one.
    struct Waits {
        int scanMs = 300;
        int probeOpenMs = 200;
        int identifyMs = 1000;
        int otherMs = 10000;
    };
    void SetWaits(const Waits& waits) { waits_ = waits; }

protected:
    // However the window closes: a scan answer arriving later changes nothing.
    void Form_Unload() override;

private:
    void LoadScanRange();
    bool SaveScanRange();
    void BoxEdited(int index, const QString& text);
    void ShowBoxes();
    void TCP1ScanResponse(const QStringList& hostFound);
    bool ProbeHost(const QString& host, int slot);
    bool HostOnLine(const QString& host) const;
    void FillResult(int index, const QString& host);
    void ShowStatus(const QString& text);

    ConnectContext& ctx_;
    net::LinkClient tcp1_;
    std::array<uint8_t, 256> searchClientIds_{};
    std::array<uint8_t, 30> answer_{};
    QString localHost_;
    bool closed_ = false;  // an answer arriving after the window closed changes nothing
    bool ready_ = false;   // the client's slots are prepared
    Waits waits_;
    connect::ScanRangeBoxes rangeBoxes_;

    QFrame* frameIp_ = nullptr;
    std::array<QLineEdit*, connect::ScanRangeBoxes::kBoxCount> boxes_{};
    QLabel* labelHost_ = nullptr;
    QLabel* label1_ = nullptr;
    ui::ShapeSwitch* labelScan_ = nullptr;
};

}  // namespace qz
