#include "framework/DVSTParameterCurves.h"

#include "platform/rtl/fpu.h"

#include <cmath>

namespace {

// ln(f * x + 1) / ln(f + 1), the logarithmic shape. The runtime's log and pow may be x87 code.
double LogShape(double factor, double x) {
  return rtl::InExtendedPrecision(
      [](double f, double v) { return std::log(f * v + 1) / std::log(f + 1); }, factor, x);
}

// ((f + 1)^x - 1) / f, its inverse.
double ExpShape(double factor, double x) {
  return rtl::InExtendedPrecision([](double f, double v) { return (std::pow(f + 1, v) - 1) / f; },
                                  factor, x);
}

// The frequency scale is logarithmic in the value itself: the logarithmic shape with the
// factor Max / Min - 1, which needs a range on one side of 0.
bool FrequencyFactor(const TParameterCurve& curve, double& factor) {
  if (curve.Min == 0) return false;
  const double ratio = static_cast<double>(curve.Max) / curve.Min;
  factor = ratio - 1;
  return ratio > 0 && ratio != 1;
}

} // namespace

float CurveToNormalized(const TParameterCurve& curve, float position) {
  double factor = curve.CurveFactor;
  switch (curve.Curve) {
  case TCurveType::ctLinear:
    return position;
  case TCurveType::ctLogarithmic:
    return static_cast<float>(LogShape(factor, position));
  case TCurveType::ctExponential:
    return static_cast<float>(ExpShape(factor, position));
  case TCurveType::ctFrequencyScale:
    if (!FrequencyFactor(curve, factor)) return position;
    return static_cast<float>(LogShape(factor, position));
  }
  return position;
}

float CurveFromNormalized(const TParameterCurve& curve, float normalized) {
  double factor = curve.CurveFactor;
  switch (curve.Curve) {
  case TCurveType::ctLinear:
    return normalized;
  case TCurveType::ctLogarithmic:
    return static_cast<float>(ExpShape(factor, normalized));
  case TCurveType::ctExponential:
    return static_cast<float>(LogShape(factor, normalized));
  case TCurveType::ctFrequencyScale:
    if (!FrequencyFactor(curve, factor)) return normalized;
    return static_cast<float>(ExpShape(factor, normalized));
  }
  return normalized;
}
