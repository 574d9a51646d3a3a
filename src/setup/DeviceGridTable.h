#pragma once
// The table control that shows rows of the device grid: six centred columns of the widths the
// setup window gives them, no headers or scroll bars of its own (row 0 holds the captions, 300
// twips high), cells that cannot be edited.

class QTableWidget;
class QWidget;

namespace qz {

inline constexpr double kDeviceGridWidthTwips = 9100;
inline constexpr double kDeviceGridHeightTwips = 2940;
inline constexpr double kDeviceGridHeaderTwips = 300;

QTableWidget* NewDeviceGridTable(int rows, QWidget* parent);

}  // namespace qz
