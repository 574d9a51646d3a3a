#pragma once
// dB-to-twips scales of the meters: the height of a meter cover (the louder, the shorter) or of
// a gain-reduction bar. All follow one four-point law with different heights.

namespace qz {

// Gain-reduction bars: input strips, editor pages (channel, aux, main), main and aux outputs.
float CalcValScalaBusCmp(float fval);
float CalcValScalaEditCmp(float fval);
float CalcValScalaMainCmp(float fval);
// Meter covers. fmode 0 selects the short bus meter, any other value the long one.
float CalcValScalaBusVum(float fval, int fmode);
float CalcValScalaMonVum(float fval);
float CalcValScalaParVumIn(float fval);
float CalcValScalaUSBVum(float fval);

} // namespace qz
