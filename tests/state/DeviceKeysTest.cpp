/*
 * Checks a list of device keys whose element 0 stays blank and whose free elements are blank keys.
 * Adding fills the free elements before the list grows, and the membership test ignores blank
 * ones.
 */
#include "state/DeviceKeys.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(DeviceKeys, ElevenKeysFitThenTheListGrowsByOne)
{
    DeviceKeyList list = NewDeviceKeyList();
    ASSERT_EQ(list.size(), 12u);
    // Keys 1 to 11 fill the free elements and the twelfth is appended at index 12. The remainder
    // keeps ids at twelve digits, so keys 11 and 12 repeat ids 1 and 2 and are still stored.
    for (int i = 1; i <= 12; ++i)
        AddDeviceKey(list, "00000000000" + std::to_string(i % 10), "LAN");
    ASSERT_EQ(list.size(), 13u);  // last index 12
    EXPECT_TRUE(list[0].UniqueId.empty());
    EXPECT_EQ(list[12].UniqueId, "000000000002");
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(list[static_cast<std::size_t>(i)].UniqueId.empty()) << i;
}

TEST(DeviceKeys, MembershipComparesIdAndModeExactly)
{
    DeviceKeyList list = NewDeviceKeyList();
    AddDeviceKey(list, "0A1B2C3D4E5F", "LAN");
    AddDeviceKey(list, "0A1B2C3D4E5F", "LAN");  // stored twice, still one member
    ASSERT_GT(list.size(), 2u);
    EXPECT_EQ(list[2], (DeviceKey{"0A1B2C3D4E5F", "LAN"}));
    EXPECT_TRUE(ContainsDeviceKey(list, {"0A1B2C3D4E5F", "LAN"}));
    EXPECT_FALSE(ContainsDeviceKey(list, {"0A1B2C3D4E5F", "WLAN"}));
    EXPECT_FALSE(ContainsDeviceKey(list, {"0A1B2C3D4E5F", ""}));
    EXPECT_FALSE(ContainsDeviceKey(list, {"0a1b2c3d4e5f", "LAN"}));
    AddDeviceKey(list, "0A1B2C3D4E5F", "");
    EXPECT_TRUE(ContainsDeviceKey(list, {"0A1B2C3D4E5F", ""}));
    // Free elements are no keys.
    EXPECT_FALSE(ContainsDeviceKey(list, {"", ""}));
}

}  // namespace
}  // namespace qz
