#pragma once

// The response curves of a parameter: between the position within its range (0 at Min, 1 at
// Max) and the normalised value the host sees. The results are single precision.

#include "framework/DVSTModuleTypes.h"

struct TParameterCurve {
  TCurveType Curve;
  float CurveFactor;
  float Min;
  float Max;
};

float CurveToNormalized(const TParameterCurve& curve, float position);
float CurveFromNormalized(const TParameterCurve& curve, float normalized);
