/*
 * Pins the meter scale functions, which turn a level in dB into a distance in twips. One test runs
 * a table of levels and expected distances through a common function type, with points at, between
 * and beyond the scales' turning points. The other sweeps a range of levels and holds pairs of
 * functions equal, so an edit to one twin has to be made to the other as well.
 */
#include "state/MeterScales.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct ScaleCase {
    std::string name;
    // A std::function lets plain scale functions share the table with the lambdas that fix the bus
    // scale's mode argument at 0 or 1.
    std::function<float(float)> scale;
    float db;
    float twips;
};

TEST(MeterScales, PointsAndSegmentBoundaries)
{
    const auto shortBus = [](float x) { return qz::CalcValScalaBusVum(x, 0); };
    const auto longBus = [](float x) { return qz::CalcValScalaBusVum(x, 1); };
    const ScaleCase cases[] = {
        {"short bus", shortBus, -60.0f, 1510},
        {"short bus", shortBus, -90.0f, 1510},
        {"short bus", shortBus, -45.0f, 1310},
        {"short bus", shortBus, 0.0f, 0},
        {"short bus", shortBus, 0.5f, 0},
        {"long bus", longBus, -10.0f, 915},
        {"long bus", longBus, -20.0f, 1290},
        {"long bus", longBus, -45.0f, 1950},
        {"long bus", longBus, -60.0f, 2235},
        {"editor", qz::CalcValScalaParVumIn, -5.0f, 465},
        {"editor", qz::CalcValScalaParVumIn, -30.0f, 1930},
        {"editor", qz::CalcValScalaParVumIn, -61.0f, 2490},
        {"usb", qz::CalcValScalaUSBVum, 0.0f, 2},
        {"usb", qz::CalcValScalaUSBVum, 0.5f, 190},
        {"usb", qz::CalcValScalaUSBVum, -9.5f, 595.75f},
        {"usb", qz::CalcValScalaUSBVum, -10.0f, 630},
        {"usb", qz::CalcValScalaUSBVum, -60.0f, 1235},
        {"monitor", qz::CalcValScalaMonVum, -30.0f, 1140},
        {"monitor", qz::CalcValScalaMonVum, -60.0f, 1510},
        {"main gr", qz::CalcValScalaMainCmp, -10.0f, 630},
        {"bus gr", qz::CalcValScalaBusCmp, -30.0f, 1110},
        {"edit gr", qz::CalcValScalaEditCmp, -10.0f, 930},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_FLOAT_EQ(c.scale(c.db), c.twips) << c.name << " at " << c.db << " dB";
    }
}

TEST(MeterScales, TwinScalesAgreeEverywhere)
{
    // Counting in half dB gives -70.0 to 5.0 in 151 steps. Halves are exact in a float, so no
    // rounding error builds up along the sweep.
    for (int half = -140; half <= 10; ++half) {
        const float x = half / 2.0f;
        EXPECT_EQ(qz::CalcValScalaMonVum(x), qz::CalcValScalaMainCmp(x)) << x;
        EXPECT_EQ(qz::CalcValScalaParVumIn(x), qz::CalcValScalaEditCmp(x)) << x;
        EXPECT_EQ(qz::CalcValScalaBusVum(x, 0), qz::CalcValScalaBusCmp(x)) << x;
        // Any non-zero mode is the long meter.
        EXPECT_EQ(qz::CalcValScalaBusVum(x, 1), qz::CalcValScalaBusVum(x, -1)) << x;
    }
}

} // namespace
