#pragma once

#include <QColor>
#include <QWidget>

namespace kvantolab {

// A filled rectangle with a bevelled edge and an optional centred caption. The group panels
// have a raised outer and a lowered inner bevel, 2 pixels each; the others one raised pixel.
class TPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { Group, Raised };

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
