// Usage: render_artwork SOURCE_FOLDER TARGET_FOLDER NAME...
// Draws each picture from the SVG of the same base name, in the format of its suffix (PNG without one).

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

bool render(const QString& source, const QFileInfo& target)
{
    QSvgRenderer drawing(source);
    if (!drawing.isValid())
        return false;

    const QByteArray format = target.suffix().isEmpty() ? "png" : target.suffix().toLatin1();
    QImage image(drawing.defaultSize(), QImage::Format_ARGB32);
    image.fill(format == "jpg" ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    // XPM knows no partial transparency; the icon engine smooths it when it scales the picture down.
    painter.setRenderHint(QPainter::Antialiasing, format != "xpm");
    drawing.render(&painter);
    painter.end();
    return image.save(target.filePath(), format, format == "jpg" ? 95 : -1);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QDir sources(arguments.value(1));
    const QDir targets(arguments.value(2));
    QDir().mkpath(targets.path());

    for (const QString& name : arguments.mid(3)) {
        const QFileInfo target(targets.filePath(name));
        if (!render(sources.filePath(target.completeBaseName() + ".svg"), target)) {
            qCritical("Cannot draw %s", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
