// The C interface of the page's downloads: the diagram as a picture complete without the window
// (the t min / t max panels with their captions, the figure strip under the error staircase),
// and the tables of kvantolab-export --csv and --tabelle, byte for byte.
#include "model/recompute.h"
#include "web/api/kv_api.h"
#include "web/api/kv_export.h"
#include "web/api/page_state.h"
#include "web/api/rgba_pixels.h"
#include "web/atlas/atlas_glyph_source.h"
#include "web/atlas/glyph_atlas.h"

#include "plot/pixel_canvas.h"
#include "plot/scaled_pixel_canvas.h"
#include "tables/csv_table.h"
#include "tables/spreadsheet_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace kvantolab;

// The scale of the downloaded picture: kvantolab-export --scale 2, 192 dots per inch.
constexpr int kPictureScale = 2;

struct Downloads {
    // The texts (and the panels' captions) as QPainter draws them at the picture's scale.
    web::AtlasGlyphSource glyphs{web::WindowFontAtlas2x(), kPictureScale};
    std::vector<std::uint8_t> bytes; // the last picture's pixels or table's bytes
    int pictureHeight = kDiagramHeight;
};

Downloads& TheDownloads() {
    static Downloads downloads;
    return downloads;
}

const std::uint8_t* Hand(std::string_view text) {
    std::vector<std::uint8_t>& bytes = TheDownloads().bytes;
    bytes.assign(text.begin(), text.end());
    return bytes.data();
}

DiagramOptions PictureOptions() {
    DiagramOptions options = web::PageOptions();
    options.captions = true;
    return options;
}

} // namespace

// Paints the picture that kvantolab-export writes at scale 2 for the page's settings and returns
// its pixels, 4 bytes R, G, B, A each, row by row; 1640 pixels wide, kv_picture_height() high.
KV_EXPORT const std::uint8_t* kv_picture() {
    Downloads& downloads = TheDownloads();
    const DiagramOptions options = PictureOptions();
    const PictureSize size = DiagramPictureSize(options);
    const TSignalModel model = Recomputed(web::PageModel());
    PixelImage image(size.width * kPictureScale, size.height * kPictureScale, kWhite);
    {
        CanvasState state; // pen and brush start afresh, as for every exported picture
        ScaledPixelCanvas canvas(image.Surface(), kPictureScale, state, downloads.glyphs);
        PaintDiagram(canvas, model, options);
    }
    downloads.pictureHeight = image.height;
    web::ToRgba(image, downloads.bytes);
    return downloads.bytes.data();
}
KV_EXPORT int kv_picture_height() {
    return TheDownloads().pictureHeight;
}

// The exact CSV tables (kvantolab-export --csv) and the spreadsheet file (--tabelle) of the
// page's settings; kv_download_length() gives the number of bytes.
KV_EXPORT const std::uint8_t* kv_csv_tables() {
    return Hand(MakeCsvTables(Recomputed(web::PageModel())));
}
KV_EXPORT const std::uint8_t* kv_spreadsheet_file() {
    return Hand(MakeSpreadsheetFile(Recomputed(web::PageModel())));
}
KV_EXPORT int kv_download_length() {
    return static_cast<int>(TheDownloads().bytes.size());
}
