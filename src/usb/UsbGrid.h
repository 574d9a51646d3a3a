#pragma once
// The browser and playlist grids of the USB windows: a fixed header row 0 and data rows from 1,
// each row's name cell carrying the row picture and the name after six blanks. The row fills
// and resets every USB grid shares live here.

#include "usb/logic/UsbConsole.h"
#include "usb/logic/UsbListing.h"

#include <QTableWidget>

#include <span>
#include <vector>

namespace qz::usb {

struct UsbGridColumn {
    const char* header;
    double widthTwips;
    Qt::Alignment alignment;
};

class UsbGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr double kHeaderRowTwips = 270;
    static constexpr double kRowTwips = 300;

    UsbGrid(const std::vector<UsbGridColumn>& columns, QWidget* parent = nullptr);

    // Rows including the header.
    int Rows() const { return rowCount(); }
    void SetColumnWidthTwips(int column, double twips);
    double ColumnWidthTwips(int column) const;

    // Back to the header and one blank row (row 1 current). Each entry of `listing` whose row
    // goes is blanked, and entry 1.
    void ResetToBlankRow(UsbListing* listing);
    // One blank row added to a grid that holds the header only.
    void AddBlankRow();
    // On a grid reset to its blank row: the entries as rows 1.., the last one current.
    void FillRows(std::span<const UsbEntry> shown);
    // Row `row` (1-based) inserted with the file picture and the name; made current.
    void InsertFileRow(int row, const std::string& name, const std::vector<std::string>& otherTexts);
    // Row `row` becomes the blank row, or a file row with the name.
    void MakeBlankRow(int row);
    void MakeFileRow(int row, const std::string& name);

    UsbRow RowAt(int row) const;
    UsbRow CurrentRow() const { return RowAt(currentRow()); }
    UsbRowPicture PictureAt(int row) const;

private:
    void SetRow(int row, UsbRowPicture picture, const std::string& name, const std::vector<std::string>& others);
    QTableWidgetItem* Cell(int row, int column);
    std::string TextAt(int row, int column) const;

    std::vector<Qt::Alignment> alignments_;
};

// The picture of an entry type's rows.
UsbRowPicture RowPictureOf(int entryType);

}  // namespace qz::usb
