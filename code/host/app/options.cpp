/*
 * Turns the arguments into Options, or into nothing after a message. The lines of -c are collected
 * first and those of the script appended, so that is the order in which they are listed. The root
 * is checked before the script is read.
 */
#include "app/options.h"

#include "system/log.h"

#include <quemora/gen_log.h>

#include <QCommandLineParser>
#include <QFileInfo>

namespace Quemora {
namespace {

// Returns nullopt so that a caller can report and leave in one statement.
std::nullopt_t refuse(const QString& problem)
{
    fail(problem);
    gen__log_write("NONE", "Usage: quemora [--root DIR] [--no-gui] [--trace FILE] [-c LINE]... [SCRIPT]");
    return std::nullopt;
}

int appendScript(const QString& path, std::vector<InputLine>& lines)
{
    QFile file(path);
    if (!(path == "-" ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly)))
        return fail(path + ": cannot be read: " + file.errorString());
    const QString name = path == "-" ? "standard input" : path;
    int number = 0;
    for (const QByteArray& bytes : file.readAll().split('\n')) {
        // Counts blank lines and comments too, so that the place matches the file: a command on
        // the third line of a.txt gets "a.txt:3" even if two comments precede it.
        ++number;
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            lines.push_back({line, name + ':' + QString::number(number)});
    }
    return 0;
}

} // namespace

std::optional<Options> readOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({{"root", {}, "DIR"}, {"no-gui", {}}, {"trace", {}, "FILE"}, {"c", {}, "LINE"}});
    // Unlike process(), parse() neither needs an application object nor ends the program on an
    // error.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());

    Options options{parser.value("root"), !parser.isSet("no-gui"), parser.value("trace")};
    for (const QString& line : parser.values("c"))
        options.lines.push_back({line});
    const QStringList scripts = parser.positionalArguments();
    if (scripts.size() > 1)
        return refuse("Only one script can be given");
    // Checked only when given, so leaving the option out is no error, while an empty value is
    // refused.
    if (parser.isSet("root") && !QFileInfo(options.root).isDir())
        return refuse(QStringLiteral("The root \"%1\" is not a folder").arg(options.root));
    if (!scripts.isEmpty() && appendScript(scripts.first(), options.lines) != 0)
        return std::nullopt;
    return options;
}

} // namespace Quemora
