// The text shown for a name as the mixer keeps it.
#include "state/NameTables.h"

#include <gtest/gtest.h>

using namespace qz;

TEST(NameForDisplay, TextBeforeTheFirstZeroByteWithOtherControlBytesAsBlanks)
{
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {std::string(8, '\0'), ""},                       // a fresh mixer's name field
        {std::string("Kick\0\0\0\0", 8), "Kick"},
        {std::string("AB\0CD", 5), "AB"},                 // nothing after the first 0 byte
        {std::string("\x01Vo\tx\x1F", 6), " Vo x "},
        {"  Lead", "  Lead"},                             // leading blanks are part of the name
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},                   // characters above 127 stay
        {"A\x7F" "B", "A\x7F" "B"},                       // only codes below 32 are controls
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameForDisplay(c.name), c.shown) << c.name;
}
