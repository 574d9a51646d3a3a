// The response graph of an output bus: one band's or one filter's stored curve recomputed from
// the record, the bus sum re-formed, and the graph redrawn from the stores.
#include "screens/outputs/OutputConsole.h"
#include "screens/outputs/OutputCurveLaws.h"
#include "screens/outputs/OutputEqShared.h"


namespace qz::outputs {

BusCurves OutputConsole::Curves()
{
    return CurvesOf(*Shared().Curves, bus_.bus, AuxIndex());
}

int16_t& OutputConsole::GeqView()
{
    return Curves().geqView;
}

// The surface keeps its size, so the geometry stays what the screen was built with.
void OutputConsole::DrawGraphGrid()
{
    geometry_ = GraphGeometryFor(bus_.graphWidth, bus_.graphHeight);
}

void OutputConsole::RedrawGraph()
{
    DrawGraphGrid();
    ++look_.graphDrawings;
    changed_ = true;
}

// The curve follows the record (codes beyond their range at the range's end): a bypassed band
// gives 0 dB; while the bus's EQ is off the band is stored but left out of the sum.
void OutputConsole::BandCurve(int band)
{
    if (band < 0 || band >= bus_.eqBands)
        return;
    const BusFields::EqBand f = BandFields(band);
    BusCurves curves = Curves();
    EqBandRecordResponse({At(f.type), At(f.gain), At(f.freqHi) * 256 + At(f.freqLo), At(f.q)},
                         host_.Tables().GraphFreq, curves.peqBand[static_cast<size_t>(band)]);
    SumEqCurve(curves, !EqOff());
    RedrawGraph();
}

// A slope the list does not hold gives 0 dB, like "Bypass".
void OutputConsole::FilterCurve(int i)
{
    if (i != 0 && i != 1)
        return;
    const BusFields::Filter f = FilterFields(i);
    BusCurves curves = Curves();
    Curve& curve = curves.hpLp[static_cast<size_t>(i)];
    FilterSlopeResponse(At(f.type), i == 1 ? FilterKind::LowPass : FilterKind::HighPass,
                        At(f.freqHi) * 256 + At(f.freqLo), host_.Tables().GraphFreq, curve);
    SumEqCurve(curves, !EqOff());
    RedrawGraph();
}

std::vector<GraphPoint> OutputConsole::GraphPoints()
{
    const BusCurves curves = Curves();
    return CurvePoints(geometry_, host_.Tables().GraphFreq, curves.eqSum, curves.geqSum, curves.geqView == 1);
}

} // namespace qz::outputs
