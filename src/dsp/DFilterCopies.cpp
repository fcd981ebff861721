/*
 * Copies settings, derived terms and coefficients from one filter to another, as a whole or for
 * one setting. With a null source the filter works its own values out again instead. CopyFrom also
 * takes the running state but leaves kind and name alone; Assign takes kind and name and clears
 * the state.
 */
#include "dsp/DFilter.h"

// None of the copies takes the source's targets over.

void TIIRFilter::CopyFrom(const TIIRFilter* source) {
  if (!source) {
    CalculateW0();
    CalculateAlpha();
    SetGain(gain_);
    return;
  }
  frequency_ = source->frequency_;
  gain_ = source->gain_;
  bandwidth_ = source->bandwidth_;
  sampleRate_ = source->sampleRate_;
  sampleRateReciprocal_ = source->sampleRateReciprocal_;
  // With the state goes the source's signal history, so this filter carries on from where the
  // source stands.
  state_ = source->state_;
  coefficients_ = source->coefficients_;
  sinW0_ = source->sinW0_;
  alpha_ = source->alpha_;
  w0_ = source->w0_;
  gainFactor_ = source->gainFactor_;
}

void TIIRFilter::CopyFrequencyFrom(const TIIRFilter* source) {
  if (!source) {
    CalculateCoefficients();
    return;
  }
  frequency_ = source->frequency_;
  // The set was computed from all of the source's settings, so it fits this filter only while the
  // gain, bandwidth and sample rate agree.
  coefficients_ = source->coefficients_;
  w0_ = source->w0_;
  sinW0_ = source->sinW0_;
  alpha_ = source->alpha_;
}

void TIIRFilter::CopyGainFrom(const TIIRFilter* source) {
  if (!source) {
    CalculateCoefficients();
    return;
  }
  gain_ = source->gain_;
  coefficients_ = source->coefficients_;
  gainFactor_ = source->gainFactor_;
}

void TIIRFilter::CopyBandwidthFrom(const TIIRFilter* source) {
  if (!source) {
    CalculateCoefficients();
    return;
  }
  bandwidth_ = source->bandwidth_;
  coefficients_ = source->coefficients_;
  alpha_ = source->alpha_;
}

void TIIRFilter::Assign(const TIIRFilter* source) {
  if (source) {
    sampleRate_ = source->sampleRate_;
    sampleRateReciprocal_ = source->sampleRateReciprocal_;
    frequency_ = source->frequency_;
    gain_ = source->gain_;
    bandwidth_ = source->bandwidth_;
    kind_ = source->kind_;
    filterName_ = source->filterName_;
    coefficients_ = source->coefficients_;
    gainFactor_ = source->gainFactor_;
    w0_ = source->w0_;
    sinW0_ = source->sinW0_;
    alpha_ = source->alpha_;
  } else {
    CalculateCoefficients();
  }
  // Runs for a null source too.
  ResetStates();
}
