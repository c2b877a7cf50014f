#pragma once

#include <QPushButton>

namespace Tilvane {

/// A push button with a picture at its left edge, apart from its centred text.
class PushButtonWithIcons : public QPushButton
{
public:
    PushButtonWithIcons(QString iconPath, const QString& text, QWidget* parent);

    const QString& iconPath() const { return mIconPath; }
    void setIconPath(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString mIconPath;
};

} // namespace Tilvane
