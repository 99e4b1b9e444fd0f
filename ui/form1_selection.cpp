// The selection controls: view boxes, grid boxes, resolution lists, polarity and time range.
#include "ui/form1.h"

#include "model/admissible_values.h"
#include "model/converter.h"
#include "model/resolution_notice.h"
#include "ui/message_presenter.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/label.h"
#include "ui/widgets/radio_group.h"

namespace kvantolab {

void TForm1::CB_Click() {
    model_.Selection = 0;
    const std::pair<TCheckBox*, std::uint8_t> boxes[] = {
        {CB_1, kShowCurve},     {CB_2, kShowStaircase},           {CB_3, kShowSamples},
        {CB_4, kShowQuantised}, {CB_quant1, kShowErrorStaircase}, {CB_quant2, kShowSignalError}};
    for (const auto& [box, bit] : boxes)
        if (box->isChecked())
            model_.Selection = static_cast<std::uint8_t>(model_.Selection + bit);
    Redraw();
}

void TForm1::CB_tabtClick() {
    Redraw();
}

void TForm1::CB_udiskClick() {
    Redraw();
}

void TForm1::CB_nbitClick() {
    const int item = CB_nbit->currentIndex();
    const std::uint8_t bits = kResolutions[static_cast<std::size_t>(item)].bits;
    CB_n->selectQuietly(item);
    ApplyBitCount(model_, bits);
    ShowConverterTexts(false);
    if (bits > kMaxBitsWithLevelGrid)
        ShowResolutionNotice();
    ShowLevelGridControls();
    Redraw();
}

void TForm1::CB_nClick() {
    const int item = CB_n->currentIndex();
    CB_nbit->selectQuietly(item);
    ApplyLevelCount(model_, kResolutions[static_cast<std::size_t>(item)].levels);
    ShowConverterTexts(false);
    if (model_.Nbit > kMaxBitsWithLevelGrid)
        ShowResolutionNotice();
    ShowLevelGridControls();
    Redraw();
}

void TForm1::ShowLevelGridControls() {
    const bool levelGrid = model_.Nbit <= kMaxBitsWithLevelGrid;
    CB_udisk->setVisible(levelGrid);
    L_qrast->setVisible(levelGrid);
}

void TForm1::ShowResolutionNotice() {
    MessagePresenter::ShowInformation(this, QString::fromStdString(ResolutionNoticeText(model_)));
}

void TForm1::RG_unibipClick() {
    const bool bipolar = RG_unibip->itemIndex() == 0;
    L_aufl->setCaption(bipolar ? QStringLiteral("Wandler-Auflösung (inkl. VZ)")
                               : QStringLiteral("      Wandler-Auflösung"));
    ApplyPolarity(model_, bipolar);
    ShowConverterTexts(false);
    Redraw();
}

void TForm1::CB_tmaxChange() {
    model_.Tmax = TmaxOfTimeRangeItem(CB_tmax->currentIndex());
    Redraw();
}

} // namespace kvantolab
