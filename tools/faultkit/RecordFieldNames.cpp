/*
 * Turns each family's setup and state field tables into a list of names indexed by device address,
 * then answers lookups from it. The first lookup builds the lists for both families and they are
 * kept, so later lookups do not walk the layout tables again.
 */
#include "faultkit/RecordFieldNames.h"

#include "state/MemoryImage.h"
#include "state/SetupRecord.h"
#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <span>
#include <vector>

namespace qz::faults {

namespace {

using Names = std::vector<std::string>;

// Appended piece by piece: on "[" + text + "]" GCC 12's optimiser warns of an overlapping copy
// that cannot happen.
void AddIndex(std::string& name, int index)
{
    name += '[';
    name += std::to_string(index);
    name += ']';
}

void AddFields(Names& names, std::span<const FieldInfo> fields)
{
    for (const FieldInfo& f : fields) {
        // A dimA of 0 marks a single value, which still needs one pass and gets no index. With
        // dimA 4 and no grid, the names run from Name[0] to Name[3].
        const int rows = f.dimA == 0 ? 1 : f.dimA;
        const int columns = f.IsGrid() ? f.dimB : 1;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                std::string name = f.name;
                if (f.dimA != 0)
                    AddIndex(name, i);
                if (f.IsGrid())
                    AddIndex(name, j);
                const auto address = static_cast<std::size_t>(f.DeviceAddressOf(i, j));
                // A field beyond the end of the list is left out; where two share an address, the
                // later one wins.
                if (address < names.size())
                    names[address] = std::move(name);
            }
    }
}

// Address -> name, built once per family from the record layout tables.
Names BuildNames(std::span<const FieldInfo> setup, std::span<const FieldInfo> state, int end)
{
    // The end address is itself included, hence the extra element.
    Names names(static_cast<std::size_t>(end + 1));
    AddFields(names, setup);
    AddFields(names, state);
    return names;
}

}  // namespace

std::string FieldNameAt(MixerFamily family, int address)
{
    static const Names names16 = BuildNames(kSetupFields16, kStateFields16, kMixBlockEnd16);
    static const Names names28 = BuildNames(kSetupFields28, kStateFields28, kMixBlockEnd28);
    const Names& names = family == MixerFamily::Family28 ? names28 : names16;
    return address >= 0 && address < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(address)]
                                                                      : std::string();
}

}  // namespace qz::faults
