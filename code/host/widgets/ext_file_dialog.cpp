#include "system/environment.h"

#include <quemora/ext_file_dialog.h>

QmExtFileDialog::QmExtFileDialog(QWidget* parent, const QString& folderName, bool forSaving)
    : QFileDialog(parent)
{
    // A platform's own dialog would not show the side bar.
    setOption(DontUseNativeDialog);
    setFileMode(forSaving ? AnyFile : ExistingFile);
    if (forSaving)
        QDir().mkpath(Quemora::userFolder() + '/' + folderName);

    QList<QUrl> places{QUrl::fromLocalFile(QDir::homePath())};
    for (const QString& folder : Quemora::settingsFolders()) {
        const QFileInfo place(folder + '/' + folderName);
        if (place.isDir())
            places.append(QUrl::fromLocalFile(place.filePath()));
    }
    setSidebarUrls(places);

    // Left alone, the side bar is too narrow for the folder's name.
    constexpr int iconAndMargins = 48;
    if (auto* sideBar = findChild<QWidget*>("sidebar"))
        sideBar->setMinimumWidth(fontMetrics().horizontalAdvance(folderName) + iconAndMargins);
}
