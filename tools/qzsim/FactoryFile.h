#pragma once
// The factory preset file of a family as the program reads it from its start folder: the
// simulator's factory mix block in the program's record order, the layout of its preset files.
// The demo puts these files beside the program, so that its factory preset is the desk the
// simulated mixers start with.

#include <QString>
#include <cstdint>
#include <vector>

namespace qzsim {

// The factory mix block of the family (16 or 28) in record order: 1792 or 3104 bytes.
std::vector<uint8_t> FactoryRecord(int family);
// Writes it to `path` whole, or leaves what was there; false when the file could not be written.
bool WriteFactoryFile(const QString& path, int family);

}  // namespace qzsim
