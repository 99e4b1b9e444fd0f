#include "ui/app_setup.h"

#include "ui/app_identity.h"
#include "ui/fixed_palette.h"
#include "ui/focus_frame_style.h"
#include "ui/qt_translation.h"

#include <QApplication>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kvantolab {

namespace {

// Fusion with the small check and option boxes of the classic desktop look the layout was
// drawn for: a 13-pixel box and 4 pixels between box and text. An open list drops down from its
// box and shows the list's number of rows, scrolling the rest; Fusion's menu-like popup, laid
// over the box, would show every item whatever the number of rows says.
class WindowStyle : public QProxyStyle {
public:
    WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void PrepareApplication(QApplication& app) {
    // The point is the decimal separator of every number text.
    QLocale::setDefault(QLocale::c());
    auto* style = new FocusFrameStyle(new WindowStyle);
    QApplication::setStyle(style);
    ApplyFixedPalette();
    QApplication::setQuitOnLastWindowClosed(true);
    SetApplicationIcon();
    LoadQtGermanTexts(app);
}

} // namespace kvantolab
