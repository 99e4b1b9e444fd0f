#pragma once

#include "plot/diagram.h"

#include <QMimeData>

#include <memory>

namespace kvantolab {

inline constexpr const char* kSvgMimeType = "image/svg+xml";
inline constexpr const char* kCsvMimeType = "text/csv";
// The name under which LibreOffice offers and takes SYLK on the clipboard.
inline constexpr const char* kSylkMimeType =
    "application/x-openoffice-sylk;windows_formatname=\"Sylk\"";

// The picture for the clipboard from a recomputed model: an image at `scale` device pixels per
// pixel, and the same picture as SVG for the programs that take it.
std::unique_ptr<QMimeData> DiagramMimeData(const TSignalModel& model, const DiagramOptions& options,
                                           int scale);

// The tables for the clipboard: as plain text in the spreadsheet form with tabs, so that a
// paste fills the cells of a spreadsheet with German settings (Excel takes it as it is); the
// same cells as SYLK, which LibreOffice Calc pastes without its text import dialog; and as
// text/csv the exact CSV.
std::unique_ptr<QMimeData> ValuesMimeData(const TSignalModel& model);

} // namespace kvantolab
