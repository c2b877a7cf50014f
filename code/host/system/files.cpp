#include "system/files.h"

#include "system/log.h"

#include <QSaveFile>

namespace Quemora {

int replaceFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    // Unbuffered, since commit does not notice a failure of its own last flush.
    bool sound = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A write that stops half-way gives no reason; the one after it does.
    for (qint64 done = 0; sound && done < contents.size();) {
        const qint64 written = file.write(contents.constData() + done, contents.size() - done);
        sound = written > 0;
        done += written;
    }
    return sound && file.commit() ? 0 : fail(path + ": cannot be written: " + file.errorString());
}

} // namespace Quemora
