#pragma once

#include "measure/sampling.h"
#include "model/signal_model.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace kvantolab {

using SharedSampling = std::shared_ptr<const measure::SamplingResult>;

// A result of the tab "Abtastung" with everything the tab shows of it made ready on the
// worker's thread: both plots painted at the window's pixel scale, the figures' and the code
// table's texts formatted.
struct PreparedSampling {
    SharedSampling result;
    QImage plot;
    QImage spectrum;
    QString alias;
    QString theorem;
    QString rate;
    QString amount;
    QString codeLegend;
    std::vector<QString> codeHeader;
    std::vector<std::vector<QString>> codeRows;
};

using SharedPreparedSampling = std::shared_ptr<const PreparedSampling>;

// `model`: the window's model the result was computed from. Any thread.
PreparedSampling PrepareSampling(SharedSampling result, const TSignalModel& model, int scale);

} // namespace kvantolab
