#include "state/MeterScales.h"

namespace qz {

namespace {

// Heights (twips) at 0, -10, -30 and -60 dB, and above 0 dB. The -10 dB point may differ
// between the two segments that meet there (only the USB meter uses that).
struct ScaleLaw {
    double above;
    double h0;
    double h10;
    double h10Lower;
    double h30;
    double h60;
};

constexpr ScaleLaw ShortBus{0, 0, 630, 630, 1110, 1510};
constexpr ScaleLaw LongBus{0, 0, 915, 915, 1665, 2235};
constexpr ScaleLaw Monitor{0, 0, 630, 630, 1140, 1510};
constexpr ScaleLaw Editor{0, 0, 930, 930, 1930, 2490};
constexpr ScaleLaw Usb{190, 2, 627, 630, 930, 1235};

double OnLine(double x, double xUpper, double hUpper, double xLower, double hLower)
{
    const double slope = (hLower - hUpper) / (xLower - xUpper);
    return slope * (x - xUpper) + hUpper;
}

// Boundaries belong to the lower segment: exactly -10 dB is on the -10..-30 line.
float Apply(float fval, const ScaleLaw& s)
{
    const double x = fval;
    double h;
    if (fval > 0.0f) {
        h = s.above;
    } else if (fval > -10.0f) {
        h = OnLine(x, 0, s.h0, -10, s.h10);
    } else if (fval > -30.0f) {
        h = OnLine(x, -10, s.h10Lower, -30, s.h30);
    } else if (fval > -60.0f) {
        h = OnLine(x, -30, s.h30, -60, s.h60);
    } else {
        h = s.h60;
    }
    return static_cast<float>(h);
}

} // namespace

float CalcValScalaBusCmp(float fval) { return Apply(fval, ShortBus); }
float CalcValScalaEditCmp(float fval) { return Apply(fval, Editor); }
float CalcValScalaMainCmp(float fval) { return Apply(fval, Monitor); }
float CalcValScalaBusVum(float fval, int fmode) { return Apply(fval, fmode == 0 ? ShortBus : LongBus); }
float CalcValScalaMonVum(float fval) { return Apply(fval, Monitor); }
float CalcValScalaParVumIn(float fval) { return Apply(fval, Editor); }
float CalcValScalaUSBVum(float fval) { return Apply(fval, Usb); }

} // namespace qz
