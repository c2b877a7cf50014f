#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace Quemora {

struct InputLine
{
    QString text;
    QString place = {}; ///< "file:number" for a line of a script
};

/// What the command line asks for.
struct Options
{
    QString root;
    bool windows = true;
    QString traceFile;                 ///< "-" is standard output
    std::vector<InputLine> lines = {}; ///< those of -c, then those of the script
};

/// Reads the command line, and the script that it names. Nothing, after a message, when either is bad.
std::optional<Options> readOptions(const QStringList& arguments);

} // namespace Quemora
