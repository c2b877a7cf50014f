#pragma once

#include <QFileDialog>

/// A file dialog with the host's folders of one name, such as "QXM_Models", in its side bar.
class QmExtFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    /// For saving, any name may be given and the folder is made in the user folder when it is not there.
    QmExtFileDialog(QWidget* parent, const QString& folderName, bool forSaving);
};
