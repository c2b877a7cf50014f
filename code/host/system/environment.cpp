#include "system/environment.h"

#include <QDir>
#include <QTextCodec>

#include <clocale>

namespace Quemora {
namespace {

bool runsWithoutWindows = false;

QString& chosenRoot()
{
    static QString folder;
    return folder;
}

QString absoluteFolder(const QString& folder)
{
    return folder.isEmpty() ? folder : QDir(folder).absolutePath();
}

} // namespace

void useUtf8AndDecimalPoint()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    std::setlocale(LC_NUMERIC, "C");
}

QString rootFolder()
{
    return chosenRoot().isEmpty() ? absoluteFolder(qEnvironmentVariable("QUEMORA_DIR")) : chosenRoot();
}

void setRootFolder(const QString& folder)
{
    chosenRoot() = absoluteFolder(folder);
}

QString userFolder()
{
    const QString home = qEnvironmentVariable("QUEMORA_HOME");
    return QDir(home.isEmpty() ? QDir::homePath() : absoluteFolder(home)).filePath(".kelgan");
}

QStringList settingsFolders()
{
    const QString root = rootFolder();
    if (root.isEmpty())
        return {userFolder()};
    return {userFolder(), root + "/dc", root + "/sys"};
}

void prepareUserFolderFor(const QString& filePath)
{
    // When this fails, so does the write, which reports it.
    const QString folder = QFileInfo(filePath).absolutePath();
    if ((folder + '/').startsWith(userFolder() + '/'))
        QDir().mkpath(folder);
}

bool windowsOff()
{
    return runsWithoutWindows;
}

void setWindowsOff(bool off)
{
    runsWithoutWindows = off;
}

} // namespace Quemora
