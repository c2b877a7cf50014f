/*
 * Draws a picture over the left part of a push button once the base class has painted the rest.
 */
#include "window/qz_actionstoolboxtreewidget/qz_push_button_with_icons.h"

#include <QPainter>

namespace Tilvane {

PushButtonWithIcons::PushButtonWithIcons(QString iconPath, const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , mIconPath(std::move(iconPath))
{}

void PushButtonWithIcons::setIconPath(const QString& path)
{
    mIconPath = path;
    repaint();
}

void PushButtonWithIcons::paintEvent(QPaintEvent* event)
{
    constexpr int leftMargin = 4;

    QPushButton::paintEvent(event);
    const QPixmap pixmap(mIconPath);
    // The height of the button plays no part: a picture 16 pixels high has its centre at 7 and is
    // drawn from 3 down.
    QPainter(this).drawPixmap(leftMargin, pixmap.rect().center().y() / 2, pixmap);
}

} // namespace Tilvane
