#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace Testing {

/// An X server of its own without a window manager, whose screen can be read and whose mouse and keys work.
class XDisplay
{
public:
    XDisplay();
    ~XDisplay();

    /// The environment of a program that shows its windows here.
    QProcessEnvironment environment() const;
    /// Gives what xdotool printed.
    QString xdotool(const QStringList& arguments) const;
    void moveMouse(const QPoint& pos) const;
    /// The place of the one window shown with a title that matches; empty while there is none or there are
    /// more.
    QRect windowGeometry(const QString& title) const;
    QImage screen() const;

private:
    QTemporaryDir mFolder;
    QProcess mServer;
    QString mName;
};

/// The centre of the first place within the area that shows the picture's opaque pixels; null without one.
QPoint findPicture(const QImage& screen, const QRect& area, const QImage& picture);

} // namespace Testing
