/*
 * Builds a push button that its parent owns, so callers lay it out and connect it but don't delete
 * it.
 */
#include "ui/messplatz/named_button.h"

#include <QPushButton>

namespace kvantolab {

QPushButton* NamedButton(const QString& text, const QString& name, const QString& accessible,
                         QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    return button;
}

} // namespace kvantolab
