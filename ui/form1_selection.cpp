// The selection controls: view boxes, grid boxes, resolution lists, polarity and time range.
#include "ui/form1.h"

#include "model/admissible_values.h"
#include "model/converter.h"
#include "ui/legend_table.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/radio_group.h"

namespace kvantolab {

void TForm1::CB_Click() {
    model_.Selection = 0;
    for (const Legend& legend : kLegends)
        if (LegendBox(*this, legend)->isChecked())
            model_.Selection = static_cast<std::uint8_t>(model_.Selection + legend.bit);
    Redraw();
}

void TForm1::CB_tabtClick() {
    Redraw();
}

void TForm1::CB_udiskClick() {
    Redraw();
}

void TForm1::CB_nbitClick() {
    ApplyResolutionItem(CB_nbit->currentIndex(), false);
}

void TForm1::CB_nClick() {
    ApplyResolutionItem(CB_n->currentIndex(), true);
}

// Both resolution lists: the model takes the resolution by bit count or by level count; the
// redraw brings the other list along (without running its handler), the notice from 7 bits on,
// and the level-grid controls only where the grid is drawn.
void TForm1::ApplyResolutionItem(int item, bool byLevelCount) {
    const Resolution& resolution = kResolutions[static_cast<std::size_t>(item)];
    if (byLevelCount)
        ApplyLevelCount(model_, resolution.levels);
    else
        ApplyBitCount(model_, resolution.bits);
    Redraw(RedrawCause::ResolutionChoice);
}

void TForm1::RG_unibipClick() {
    ApplyPolarity(model_, RG_unibip->itemIndex() == 0);
    Redraw(RedrawCause::ConverterChange);
}

void TForm1::CB_tmaxChange() {
    model_.Tmax = TmaxOfTimeRangeItem(CB_tmax->currentIndex());
    Redraw();
}

} // namespace kvantolab
