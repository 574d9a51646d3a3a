/*
 * Fills a table whose row 0 is a header made of ordinary cells and whose data rows start at 1, and
 * reads rows back out of it. Row writes go through SetRow, which puts icon, picture number and
 * indented name into column 0 and spreads the other texts over the remaining columns. RowAt
 * reverses this by stripping the indent and reading the picture number from the cell. The listing
 * is a separate object matched by row number, and only ResetToBlankRow changes it here.
 */
#include "usb/UsbGrid.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "usb/UsbPictures.h"

#include <QHeaderView>

#include <array>

namespace qz::usb {

namespace {

constexpr int kPictureRole = Qt::UserRole + 1;
constexpr const char* kNameIndent = "      ";

int Px(double twips) { return ui::TwipsToPixelEdge(twips); }

// The row pictures, drawn once and kept for the whole run.
const QIcon& RowIcon(UsbRowPicture picture)
{
    // The order has to match the numeric values of UsbRowPicture, which index the array. It is
    // never deleted, so no icon is destroyed at program exit after the application object has
    // gone.
    static const auto* icons = new std::array<QIcon, 4>{UsbRowIcon(UsbPicture::Empty), UsbRowIcon(UsbPicture::Folder),
                                                        UsbRowIcon(UsbPicture::File), UsbRowIcon(UsbPicture::Playlist)};
    return (*icons)[static_cast<std::size_t>(picture)];
}

}  // namespace

UsbRowPicture RowPictureOf(int entryType)
{
    switch (entryType) {
    case kUsbFolder: return UsbRowPicture::Folder;
    case kUsbPlaylistFile: return UsbRowPicture::Playlist;
    default: return UsbRowPicture::File;
    }
}

UsbGrid::UsbGrid(const std::vector<UsbGridColumn>& columns, QWidget* parent)
    : QTableWidget(1, static_cast<int>(columns.size()), parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this the style's minimum section size could hold rows taller than the heights set
    // below.
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setIconSize(QSize(16, 16));
    setFont(ui::KitFont(7));
    for (int c = 0; c < columnCount(); ++c) {
        const UsbGridColumn& column = columns[static_cast<std::size_t>(c)];
        SetColumnWidthTwips(c, column.widthTwips);
        auto* header = new QTableWidgetItem(QString::fromLatin1(column.header));
        header->setFlags(Qt::NoItemFlags);
        header->setTextAlignment(Qt::AlignCenter);
        header->setBackground(QColor(200, 200, 204));
        header->setForeground(QColor(20, 20, 20));
        setItem(0, c, header);
        alignments_.push_back(column.alignment);
    }
    // The default comes before the header's own height, since setting it also resizes rows that
    // already exist.
    verticalHeader()->setDefaultSectionSize(Px(kRowTwips));
    setRowHeight(0, Px(kHeaderRowTwips));
}

void UsbGrid::SetColumnWidthTwips(int column, double twips)
{
    setColumnWidth(column, Px(twips));
}

double UsbGrid::ColumnWidthTwips(int column) const { return ui::PixelsToTwips(columnWidth(column)); }

// Inserted rows start without items, so a cell is made when first written; the table then owns it.
QTableWidgetItem* UsbGrid::Cell(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(alignments_[static_cast<std::size_t>(column)]);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, cell);
    }
    return cell;
}

void UsbGrid::SetRow(int row, UsbRowPicture picture, const std::string& name, const std::vector<std::string>& others)
{
    QTableWidgetItem* nameCell = Cell(row, 0);
    nameCell->setIcon(RowIcon(picture));
    // An icon cannot be turned back into its picture, so the number is kept beside it for
    // PictureAt.
    nameCell->setData(kPictureRole, static_cast<int>(picture));
    nameCell->setText(picture == UsbRowPicture::Empty && name.empty() ? QString() : kNameIndent + Q(name));
    // Column c takes others[c - 1]; columns past the end of the list are emptied, so a reused row
    // keeps no old text.
    for (int c = 1; c < columnCount(); ++c) {
        const auto k = static_cast<std::size_t>(c - 1);
        Cell(row, c)->setText(k < others.size() ? Q(others[k]) : QString());
    }
}

void UsbGrid::AddBlankRow()
{
    if (rowCount() == 1) {
        insertRow(1);
        MakeBlankRow(1);
    }
}

void UsbGrid::MakeBlankRow(int row)
{
    SetRow(row, UsbRowPicture::Empty, {}, {});
}

void UsbGrid::MakeFileRow(int row, const std::string& name)
{
    SetRow(row, UsbRowPicture::File, name, {});
}

void UsbGrid::ResetToBlankRow(UsbListing* listing)
{
    // Runs before the rows are cut, while rowCount() still tells which entries go: with 5 rows,
    // entries 4, 3 and 2.
    if (listing != nullptr)
        for (int row = rowCount() - 1; row >= 2; --row)
            listing->Blank(row);
    if (rowCount() > 2)
        setRowCount(2);
    if (rowCount() == 1)
        return;
    MakeBlankRow(1);
    setCurrentCell(1, 0);
    if (listing != nullptr)
        listing->Blank(1);
    // Paints at once instead of at the next pass of the event loop.
    viewport()->repaint();
}

void UsbGrid::FillRows(std::span<const UsbEntry> shown)
{
    if (shown.empty())
        return;
    // Row 1 is the blank row taken over (or the first row added to a grid of the header alone);
    // the others follow it.
    setUpdatesEnabled(false);
    // One row more than the entries, for the header: 3 entries give 4 rows, the last being row 3.
    setRowCount(static_cast<int>(shown.size()) + 1);
    int row = 0;
    for (const UsbEntry& entry : shown)
        SetRow(++row, RowPictureOf(entry.EntryType), entry.Name, {entry.SizeText, entry.DurationText, entry.DateText});
    setCurrentCell(row, 0);
    setUpdatesEnabled(true);
}

void UsbGrid::InsertFileRow(int row, const std::string& name, const std::vector<std::string>& otherTexts)
{
    insertRow(row);
    SetRow(row, UsbRowPicture::File, name, otherTexts);
    setCurrentCell(row, 0);
}

std::string UsbGrid::TextAt(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text().toStdString() : std::string();
}

UsbRowPicture UsbGrid::PictureAt(int row) const
{
    const QTableWidgetItem* cell = row > 0 ? item(row, 0) : nullptr;
    return cell != nullptr ? static_cast<UsbRowPicture>(cell->data(kPictureRole).toInt()) : UsbRowPicture::Empty;
}

UsbRow UsbGrid::RowAt(int row) const
{
    UsbRow r;
    // Also catches the -1 that currentRow() gives when no cell is current; the caller then gets a
    // default UsbRow.
    if (row <= 0 || row >= rowCount())
        return r;
    r.Row = row;
    const std::string name = TextAt(row, 0);
    // For a text of blanks alone the search gives npos, which substr would answer with an
    // exception; the clamp to size() yields an empty name instead.
    r.Name = name.substr(std::min(name.find_first_not_of(' '), name.size()));
    r.SizeText = columnCount() > 1 ? TextAt(row, 1) : std::string();
    r.DurationText = columnCount() > 2 ? TextAt(row, 2) : std::string();
    r.DateText = columnCount() > 3 ? TextAt(row, 3) : std::string();
    r.Picture = PictureAt(row);
    return r;
}

}  // namespace qz::usb
