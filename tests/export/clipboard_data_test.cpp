// What the window puts on the clipboard: the picture as an image and as SVG, the tables as text.
#include "model/recompute.h"
#include "plot/views.h"
#include "tables/csv_table.h"
#include "tables/spreadsheet_table.h"
#include "tests/export/svg_elements.h"
#include "tests/tables/parameter_set.h"
#include "ui/clipboard_data.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kvantolab {
namespace {

TEST(ClipboardData, DiagramAsImageAtTheScaleAndAsSvg) {
    TSignalModel model = test::ModelWith({});
    model.Selection = kAllViews;
    Recompute(model);
    const DiagramOptions options{kAllViews, {true, true}, true};
    const std::unique_ptr<QMimeData> data = DiagramMimeData(model, options, 2);
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), QSize(2 * kDiagramWidth, 2 * (kDiagramHeight + kFigureStripHeight)));
    ASSERT_TRUE(data->hasFormat(kSvgMimeType));
    const test::SvgDocument svg = test::ReadSvg(data->data(kSvgMimeType).toStdString());
    EXPECT_TRUE(svg.wellFormed) << svg.error;
    EXPECT_EQ(svg.elements.front().Attribute("width"), "820");
}

TEST(ClipboardData, ValuesAsSpreadsheetTextAndExactCsv) {
    TSignalModel model = test::ModelWith({});
    Recompute(model);
    const std::unique_ptr<QMimeData> data = ValuesMimeData(model);
    // The plain text is for a paste into a spreadsheet with German settings: tabs and the
    // decimal comma (t max = 5 ms in ten digits); text/csv keeps the exact CSV.
    const std::string text = data->text().toStdString();
    EXPECT_EQ(text, MakeTabSeparatedTables(model));
    EXPECT_NE(text.find("\nt max\t0,005\ts\n"), std::string::npos);
    EXPECT_EQ(data->data(kCsvMimeType).toStdString(), MakeCsvTables(model));
    // The same cells for LibreOffice Calc, which pastes SYLK without asking.
    EXPECT_EQ(data->data(kSylkMimeType).toStdString(), MakeSylkTables(model));
}

} // namespace
} // namespace kvantolab
