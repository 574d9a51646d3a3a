/*
 * Turns a typed address range into a list of identified mixers. The constructor loads the saved
 * range and prepares the client's slots; without them exec refuses to show the window. A click on
 * Scan saves the range and starts the scan, whose outcome reaches TCP1ScanResponse by signal. That
 * method goes host by host: ProbeHost opens a link, TxTmpCheckTcpIp exchanges one frame and leaves
 * the answer in answer_, and FillResult builds the entry from it. The next answer received
 * overwrites answer_, so a result has to be taken before anything else is sent.
 */
#include "link/connect/FrmIPSearch.h"

#include "link/CommandFrame.h"
#include "link/connect/AnnounceMessage.h"
#include "link/connect/ConnectContext.h"
#include "platform/ui/FittedLabel.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "state/DeviceImage.h"
#include "state/FileAccess.h"
#include "state/Windows1252.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <span>

namespace qz {

namespace {

using ui::PromptIcon;
using ui::PromptService;

// Bounds both the probing loop and the slot numbers TxTmpCheckTcpIp accepts.
constexpr int kSearchSlots = 12;
constexpr uint8_t kNoSearchId = 255;
// An identify answer must fit answer_, which holds exactly 30 bytes; raising this means enlarging
// that array too.
constexpr int kIdentifyAnswerLength = 30;
constexpr int kOtherAnswerLength = 13;
constexpr int kCommandPortRequest = 1001;

std::filesystem::path ScanRangePath(const ConnectContext& ctx)
{
    return ctx.StartFolder / connect::kScanRangeFileName;
}

}  // namespace

FrmIPSearch::FrmIPSearch(ConnectContext& ctx, LocalAddresses localAddresses, QWidget* parent)
    : ClosingDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Search IP"));
    setModal(true);

    frameIp_ = new QFrame(this);
    frameIp_->setObjectName(QStringLiteral("FrameIp1"));
    auto* grid = new QGridLayout(frameIp_);
    grid->addWidget(new QLabel(QStringLiteral("Host Address:"), frameIp_), 0, 0);
    labelHost_ = new QLabel(frameIp_);
    labelHost_->setObjectName(QStringLiteral("LabelHost"));
    grid->addWidget(labelHost_, 0, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("From:"), frameIp_), 1, 0);
    // The kit's label moves the bar of the T in, which a plain label would cut at its edge.
    grid->addWidget(new ui::FittedLabel(QStringLiteral("To:"), frameIp_), 2, 0);
    // Four boxes to a row, right of the captions: box 0 lands in row 1, column 1, and box 4 in row
    // 2, column 1.
    for (int i = 0; i < connect::ScanRangeBoxes::kBoxCount; ++i) {
        auto* box = new QLineEdit(frameIp_);
        box->setObjectName(QStringLiteral("TextSeveralIP%1").arg(i));
        box->setMaxLength(5);
        // textEdited fires for typing only, not for setText, so ShowBoxes can write to a box
        // without coming back here.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) { BoxEdited(i, text); });
        boxes_[static_cast<std::size_t>(i)] = box;
        grid->addWidget(box, 1 + i / 4, 1 + i % 4);
    }
    labelScan_ = new ui::ShapeSwitch(QStringLiteral("Scan"), frameIp_);
    labelScan_->setObjectName(QStringLiteral("LabelScan"));
    labelScan_->setMinimumSize(80, 28);
    connect(labelScan_, &ui::ShapeSwitch::clicked, this, &FrmIPSearch::LabelScanClick);
    grid->addWidget(labelScan_, 3, 4);
    label1_ = new QLabel(frameIp_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextFormat(Qt::PlainText);
    grid->addWidget(label1_, 4, 0, 1, 5);
    auto* outer = new QGridLayout(this);
    outer->addWidget(frameIp_, 0, 0);

    LoadScanRange();
    searchClientIds_.fill(kNoSearchId);
    // Anything but 0 is a failure. Returning here leaves ready_ false, so exec answers Rejected
    // without showing the half-prepared window.
    if (tcp1_.InitSlots(ctx_.SearchLinkSlots) != 0) {
        PromptService::instance().tell(QStringLiteral("Wrong TCP initialization!"), QStringLiteral("TCPLibDemo"),
                                       PromptIcon::Critical);
        return;
    }
    ready_ = true;
    connect(&tcp1_, &net::LinkClient::ScanResponse, this, &FrmIPSearch::TCP1ScanResponse);
    const QStringList addresses = localAddresses ? localAddresses() : tcp1_.GetLocalAddresses();
    // With no address at all the loopback address stands in, which LabelScanClick takes as the
    // sign that there is no network.
    localHost_ = addresses.isEmpty() ? QStringLiteral("127.0.0.1") : addresses.first();
    labelHost_->setText(localHost_);
    rangeBoxes_.Load(ctx_.ScanRange);
    ShowBoxes();
    label1_->clear();
}

int FrmIPSearch::exec()
{
    if (!ready_)
        return QDialog::Rejected;
    return QDialog::exec();
}

void FrmIPSearch::LoadScanRange()
{
    // A missing file is created empty; one shorter than a whole range, or one that cannot be
    // read, leaves the range as it is.
    std::vector<uint8_t> bytes;
    switch (ReadFileBytes(ScanRangePath(ctx_), bytes, connect::kScanRangeFileSize)) {
    case FileReadStatus::Missing: EnsureFileExists(ScanRangePath(ctx_)); return;
    case FileReadStatus::Failed: return;
    case FileReadStatus::Ok: break;
    }
    ctx_.ScanRange = connect::ReadScanRange(bytes, ctx_.ScanRange);
}

bool FrmIPSearch::SaveScanRange()
{
    return WriteFileReplacing(ScanRangePath(ctx_), connect::WriteScanRange(ctx_.ScanRange));
}

void FrmIPSearch::BoxEdited(int index, const QString& text)
{
    // rangeBoxes_ holds the real texts and the line edits only mirror it. All boxes are refreshed,
    // so whatever SetText makes of the input is what the user sees.
    rangeBoxes_.SetText(index, text.toStdString());
    ShowBoxes();
}

void FrmIPSearch::ShowBoxes()
{
    for (int i = 0; i < connect::ScanRangeBoxes::kBoxCount; ++i) {
        QLineEdit* box = boxes_[static_cast<std::size_t>(i)];
        const QString text = QString::fromStdString(rangeBoxes_.Text(i));
        // Equal texts are skipped because setText moves the cursor to the end, which would disturb
        // typing in the middle of a box.
        if (box->text() != text) {
            const QSignalBlocker quiet(box);
            box->setText(text);
        }
    }
}

void FrmIPSearch::ShowStatus(const QString& text)
{
    label1_->setVisible(true);
    label1_->setText(text);
    // Paints at once instead of waiting for the event loop, to which TCP1ScanResponse does not
    // return between two probes.
    label1_->repaint();
}

void FrmIPSearch::LabelScanClick()
{
    auto& prompts = PromptService::instance();
    if (localHost_ == QStringLiteral("127.0.0.1")) {
        prompts.tell(QStringLiteral("WLAN or LAN not found"), QStringLiteral("IP Scan"), PromptIcon::Warning);
        ctx_.SearchFound = false;
        reject();
        return;
    }
    // An unusable range and one that expands to no host both end in an empty list, so one check
    // covers them. The window stays open for a correction.
    const auto range = rangeBoxes_.Range(ctx_.ScanRange);
    const auto hosts = range ? connect::ExpandScanRange(*range) : std::vector<std::string>{};
    if (hosts.empty()) {
        prompts.tell(QStringLiteral("IP address not correct"), QStringLiteral("IP Scan"), PromptIcon::Warning);
        return;
    }
    // Disabling the frame also disables the Scan button in it, so no second scan can start. It is
    // not enabled again, because the scan's answer closes the window either way.
    frameIp_->setEnabled(false);
    labelScan_->setActive(true);
    // range holds a value here: hosts can only be non-empty when it does. If saving fails the user
    // is told, but the scan still runs with the new range.
    ctx_.ScanRange = *range;
    if (!SaveScanRange())
        prompts.tell(QStringLiteral("The scan range could not be saved to init.cfg."), QStringLiteral("IP Scan"),
                     PromptIcon::Warning);

    QStringList list;
    for (const auto& host : hosts)
        list.append(QString::fromStdString(host));
    ShowStatus(QStringLiteral("please wait....."));
    tcp1_.Scan(list, kCommandPortRequest, waits_.scanMs, false);
}

// True only when a single row has both this address and the on-line state; an off-line mixer in
// the table is therefore probed again.
bool FrmIPSearch::HostOnLine(const QString& host) const
{
    const std::string text = host.toStdString();
    for (int row = 1; row <= connect::DeviceGrid::kLastRow; ++row)
        if (ctx_.Grid.Cell(row, connect::ColIpAddress) == text && ctx_.Grid.IsRowOnLine(row))
            return true;
    return false;
}

void FrmIPSearch::Form_Unload() { closed_ = true; }

void FrmIPSearch::TCP1ScanResponse(const QStringList& hostFound)
{
    if (closed_)
        return;
    if (hostFound.isEmpty() || hostFound.first().isEmpty()) {
        PromptService::instance().tell(QStringLiteral("Device not Found"), QStringLiteral("IP Scan"),
                                       PromptIcon::Warning);
        ctx_.SearchFound = false;
        reject();
        return;
    }
    // Both counters name the last one used, hence the start at -1. A failed host gives its slot
    // back, so the two stay equal after each host. With hosts A, B, C and B failing, A takes slot
    // 0 and result 0, B tries slot 1 and returns it, and C takes slot 1 and result 1.
    int resultCount = -1;
    int slot = -1;
    for (const QString& host : hostFound) {
        // SearchResults and the client's slots hold 12 mixers; further hosts are not probed.
        if (resultCount + 1 >= kSearchSlots)
            break;
        ++slot;
        ShowStatus(QStringLiteral("Searching device [IP:") + host + QStringLiteral("]"));
        // A mixer already on line is skipped without being contacted. Any other host gets a second
        // attempt, on a fresh link, before it is given up.
        if (HostOnLine(host) || (!ProbeHost(host, slot) && !ProbeHost(host, slot))) {
            if (tcp1_.IsLinkOpen(slot))
                tcp1_.CloseLink(slot);
            --slot;
            continue;
        }
        ++resultCount;
        // Has to come before the disconnect, whose answer would replace the identify data in
        // answer_.
        FillResult(resultCount, host);
        // Needs the id that identify stored for this slot, so the id is cleared only afterwards.
        // The result is ignored, since the link is closed in any case.
        TxTmpCheckTcpIp(slot, CmdDisconnect, {});
        searchClientIds_[static_cast<std::size_t>(slot)] = kNoSearchId;
        tcp1_.CloseLink(slot);
        ctx_.SearchFound = true;
    }
    accept();
}

void FrmIPSearch::FillResult(int index, const QString& host)
{
    DeviceEntry& entry = ctx_.SearchResults[static_cast<std::size_t>(index)];
    // Flags use -1 for set, the value that is also tested when a name is applied to a connected
    // slot.
    entry.InUse = -1;
    entry.Connected = -1;
    entry.Reserved = 0;
    entry.Host = host.toStdString();
    entry.Mask = kDefaultMask;
    entry.Gateway = kDefaultGateway;
    // Layout of the identify answer as read here: byte 5 is the network mode, 6 to 11 the unique
    // id, 12 the model code and 13 to 28 the name.
    entry.Mode = answer_[5] == 0 ? "LAN" : "WLAN";
    entry.UniqueId = connect::UniqueIdText(std::span(answer_).subspan(6, 6));
    const uint8_t code = answer_[12];
    const auto family = connect::FamilyOfModelName(connect::AnnouncedModelName(code));
    // A model code without a known family is listed under the boot loader name, and entry.Family
    // keeps the value it had.
    entry.ModelName = family ? connect::AnnouncedModelName(code) : connect::kBootLoaderName;
    if (family)
        entry.Family = *family;
    entry.Name = Windows1252ToUtf8(std::span<const uint8_t>(answer_).subspan(13, 16));
}

bool FrmIPSearch::ProbeHost(const QString& host, int slot)
{
    // A link left open by the first attempt is closed here, so that the second starts anew. On
    // success the link stays open for the disconnect command; after a failure the caller closes
    // it.
    if (tcp1_.IsLinkOpen(slot))
        tcp1_.CloseLink(slot);
    if (tcp1_.OpenLink(slot, host, kCommandPortRequest, waits_.probeOpenMs) != 0)
        return false;
    return TxTmpCheckTcpIp(slot, CmdIdentify, {}) == -1;
}

int16_t FrmIPSearch::TxTmpCheckTcpIp(int idDev, uint8_t cmd, const std::array<uint8_t, 8>& data)
{
    if (idDev < 0 || idDev >= kSearchSlots)
        return 0;
    // Identify goes out with id 0 because the mixer hands out the id only in its answer; later
    // commands carry the id stored for the slot.
    const uint8_t id = cmd == CmdIdentify ? 0 : searchClientIds_[static_cast<std::size_t>(idDev)];
    // Sized once and filled in place: start, marker, id, command, the eight data bytes, end.
    std::vector<uint8_t> frame(4 + data.size() + 1);
    frame[0] = kFrameStart;
    frame[1] = kFrameMarker;
    frame[2] = id;
    frame[3] = cmd;
    std::copy(data.begin(), data.end(), frame.begin() + 4);
    frame.back() = kFrameEnd;
    tcp1_.SendBytes(idDev, frame);

    const bool identify = cmd == CmdIdentify;
    std::vector<uint8_t> answer(identify ? kIdentifyAnswerLength : kOtherAnswerLength, 0);
    // When nothing fitting arrives in time, answer_ and the stored id keep their former contents.
    if (tcp1_.ReceiveBytes(idDev, answer, identify ? waits_.identifyMs : waits_.otherMs) != 0)
        return 0;
    // Cleared first, so that a 13-byte answer does not leave the tail of an earlier 30-byte one
    // behind it.
    answer_.fill(0);
    std::copy(answer.begin(), answer.end(), answer_.begin());
    if (!identify)
        return -1;
    searchClientIds_[static_cast<std::size_t>(idDev)] = answer[2];
    // In the answer the marker is expected at index 4, not at index 1 where the request carries
    // it.
    return answer[4] == kFrameMarker ? -1 : 0;
}

}  // namespace qz
