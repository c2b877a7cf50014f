#include "model/tilvane_interface.h"

#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_template/qz_batch_run.h"
#include "model/qz_template/qz_template_registry.h"
#include "window/qz_mainwindow/qz_mainwindow.h"

#include <quemora/gen_folders.h>
#include <quemora/gen_line.h>
#include <quemora/gui.h>

#include <QFileInfo>
#include <QPointer>

#include <array>

namespace Tilvane {
namespace {

constexpr const char* nameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789+-_.";
constexpr gen_line_arg pathArgument{.name = "path", .maxLength = 512};

constexpr gen_line_arg runArguments[] = {
    pathArgument,
    {.name = "job", .allowedCharacters = nameCharacters, .maxLength = 64},
    {.name = "panel", .allowedCharacters = nameCharacters, .maxLength = 64},
};
constexpr gen_line_arg windowArguments[] = {pathArgument};

/// The values of the running command, in the order of its records.
template <std::size_t Count>
int readArguments(int handle, const gen_line_arg (&records)[Count], std::array<QString, Count>& texts)
{
    std::array<char*, Count> values = {};
    std::array<gen_line_val, Count> table;
    for (std::size_t index = 0; index < Count; ++index)
        table[index] = {.name = records[index].name, .value = &values[index]};

    const int status = QZ_LOG_FAILURE(gen__line_get_vals(handle, table.data(), Count, -1));
    for (std::size_t index = 0; index < Count; ++index)
        texts[index] = QString::fromLocal8Bit(HostMemory<char>(values[index]).get());
    return status;
}

int qz_template_run(int handle)
{
    std::array<QString, 3> arguments;
    QZ_TRY(readArguments(handle, runArguments, arguments));
    const auto& [path, job, panel] = arguments;
    return runBatch(path, job, panel);
}

/// Made by the first qz_window_open. The host deletes it with its other windows before it ends.
QPointer<TilvanerMainWindow> mainWindow;

/// Shows the window on the model of that path, or on a new one when there is no such file.
int showWindow(const QString& path)
{
    if (!mainWindow)
        mainWindow = new TilvanerMainWindow;
    QZ_TRY(QFileInfo::exists(path) ? mainWindow->loadModel(path) : mainWindow->newModel(path));
    mainWindow->showWindow();
    return 0;
}

int findDefaultModel(QString& path)
{
    char foundPath[gen_max_path + 1] = {};
    bool found = false;
    const QByteArray name = modelsFolderName + QByteArray("/default.xml");
    QZ_TRY(gen__quemora_get_dir(gen_dir_kind::Settings, name.constData(), foundPath, &found));
    if (found)
        path = QString::fromLocal8Bit(foundPath);
    return 0;
}

int qz_window_open(int handle)
{
    if (gui__x_windows_off())
        return 0;
    std::array<QString, 1> arguments;
    QZ_TRY(readArguments(handle, windowArguments, arguments));
    auto& [path] = arguments;
    if (path.isEmpty())
        QZ_TRY(findDefaultModel(path));
    return showWindow(path);
}

int qz_window_close(int /*handle*/)
{
    if (!gui__x_windows_off() && mainWindow)
        mainWindow->hide();
    return 0;
}

int saveToTemporaryFile(int model, const char* prefix, QByteArray& path)
{
    char name[gen_max_path + 1] = {};
    QZ_TRY(gen__fs_tempname(gen__quemora_get_tmp(), prefix, name));
    path = QByteArray(name) + ".xml";
    return QZ_LOG_FAILURE(saveTemplate(model, path.constData(), UnitsEnum::Pixel));
}

/// Leaves two files for a person to compare: the test model, and the same after it was read back.
int qz_test_read_write(int /*handle*/)
{
    int model = -1;
    QByteArray path;
    QZ_TRY(buildTestTemplate(model));
    QZ_TRY(saveToTemporaryFile(model, "test_qzt_01", path));
    QZ_TRY(loadTemplate(path.constData(), model, UnitsEnum::Pixel));
    return saveToTemporaryFile(model, "test_qzt_02", path);
}

constexpr gen_line_comm commands[] = {
    {.name = "qz_template_run",
     .handler = qz_template_run,
     .arguments = runArguments,
     .argumentCount = std::size(runArguments)},
    {.name = "qz_window_open",
     .handler = qz_window_open,
     .arguments = windowArguments,
     .argumentCount = std::size(windowArguments)},
    {.name = "qz_window_close", .handler = qz_window_close},
    {.name = "qz_test_read_write", .handler = qz_test_read_write},
};

} // namespace
} // namespace Tilvane

int tilvane__interface_add_lmc(int module)
{
    return QZ_LOG_FAILURE(gen__line_add_comms(Tilvane::commands, std::size(Tilvane::commands), module));
}
