#pragma once
// The device grid of the setup window as plain cells: header row 0 and device rows 1..11, row r
// showing device slot r - 1. The announcement handler, the manual entry, the scan merge and the
// connect procedure keep it; the setup window shows it.

#include <array>
#include <string>

namespace qz::connect {

enum GridColumn : int { ColIpAddress = 0, ColMode, ColModel, ColName, ColUniqueId, ColStatus };

inline constexpr const char* kOnLine = "On-line";
inline constexpr const char* kOffLine = "Off-line";

class DeviceGrid {
public:
    static constexpr int kColumns = 6;
    static constexpr int kLastRow = 11;

    DeviceGrid();

    const std::string& Cell(int row, int column) const;
    void SetCell(int row, int column, const std::string& text);
    // Empties the six cells of a device row.
    void ClearRow(int row);

    bool IsRowOnLine(int row) const { return Cell(row, ColStatus) == kOnLine; }
    bool AnyRowOnLine() const;
    // First device row with this mode and unique id; 0 when none.
    int FindRow(const std::string& mode, const std::string& uniqueId) const;

private:
    std::array<std::array<std::string, kColumns>, kLastRow + 1> cells_;
};

} // namespace qz::connect
