/*
 * Lets the user choose a target address and a firmware file, then runs the transfer and shows how
 * it goes. The target comes either from a list of the setup grid's addresses or from four typed
 * boxes, and the matching frame is raised over the other. Starting checks the file choice, the
 * address and the file's content in that order, frees mixers on line at the address, and only then
 * calls the loader. The loader's events come back through FwLoadProgress, which updates the bar or
 * reports a failure, and failureReported_ tells the starting method whether the user has already
 * seen a message.
 */
#include "setup/FwUpdateDemo.h"

#include "link/connect/BusPanelStatus.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/DeviceGrid.h"
#include "link/connect/FirmwareRules.h"
#include "platform/firmware/LoaderMessages.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "setup/DeviceGridTable.h"
#include "setup/FirmwareTarget.h"
#include "setup/MixerConnection.h"
#include "setup/SetupContext.h"
#include "state/DeviceImage.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>

namespace qz {

namespace {

using connect::DeviceGrid;
using ui::PromptIcon;
using ui::PromptService;
using ui::SetTwipsGeometry;

// The index of the "Select by IP address" entry; higher indices are addresses taken from the setup
// grid.
constexpr int kTypedAddress = 0;
const QString kTitle = QStringLiteral("Firmware Update");

// The message of each failure event of the loader; empty for codes without one.
QString FailureText(int errorCode, const QString& host)
{
    // Events without a text fall to the default, and FwLoadProgress relies on the empty result to
    // ignore them.
    switch (errorCode) {
    case firmware::EventWrongFile: return QStringLiteral("Wrong firmware file!");
    case firmware::EventFlashProtected: return QStringLiteral("Device FLASH is protected!");
    case firmware::EventEraseFailed: return QStringLiteral("Device FLASH erase failed!");
    case firmware::EventWriteFailed: return QStringLiteral("Device FLASH write failed!");
    case firmware::EventNoHost: return QStringLiteral("Can't connect host ") + host;
    case firmware::EventTimeout: return QStringLiteral("Command timeout expired. Please try again.");
    case firmware::EventChecksum: return QStringLiteral("Command checksum error. Please try again.");
    case firmware::EventWlanMode: return QStringLiteral("Firmware update not available in WLAN mode.");
    default: return {};
    }
}

// Plain text keeps Qt from reading markup into labels that later show file paths, versions and
// loader status. The parent owns the label.
QLabel* Caption(const QString& text, QWidget* parent, const ui::TwipsRect& where)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    SetTwipsGeometry(label, where);
    return label;
}

}  // namespace

FwUpdateDemo::FwUpdateDemo(SetupContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    BuildControls();
    Form_Load();
}

void FwUpdateDemo::BuildControls()
{
    setWindowTitle(kTitle);
    setModal(true);
    SetTwipsGeometry(this, {0, 0, 9700, 5900});

    Caption(QStringLiteral("Select"), this, {120, 140, 800, 300});
    comboSelectIP_ = new QComboBox(this);
    comboSelectIP_->setObjectName(QStringLiteral("ComboSelectIP"));
    SetTwipsGeometry(comboSelectIP_, {1000, 100, 3000, 360});
    // Qt emits activated for a choice by the user only, so the setCurrentIndex call in Form_Load
    // does not reach the handler.
    connect(comboSelectIP_, &QComboBox::activated, this, &FwUpdateDemo::ComboSelectIPClick);

    // The two frames share one place; the one in use lies on top.
    const ui::TwipsRect frameArea{120, 600, 9400, 3400};
    // The filled background makes the raised frame cover the other one, since child widgets do not
    // paint one by default.
    frameIpCombo_ = new QFrame(this);
    frameIpCombo_->setObjectName(QStringLiteral("FrameIpCombo"));
    frameIpCombo_->setAutoFillBackground(true);
    SetTwipsGeometry(frameIpCombo_, frameArea);
    // Two rows are enough: row 0 holds the headings and row 1 the chosen mixer.
    grid_ = NewDeviceGridTable(2, frameIpCombo_);
    SetTwipsGeometry(grid_, {0, 0, kDeviceGridWidthTwips, kDeviceGridHeightTwips});
    Caption(QStringLiteral("Fw Version:"), frameIpCombo_, {0, 3040, 1200, 300});
    labelVersion_ = Caption(QString(), frameIpCombo_, {1300, 3040, 2000, 300});
    labelVersion_->setObjectName(QStringLiteral("LabelVersion"));

    frameIPAddr_ = new QFrame(this);
    frameIPAddr_->setObjectName(QStringLiteral("FrameIPAddr"));
    frameIPAddr_->setAutoFillBackground(true);
    SetTwipsGeometry(frameIPAddr_, frameArea);
    Caption(QStringLiteral("IP Address:"), frameIPAddr_, {0, 60, 1300, 300});
    // Boxes are 600 twips wide at a step of 750, so the 150 between two boxes holds the dot; the
    // last box starts at 3650 and has none after it.
    for (int i = 0; i < 4; ++i) {
        const double x = 1400 + 750.0 * i;
        auto* box = new QLineEdit(frameIPAddr_);
        box->setObjectName(QStringLiteral("TextSeveralIP%1").arg(i));
        box->setMaxLength(3);
        box->setAlignment(Qt::AlignCenter);
        SetTwipsGeometry(box, {x, 60, 600, 300});
        textSeveralIP_[static_cast<std::size_t>(i)] = box;
        if (i < 3)
            Caption(QStringLiteral("."), frameIPAddr_, {x + 600, 60, 150, 300})->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }

    labelNameFile_ = Caption(QString(), this, {120, 4160, 7000, 300});
    labelNameFile_->setObjectName(QStringLiteral("LabelNameFile"));
    imageLoad_ = new ui::ShapeSwitch(QStringLiteral("Browse"), this);
    imageLoad_->setObjectName(QStringLiteral("ImageLoad"));
    SetTwipsGeometry(imageLoad_, {7300, 4120, 1000, 360});
    connect(imageLoad_, &ui::ShapeSwitch::clicked, this, &FwUpdateDemo::SelectFirmwareFile);
    imageSetDefault_ = new ui::ShapeSwitch(QStringLiteral("Update"), this);
    imageSetDefault_->setObjectName(QStringLiteral("ImageSetDefault"));
    SetTwipsGeometry(imageSetDefault_, {8400, 4120, 1100, 360});
    connect(imageSetDefault_, &ui::ShapeSwitch::clicked, this, &FwUpdateDemo::ImageSetDefaultClick);

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setRange(0, 100);
    progressBar1_->setTextVisible(false);
    SetTwipsGeometry(progressBar1_, {120, 4700, 7000, 300});
    loadingProgress_ = Caption(QString(), this, {7300, 4700, 1000, 300});
    loadingProgress_->setObjectName(QStringLiteral("LoadingProgress"));
    label1_ = Caption(QString(), this, {120, 5160, 9000, 300});
    label1_->setObjectName(QStringLiteral("Label1"));

    // Connected once for the dialog's lifetime; the handler tells runs apart through the fields
    // that ImageSetDefaultClick sets before each load.
    connect(&loader_, &firmware::FwLoader::FwLoadProgress, this, &FwUpdateDemo::FwLoadProgress);
}

void FwUpdateDemo::Form_Load()
{
    // Only the headings are copied here; row 1 is filled when a mixer is picked.
    const DeviceGrid& cells = ctx_.Connect.Grid;
    for (int c = 0; c < DeviceGrid::kColumns; ++c)
        grid_->item(0, c)->setText(Q(cells.Cell(0, c)));

    comboSelectIP_->clear();
    comboSelectIP_->addItem(QStringLiteral("Select by IP address"));
    // Rows without an address are skipped, so list indices and grid rows can differ. With
    // addresses in rows 1 and 3 only, index 1 maps to row 1 and index 2 to row 3.
    comboRowMap_.fill(0);
    for (int row = 1; row <= DeviceGrid::kLastRow; ++row) {
        const std::string& address = cells.Cell(row, connect::ColIpAddress);
        if (address.empty())
            continue;
        // The count before adding is the index the new entry will get, so the map has to be
        // written before addItem.
        comboRowMap_[static_cast<std::size_t>(comboSelectIP_->count())] = static_cast<int16_t>(row);
        comboSelectIP_->addItem(Q(address));
    }
    comboSelectIP_->setCurrentIndex(kTypedAddress);

    for (std::size_t i = 0; i < textSeveralIP_.size(); ++i)
        textSeveralIP_[i]->setText(QString::number(ctx_.Connect.AddDeviceIp[i]));
    ShowAddressBoxes();
    labelNameFile_->setText(QString::fromLatin1(kNoFileCaption));
    ResetProgress();
}

// Enables typing and brings the boxes to the front; used at loading and when the typed-address
// entry is chosen.
void FwUpdateDemo::ShowAddressBoxes()
{
    frameIpCombo_->setEnabled(false);
    frameIPAddr_->setEnabled(true);
    frameIPAddr_->raise();
}

void FwUpdateDemo::ResetProgress()
{
    label1_->setText(QStringLiteral("Status:"));
    progressBar1_->setValue(0);
    loadingProgress_->setText(QStringLiteral(" "));
}

void FwUpdateDemo::ComboSelectIPClick(int index)
{
    // An index outside the row map is treated like the typed-address entry, which also keeps the
    // array access below in range.
    if (index <= kTypedAddress || index >= static_cast<int>(comboRowMap_.size())) {
        ShowAddressBoxes();
        return;
    }
    const int row = comboRowMap_[static_cast<std::size_t>(index)];
    for (int c = 0; c < DeviceGrid::kColumns; ++c)
        grid_->item(1, c)->setText(Q(ctx_.Connect.Grid.Cell(row, c)));
    // The version is the chosen mixer's own, from the records of its own family.
    const DeviceImage& image = ctx_.Connect.Image;
    // Grid rows start at 1 below the headings and device slots at 0, so row 1 is slot 0.
    const auto slot = static_cast<std::size_t>(row - 1);
    const int16_t family = image.DeviceTable[slot].Family;
    // Family 1 reads the 28 records and family 0 the 16 records; any other value follows the
    // family currently selected in the image.
    const bool is28 = family == 1 || (family != 0 && image.SelectedFamily == MixerFamily::Family28);
    labelVersion_->setText(
        Q(connect::ShownFirmwareVersion(is28 ? image.DeviceSetup28[slot].FwVersion : image.DeviceSetup16[slot].FwVersion)));
    // Both frames are disabled: the grid is for display only, and the covered address boxes must
    // not take input.
    frameIPAddr_->setEnabled(false);
    frameIpCombo_->setEnabled(false);
    frameIpCombo_->raise();
}

void FwUpdateDemo::SelectFirmwareFile()
{
    const QString file = ui::FileDialogService::instance().choose(
        {ui::FileDialogMode::Open, QString(), QStringLiteral("Fw Update(*.Sfu)")}, this);
    if (file.isEmpty())
        return;
    firmwareFile_ = file;
    labelNameFile_->setText(file);
}

void FwUpdateDemo::ImageSetDefaultClick()
{
    PromptService& prompts = PromptService::instance();
    if (firmwareFile_.isEmpty()) {
        prompts.tell(QStringLiteral("please insert a .sfu file"), QStringLiteral("Search File"), PromptIcon::Warning);
        return;
    }
    // Both sources give an optional address, so a listed text that does not parse and typed octets
    // that are not accepted end in the same message.
    const int index = comboSelectIP_->currentIndex();
    std::optional<Ipv4Octets> host;
    if (index > kTypedAddress) {
        host = ParseDottedAddress(comboSelectIP_->currentText().toStdString());
    } else {
        std::array<std::string, 4> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = textSeveralIP_[i]->text().toStdString();
        host = OctetsOf(texts);
    }
    if (!host) {
        prompts.tell(QStringLiteral("IP address not correct"), QStringLiteral("IP Address"), PromptIcon::Warning);
        return;
    }
    // Checked before any mixer is freed, so a bad file costs nothing.
    if (!firmware::FwLoader::IsLoadableFile(firmwareFile_)) {
        prompts.tell(FailureText(firmware::EventWrongFile, {}), kTitle, PromptIcon::Warning);
        return;
    }
    // Comes before the transfer, so that the program's own connections to that address are closed
    // when the loader starts.
    FreeMixersAt(*host);

    // Set before Load, because FwLoadProgress puts this host into the "Can't connect host"
    // message.
    firmwareHost_ = Q(DottedAddress(*host));
    // Cleared for each run; a failure left over from an earlier attempt would otherwise suppress
    // the general message below.
    failureReported_ = false;
    const int result = loader_.Load(firmwareFile_, firmwareHost_);
    if (result == 0) {
        ResetProgress();
        prompts.tell(QStringLiteral("Firmware successfully loaded!"), kTitle, PromptIcon::Warning);
    } else if (!failureReported_) {
        // Reached when the load fails without an event that has its own text, so the user still
        // gets one message.
        ResetProgress();
        prompts.tell(QStringLiteral("Firmware update failed."), kTitle, PromptIcon::Warning);
    }
}

void FwUpdateDemo::FreeMixersAt(const Ipv4Octets& host)
{
    ConnectContext& c = ctx_.Connect;
    const int index = comboSelectIP_->currentIndex();
    // Stays 0 for a typed address. Grid rows of mixers start at 1, so the comparison below then
    // matches none.
    const int shownRow = index > kTypedAddress ? comboRowMap_[static_cast<std::size_t>(index)] : 0;
    for (const int row : RowsOnLineAt(c.Grid, c.Image.DeviceTable, host)) {
        // The slot is disconnected first, so the bus information and the status cell copied below
        // are taken afterwards.
        DisconnectSlot(c, row - 1);
        PrintRemoteInfo(c.Bus, c.Image, row - 1);
        c.Screens.BusStatusChanged();
        // Row 1 of the dialog's table is a copy made when the mixer was picked, so its status has
        // to be refreshed by hand.
        if (row == shownRow)
            grid_->item(1, connect::ColStatus)->setText(Q(c.Grid.Cell(row, connect::ColStatus)));
    }
}

void FwUpdateDemo::FwLoadProgress(int errorCode, const QString& status, int progress)
{
    // The repaint calls draw at once, as the loader may keep the event loop from running during a
    // transfer.
    if (errorCode == firmware::EventProgress) {
        label1_->setText(QStringLiteral("Status:") + status);
        label1_->repaint();
        // Bar and percent are redrawn only when the value changes. After a reset the bar is at 0,
        // so a first report of 0 leaves the percent blank, and a following 1 shows "1%".
        if (progressBar1_->value() != progress) {
            progressBar1_->setValue(progress);
            loadingProgress_->setText(QString::number(progress) + QStringLiteral("%"));
            progressBar1_->repaint();
            loadingProgress_->repaint();
        }
        return;
    }
    const QString text = FailureText(errorCode, firmwareHost_);
    if (text.isEmpty())
        return;
    // Set only for failures that have a text; for other codes ImageSetDefaultClick decides by the
    // load's result.
    failureReported_ = true;
    PromptService::instance().tell(text, kTitle, PromptIcon::Warning);
    ResetProgress();
}

}  // namespace qz
