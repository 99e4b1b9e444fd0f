#pragma once

#include <QWidget>

namespace kvantolab {

// The place of a plot of the Messplatz: a white area with a frame that names what it will
// show. Its picture goes to the clipboard as it shows.
class TPlotArea : public QWidget {
    Q_OBJECT
public:
    TPlotArea(const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {480, 300}; }
    QSize minimumSizeHint() const override { return {240, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

} // namespace kvantolab
