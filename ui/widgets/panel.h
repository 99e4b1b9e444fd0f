#pragma once

#include "plot/qt/panel_face.h"

#include <QColor>
#include <QWidget>

namespace kvantolab {

// A filled rectangle with a bevelled edge and an optional centred caption (PaintPanelFace).
class TPanel : public QWidget {
    Q_OBJECT
public:
    using Bevel = PanelBevel;

    TPanel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& color,
           Bevel bevel = Bevel::Raised);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

signals:
    // A press and release of the left button on the panel itself, not on a child.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_;
    QString caption_;
    Bevel bevel_;
    bool pressed_ = false;
};

} // namespace kvantolab
