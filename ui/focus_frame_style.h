#pragma once

#include <QProxyStyle>

namespace kvantolab {

// Draws the keyboard focus of entry fields, lists, check boxes, option buttons and the push
// button as a one-pixel frame in black or white, whichever stands out more from what lies
// behind it: the face of a button or list, or the coloured panel around an entry field, check
// box or option button. A list's frame runs around its whole face (text and arrow), clear of
// the text. Nothing is drawn for a control without the focus.
class FocusFrameStyle : public QProxyStyle {
public:
    explicit FocusFrameStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

} // namespace kvantolab
