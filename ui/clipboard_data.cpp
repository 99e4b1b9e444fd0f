/*
 * Offers one content in several formats within a single QMimeData, so that the pasting program can
 * take the richest one it understands.
 */
#include "ui/clipboard_data.h"

#include "figures/png_picture.h"
#include "figures/svg_picture.h"
#include "tables/csv_table.h"
#include "tables/spreadsheet_table.h"

#include <QString>

namespace kvantolab {

// `scale` reaches only the pixel image; the SVG is made without it. The caller owns the result and
// must release() it to QClipboard::setMimeData, which takes ownership.
std::unique_ptr<QMimeData> DiagramMimeData(const TSignalModel& model, const DiagramOptions& options,
                                           int scale) {
    auto data = std::make_unique<QMimeData>();
    data->setImageData(RenderPicture(model, options, scale));
    data->setData(QString::fromLatin1(kSvgMimeType),
                  QByteArray::fromStdString(MakeSvgPicture(model, options)));
    return data;
}

std::unique_ptr<QMimeData> ValuesMimeData(const TSignalModel& model) {
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(MakeTabSeparatedTables(model)));
    data->setData(QString::fromLatin1(kSylkMimeType),
                  QByteArray::fromStdString(MakeSylkTables(model)));
    data->setData(QString::fromLatin1(kCsvMimeType),
                  QByteArray::fromStdString(MakeCsvTables(model)));
    return data;
}

} // namespace kvantolab
