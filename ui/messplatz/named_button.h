#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace kvantolab {

// A push button of the Messplatz: its shown text (with its mnemonic), the object name the tests
// find it by and the German name a screen reader speaks.
QPushButton* NamedButton(const QString& text, const QString& name, const QString& accessible,
                         QWidget* parent);

} // namespace kvantolab
