/*
 * Runs the setup window: tabs over stacked pages, the device grid with its menu, the device
 * search, and the way into the name editors and the firmware update. The device table and grid
 * cells live in the shared connect context, and the table widget only mirrors them through
 * ShowGrid, so code that changes cells must call it afterwards. A click on a row records the row
 * and slot, and a later menu command acts on that record. Work on the link runs under scoped flags
 * that pause other traffic.
 */
#include "setup/FrmSetup.h"

#include "link/LinkContext.h"
#include "link/ScopedFlag.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/AnnounceMessage.h"
#include "link/connect/ConnectScreens.h"
#include "platform/net/LinkClient.h"
#include "platform/ui/PageArea.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "setup/DeviceGridTable.h"
#include "setup/DeviceListActions.h"
#include "setup/FrmLabels.h"
#include "setup/FrmLabels28.h"
#include "setup/MixerConnection.h"
#include "setup/NetworkPage.h"
#include "setup/SearchMerge.h"
#include "setup/SetupContext.h"
#include "setup/SetupEditCopy.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

namespace qz {

namespace {

using connect::DeviceGrid;
using ui::TwipsRect;

// The height left under the caption row is shared by the 11 device rows: (2940 - 300) / 11 = 240
// twips.
constexpr double kDeviceRowTwips = (kDeviceGridHeightTwips - kDeviceGridHeaderTwips) / DeviceGrid::kLastRow;
constexpr double kMenuLeftTwips = 340;
constexpr double kMenuTopTwips = 760;
constexpr const char* kTabCaptions[] = {"CONNECTION", "ACCESS POINT", "WLAN", "LAN", "FW UPDATE"};

int Px(double twips) { return ui::TwipsToPixelEdge(twips); }

}  // namespace

// The controls must exist first, because Form_Load writes to the host label, the grid and the
// pages.
FrmSetup::FrmSetup(SetupContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    BuildControls();
    Form_Load();
}

void FrmSetup::BuildControls()
{
    ui::SetTwipsGeometry(this, {0, 0, ui::kPageWidthTwips, ui::kPageHeightTwips});
    for (int i = 0; i < kPageCount; ++i) {
        auto* tab = new ui::ShapeSwitch(QString::fromLatin1(kTabCaptions[i]), this);
        // Tabs are 1400 twips wide at a pitch of 1500, which leaves gaps of 100; the fifth starts
        // at 6120.
        ui::SetTwipsGeometry(tab, {120 + 1500.0 * i, 60, 1400, 300});
        // The index is captured by value, since the loop variable is gone by the time of a click.
        connect(tab, &ui::ShapeSwitch::clicked, this, [this, i] { LblSubSetupClick(i); });
        tabs_[static_cast<std::size_t>(i)] = tab;
        auto* page = new QFrame(this);
        // The pages share one rectangle, so each needs an opaque background to hide those beneath
        // it.
        page->setAutoFillBackground(true);
        ui::SetTwipsGeometry(page, {120, 420, kSetupPageWidthTwips, kSetupPageHeightTwips});
        pages_[static_cast<std::size_t>(i)] = page;
    }

    QFrame* connection = pages_[0];
    // One row more than the devices, for the captions in row 0.
    grid_ = NewDeviceGridTable(DeviceGrid::kLastRow + 1, connection);
    ui::SetTwipsGeometry(grid_, {120, 420, kDeviceGridWidthTwips, kDeviceGridHeightTwips});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 1; r <= DeviceGrid::kLastRow; ++r)
        grid_->setRowHeight(r, Px(kDeviceRowTwips));
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { MSFlexGrid1Click(row); });

    labelScan_ = new ui::ShapeSwitch(QStringLiteral("SEARCH"), connection);
    ui::SetTwipsGeometry(labelScan_, {120, 60, 1200, 300});
    connect(labelScan_, &ui::ShapeSwitch::clicked, this, &FrmSetup::LabelScanClick);
    auto* hostText = new QLabel(QStringLiteral("Host Address:"), connection);
    ui::SetTwipsGeometry(hostText, {1500, 60, 1500, 300});
    labelHost_ = new QLabel(connection);
    labelHost_->setTextFormat(Qt::PlainText);
    ui::SetTwipsGeometry(labelHost_, {3000, 60, 2000, 300});
    lblEditLabel_ = new ui::ShapeSwitch(QStringLiteral("NAME EDIT"), connection);
    // Beside SEARCH, over the grid's right end: under the grid it would leave the page's place.
    ui::SetTwipsGeometry(lblEditLabel_, {120 + kDeviceGridWidthTwips - 1200, 60, 1200, 300});
    connect(lblEditLabel_, &ui::ShapeSwitch::clicked, this, &FrmSetup::LblEditLabelClick);

    for (const NetworkPageKind kind : {NetworkPageKind::AccessPoint, NetworkPageKind::Wlan, NetworkPageKind::Lan}) {
        const auto index = static_cast<std::size_t>(kind);
        // The kind's value serves twice, as index into networkPages_ and as distance from the
        // first network page, so the enum's order must match the order of the tabs.
        networkPages_[index] = new NetworkPage(ctx_, kind, pages_[kFirstNetworkPage + index]);
    }

    QFrame* firmware = pages_[kFirmwarePage];
    auto* firmwareText = new QLabel(QStringLiteral("Firmware Update"), firmware);
    ui::SetTwipsGeometry(firmwareText, {120, 60, 2000, 300});
    labelFWUpd_ = new ui::ShapeSwitch(QStringLiteral("Open"), firmware);
    ui::SetTwipsGeometry(labelFWUpd_, {120, 420, 1200, 300});
    connect(labelFWUpd_, &ui::ShapeSwitch::clicked, this, &FrmSetup::LabelFWUpdClick);
}

// Fills the grid cells from the device table, then shows them and prepares the pages. Cells are
// written to the shared grid first and reach the widget in one ShowGrid call.
void FrmSetup::Form_Load()
{
    setVisible(false);
    ConnectContext& c = ctx_.Connect;
    // Without a link object the host label stays empty, as it does when no local address is found.
    if (c.Link.Link) {
        const QStringList local = c.Link.Link->GetLocalAddresses();
        labelHost_->setText(local.isEmpty() ? QString() : local.first());
    }
    for (int row = 1; row <= DeviceGrid::kLastRow; ++row) {
        DeviceEntry& entry = c.Image.DeviceTable[static_cast<std::size_t>(row - 1)];
        // Any InUse value other than -1 is brought to 0, so the row offers "Add new" instead of
        // getting no menu at all.
        if (entry.InUse != -1) {
            c.Grid.ClearRow(row);
            entry.InUse = 0;
            continue;
        }
        c.Grid.SetCell(row, connect::ColIpAddress, entry.Host);
        c.Grid.SetCell(row, connect::ColMode, entry.Mode);
        c.Grid.SetCell(row, connect::ColModel, entry.ModelName);
        c.Grid.SetCell(row, connect::ColName, entry.Name);
        c.Grid.SetCell(row, connect::ColUniqueId, entry.UniqueId);
        // The status is not taken from the entry: rows in use start as off-line here.
        c.Grid.SetCell(row, connect::ColStatus, connect::kOffLine);
    }
    ShowGrid();
    ShowSetupPage(0);
    CopySetupToEdit(ctx_);
    InitSetupPar();
}

// Copies every cell, captions included, into the widget. It relies on NewDeviceGridTable having
// put an item in each cell.
void FrmSetup::ShowGrid()
{
    const DeviceGrid& cells = ctx_.Connect.Grid;
    for (int r = 0; r <= DeviceGrid::kLastRow; ++r)
        for (int c = 0; c < DeviceGrid::kColumns; ++c) {
            const std::string& cell = cells.Cell(r, c);
            // Only the name column is converted for display; the shared grid keeps the name in its
            // stored form.
            const std::string shown = c == connect::ColName ? NameForDisplay(cell) : cell;
            grid_->item(r, c)->setText(QString::fromStdString(shown));
        }
}

void FrmSetup::InitSetupPar()
{
    // The network pages fill themselves with sending suppressed, so filling them sends nothing.
    const ScopedFlag suppressed(ctx_.Connect.Link.SetupSendingSuppressed);
    // The three fills share one flag, which drops when this function returns.
    InitAPPar();
    InitWLANPar();
    InitLANPar();
}

void FrmSetup::InitAPPar()
{
    Page(NetworkPageKind::AccessPoint)->Init();
}

void FrmSetup::InitWLANPar()
{
    Page(NetworkPageKind::Wlan)->Init();
}

void FrmSetup::InitLANPar()
{
    Page(NetworkPageKind::Lan)->Init();
}

void FrmSetup::ShowSetupPage(int page)
{
    if (page < 0 || page >= kPageCount)
        return;
    for (int i = 0; i < kPageCount; ++i) {
        // Covered pages are disabled as well as hidden, so their controls cannot take keyboard
        // input.
        tabs_[static_cast<std::size_t>(i)]->setActive(i == page);
        pages_[static_cast<std::size_t>(i)]->setEnabled(i == page);
    }
    // All pages occupy the same place, so the chosen one has to come to the front.
    pages_[static_cast<std::size_t>(page)]->raise();
    // Showing one network page refills all three, with sending suppressed as on load.
    if (page >= 1 && page <= 3)
        InitSetupPar();
}

// Four tabs switch pages, but the firmware tab opens the firmware update and leaves the current
// page in front. It is highlighted only until that call returns.
void FrmSetup::LblSubSetupClick(int index)
{
    if (index != kFirmwarePage) {
        ShowSetupPage(index);
        return;
    }
    tabs_[kFirmwarePage]->setActive(true);
    ctx_.Host.ShowFirmwareUpdate();
    tabs_[kFirmwarePage]->setActive(false);
}

void FrmSetup::LabelFWUpdClick()
{
    ctx_.Host.ShowFirmwareUpdate();
}

// Searches for devices and merges the finds into the device table and grid. The button stays
// highlighted until the whole run, including a possible warning, is over.
void FrmSetup::LabelScanClick()
{
    ConnectContext& c = ctx_.Connect;
    labelScan_->setActive(true);
    // Cleared beforehand, so that a search without a result is not taken for a success left from
    // an earlier one.
    c.SearchFound = false;
    // Only what this search finds is merged: earlier results are forgotten first.
    c.SearchResults = DeviceEntries{};
    int dropped = 0;
    {
        // The pause covers the merge too, since it changes the device table and grid; the warning
        // below comes after the pause has ended.
        const ScopedFlag syncPaused(c.Link.SyncPaused);
        ctx_.Host.ShowFrmIPSearch();
        if (c.SearchFound)
            dropped = MergeSearchResults(c.SearchResults, c.Image.DeviceTable, c.Grid);
    }
    ShowGrid();
    c.Screens.GridChanged();
    // MergeSearchResults reports how many finds had no room. The grid is refreshed first, so the
    // user sees what was added.
    if (dropped > 0)
        ui::PromptService::instance().tell(
            QStringLiteral("The device list is full: %1 device(s) found could not be added.").arg(dropped),
            QStringLiteral("Warning"), ui::PromptIcon::Warning);
    labelScan_->setActive(false);
}

// Remembers the clicked row and pops up the menu that fits its slot. The caption row is ignored.
void FrmSetup::MSFlexGrid1Click(int row)
{
    if (row < 1 || row > DeviceGrid::kLastRow)
        return;
    currentRow_ = row;
    grid_->setCurrentCell(row, 0);
    ConnectContext& c = ctx_.Connect;
    // Deleting works from this zero-based slot, connecting from currentRow_, so both must be set
    // together: row 3 is slot 2.
    c.GridSlot = row - 1;
    lastMenu_ = DeviceMenuFor(c.Image.DeviceTable[static_cast<std::size_t>(row - 1)],
                              c.Grid.Cell(row, connect::ColIpAddress));
    // The row and slot are already recorded here, so they stay selected even when no menu appears.
    if (!lastMenu_ || !deviceMenu_)
        return;
    const QList<QAction*> actions = deviceMenu_->actions();
    // Actions are matched to items by position, so the menu's actions must keep the order of
    // DeviceAction.
    for (int i = 0; i < 4 && i < actions.size(); ++i) {
        const DeviceMenuItem& item = (*lastMenu_)[static_cast<std::size_t>(i)];
        actions[i]->setText(QString::fromStdString(item.caption));
        actions[i]->setEnabled(item.enabled);
    }
    // The menu opens at a fixed place in the window, not at the pointer, and popup returns without
    // waiting for a choice.
    deviceMenu_->popup(mapToGlobal(QPoint(Px(kMenuLeftTwips), Px(kMenuTopTwips))));
}

// Opens the name editor of the selected family and waits until it is closed.
void FrmSetup::LblEditLabelClick()
{
    lblEditLabel_->setActive(true);
    {
        const ScopedFlag labelsOpen(ctx_.LabelsWindowOpen);
        if (ctx_.Connect.Image.SelectedFamily == MixerFamily::Family28) {
            // The editor lives in this block while exec blocks, so the pointer shared through the
            // context is meant for that time only.
            FrmLabels28 editor(ctx_, this);
            ctx_.LabelsWindow = &editor;
            editor.exec();
        } else {
            FrmLabels editor(ctx_, this);
            ctx_.LabelsWindow = &editor;
            editor.exec();
        }
        // Cleared because the editor it pointed to is destroyed by now.
        ctx_.LabelsWindow = nullptr;
    }
    lblEditLabel_->setActive(false);
}

// Carries out a menu action, numbered as in DeviceAction, on the row last clicked. Numbers outside
// that range are ignored.
void FrmSetup::SendCommandToFrmSetup(int index)
{
    if (index < ActionAdd || index > ActionDisconnect)
        return;
    // This comes before the switch, so an open RTA or USB window refuses all four actions alike.
    if (const auto refusal = DeviceActionRefusal(ctx_.Host.RtaWindowOpen(), ctx_.Host.UsbWindowOpen())) {
        ui::PromptService::instance().tell(QString::fromStdString(*refusal), QStringLiteral("Warning"),
                                           ui::PromptIcon::Warning);
        return;
    }
    ConnectContext& c = ctx_.Connect;
    switch (index) {
    case ActionAdd:
        ctx_.Host.ShowFrmAddDevice();
        ShowGrid();
        break;
    case ActionDelete:
        DeleteDevice(ctx_, c.GridSlot);
        ShowGrid();
        break;
    case ActionConnect:
        // A device whose model cell shows the boot loader name is not connected; the user is sent
        // to the firmware update instead.
        if (c.Grid.Cell(currentRow_, connect::ColModel) == connect::kBootLoaderName) {
            ui::PromptService::instance().tell(QStringLiteral("Please update the Firmware."),
                                               QStringLiteral("Connection"), ui::PromptIcon::Information);
            return;
        }
        ConnectOrDisconnect(currentRow_);
        break;
    case ActionDisconnect:
        // Connecting and disconnecting make the same call, and the direction is not passed along.
        ConnectOrDisconnect(currentRow_);
        break;
    }
}

void FrmSetup::ConnectOrDisconnect(int row)
{
    // A disabled grid takes no clicks, so the current row cannot be changed by one while the mixer
    // is being loaded.
    grid_->setEnabled(false);
    grid_->setCursor(Qt::BusyCursor);
    {
        // Metering is paused for the load alone and resumes before the grid is released.
        const ScopedFlag meterPaused(ctx_.Connect.Link.MeterPaused);
        LoadMixer(row);
    }
    grid_->unsetCursor();
    grid_->setEnabled(true);
    ShowGrid();
}

void FrmSetup::LoadMixer(int row)
{
    // Only the row last clicked is loaded; any other row number returns without touching the link.
    if (row != currentRow_)
        return;
    LoadMixerRow(ctx_, row);
    ShowGrid();
}

}  // namespace qz
