#pragma once

#include <QStringList>

namespace Quemora {

/// Makes "local 8-bit" mean UTF-8 and numbers use a decimal point. Call it once the application exists.
void useUtf8AndDecimalPoint();

/// The folder that holds jobs/, sys/ and dc/: the one set here, else $QUEMORA_DIR, else empty.
QString rootFolder();
void setRootFolder(const QString& folder);

QString userFolder();

/// The user folder, then dc/ and sys/ when there is a root.
QStringList settingsFolders();

/// Makes the folder of a file that is about to be written, when that lies in the user folder.
void prepareUserFolderFor(const QString& filePath);

/// True for a host that runs without windows.
bool windowsOff();
void setWindowsOff(bool off);

} // namespace Quemora
