#include "ui/focus_frame_style.h"

#include "ui/contrast.h"
#include "ui/widgets/panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace kvantolab {

namespace {

// What the frame is drawn on: the face of a push button or list, otherwise the panel (or the
// window) that shows through around a check box or option button.
QColor BackgroundBehind(const QStyleOption& option, const QWidget* widget) {
    if (qobject_cast<const QPushButton*>(widget) != nullptr ||
        qobject_cast<const QComboBox*>(widget) != nullptr)
        return option.palette.color(QPalette::Button);
    for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget())
        if (const auto* panel = qobject_cast<const TPanel*>(w))
            return panel->color();
    return option.palette.color(QPalette::Window);
}

// How far inside the edge of a list's face its focus frame lies: within the face's outline and
// the light line below it, and clear of the text.
constexpr int kListFrameInset = 2;

void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace

FocusFrameStyle::FocusFrameStyle(QStyle* base) : QProxyStyle(base) {}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    // Lists and push buttons draw their frame with the whole control below.
    if (element == PE_FrameFocusRect && (qobject_cast<const QComboBox*>(widget) != nullptr ||
                                         qobject_cast<const QPushButton*>(widget) != nullptr))
        return;
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget) != nullptr) {
        // A box wider than its panel shows the whole frame within the part that can be seen.
        const QRect shown = option->rect & widget->visibleRegion().boundingRect();
        DrawFrame(*painter, shown, ContrastingFrameColour(BackgroundBehind(*option, widget)));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A focused entry field gets its outer edge in the contrasting colour.
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus) &&
        qobject_cast<const QLineEdit*>(widget) != nullptr)
        DrawFrame(*painter, option->rect,
                  ContrastingFrameColour(BackgroundBehind(*option, widget)));
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ComboBox || widget == nullptr || !(option->state & State_HasFocus))
        return;
    // Around the whole face, two pixels inside its edge: the item's text runs up to the ends of
    // the text field, and a frame on the field's edge would touch its first or last glyph.
    const QRect face =
        option->rect.adjusted(kListFrameInset, kListFrameInset, -kListFrameInset, -kListFrameInset);
    DrawFrame(*painter, face, ContrastingFrameColour(BackgroundBehind(*option, widget)));
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || widget == nullptr || !(option->state & State_HasFocus))
        return;
    const QRect inside = subElementRect(SE_PushButtonFocusRect, option, widget);
    DrawFrame(*painter, inside, ContrastingFrameColour(BackgroundBehind(*option, widget)));
}

} // namespace kvantolab
