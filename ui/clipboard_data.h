#pragma once

#include "plot/diagram.h"

#include <QMimeData>

#include <memory>

namespace kvantolab {

inline constexpr const char* kSvgMimeType = "image/svg+xml";
inline constexpr const char* kCsvMimeType = "text/csv";

// The picture for the clipboard from a recomputed model: an image at `scale` device pixels per
// pixel, and the same picture as SVG for the programs that take it.
std::unique_ptr<QMimeData> DiagramMimeData(const TSignalModel& model, const DiagramOptions& options,
                                           int scale);

// The tables for the clipboard: as plain text in the spreadsheet form with tabs, so that a
// paste fills the cells of a spreadsheet with German settings; as text/csv the exact CSV.
std::unique_ptr<QMimeData> ValuesMimeData(const TSignalModel& model);

} // namespace kvantolab
