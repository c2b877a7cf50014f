#include "system/environment.h"
#include "system/log.h"

#include <quemora/gen_folders.h>

#include <QDir>
#include <QUuid>

#include <dlfcn.h>

namespace {

int copyPath(const QString& path, char (&buffer)[gen_max_path + 1])
{
    const QByteArray bytes = path.toUtf8();
    if (std::size_t(bytes.size()) > gen_max_path)
        return Quemora::fail(QStringLiteral("The path is longer than %1 bytes: ").arg(gen_max_path) + path);
    qstrcpy(buffer, bytes.constData());
    return 0;
}

/// The folder of this library, whichever program loaded it.
QByteArray libraryFolder()
{
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&gen__quemora_get_epath), &library);
    return QFileInfo(QString::fromUtf8(library.dli_fname)).canonicalPath().toUtf8();
}

} // namespace

int gen__quemora_get_dir(gen_dir_kind kind, const char* name, char (&path)[gen_max_path + 1], bool* found)
{
    path[0] = '\0';
    *found = false;
    const QStringList folders =
        kind == gen_dir_kind::User ? QStringList{Quemora::userFolder()} : Quemora::settingsFolders();
    for (const QString& folder : folders) {
        const QString candidate = QDir::cleanPath(folder + '/' + QString::fromUtf8(name));
        if (QFileInfo::exists(candidate)) {
            const int status = copyPath(candidate, path);
            *found = status == 0;
            return status;
        }
    }
    return 0;
}

const char* gen__quemora_get_user_dir()
{
    static QByteArray folder;
    folder = Quemora::userFolder().toUtf8();
    return folder.constData();
}

const char* gen__quemora_get_epath()
{
    static const QByteArray folder = libraryFolder();
    return folder.constData();
}

const char* gen__quemora_get_tmp()
{
    static QByteArray folder;
    folder = QDir::tempPath().toUtf8();
    return folder.constData();
}

int gen__fs_tempname(const char* folder, const char* prefix, char (&path)[gen_max_path + 1])
{
    const QString name = QString::fromUtf8(prefix) + '_' + QUuid::createUuid().toString(QUuid::Id128);
    return copyPath(QDir(QString::fromUtf8(folder)).filePath(name), path);
}

gen_file_type gen__unix_file_type(const char* path)
{
    const QFileInfo file(QString::fromUtf8(path));
    if (!file.exists())
        return gen_file_type::Missing;
    return file.isFile() ? gen_file_type::Regular : gen_file_type::Other;
}
