// The selection controls: view boxes, grid boxes, resolution lists, polarity and time range.
#include "ui/form1.h"

#include "layout/window_texts.h"
#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/resolution_notice.h"
#include "ui/legend_table.h"
#include "ui/message_presenter.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/label.h"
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
    ApplyResolutionItem(CB_nbit->currentIndex(), CB_n, false);
}

void TForm1::CB_nClick() {
    ApplyResolutionItem(CB_n->currentIndex(), CB_nbit, true);
}

// Both resolution lists: the other list follows from code (so its handler does not run), the
// model takes the resolution by bit count or by level count, the notice comes from 7 bits on,
// and the level-grid controls show only where the grid is drawn.
void TForm1::ApplyResolutionItem(int item, TDropDownList* partner, bool byLevelCount) {
    const Resolution& resolution = kResolutions[static_cast<std::size_t>(item)];
    partner->selectQuietly(item);
    if (byLevelCount)
        ApplyLevelCount(model_, resolution.levels);
    else
        ApplyBitCount(model_, resolution.bits);
    ShowConverterTexts(false);
    if (!HasLevelGrid(model_.Nbit))
        ShowResolutionNotice();
    ShowLevelGridControls();
    Redraw();
}

void TForm1::ShowLevelGridControls() {
    const bool levelGrid = HasLevelGrid(model_.Nbit);
    CB_udisk->setVisible(levelGrid);
    L_qrast->setVisible(levelGrid);
}

void TForm1::ShowResolutionNotice() {
    MessagePresenter::ShowInformation(this, QString::fromStdString(ResolutionNoticeText(model_)));
}

void TForm1::RG_unibipClick() {
    const bool bipolar = RG_unibip->itemIndex() == 0;
    L_aufl->setCaption(QString::fromUtf8(ResolutionCaption(bipolar)));
    ApplyPolarity(model_, bipolar);
    ShowConverterTexts(false);
    Redraw();
}

void TForm1::CB_tmaxChange() {
    model_.Tmax = TmaxOfTimeRangeItem(CB_tmax->currentIndex());
    Redraw();
}

} // namespace kvantolab
