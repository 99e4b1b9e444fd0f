#pragma once

// A parameter set of the model as the tests name it: the window's defaults with the signal,
// the time range and the converter set as given.

#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/signal_model.h"

namespace kvantolab::test {

struct ParameterSet {
    Real uo = 0;
    Real us = 10;
    Real freq = 200; // Hz
    Real phi = 0;
    int tmaxItem = kDefaultTimeRangeItem;
    Real umax = 12;
    std::uint8_t bits = 4;
    bool bipolar = true;
};

// The model with the parameters set, not yet computed.
inline TSignalModel ModelWith(const ParameterSet& p) {
    TSignalModel model;
    SetModelDefaults(model);
    model.Uo = p.uo;
    model.Us = p.us;
    model.Freq = p.freq;
    model.Phi = p.phi;
    model.Tmax = TmaxOfTimeRangeItem(p.tmaxItem);
    model.Umax = p.umax;
    ApplyBitCount(model, p.bits);
    ApplyPolarity(model, p.bipolar);
    return model;
}

} // namespace kvantolab::test
