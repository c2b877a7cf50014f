#pragma once

#include "model/qz_command/qz_option_set.h"
#include "model/qz_gen/qz_host_types.h"

#include <quemora/line_mode_runner.h>

#include <optional>
#include <vector>

namespace Tilvane {

/// One key and its value in a line-mode command. Whatever the value holds, it stays one argument.
class Argument
{
public:
    Argument(const char* key, const QString& value);
    Argument(const char* key, const char* value);
    /// "yes" or "no".
    Argument(const char* key, bool value);
    Argument(const char* key, int value);
    /// With six significant digits.
    Argument(const char* key, double value);
    Argument(const char* key, OptionWord option);

    /// "key=value".
    const QString& text() const { return mText; }
    /// Logs and fails for an option that has no word.
    int check() const { return mOption ? mOption->check() : 0; }

private:
    QString mText;
    std::optional<OptionWord> mOption;
};

using Arguments = std::vector<Argument>;

/// Sends one command to the host. Nothing is sent when an argument is an option outside its list.
int send(LineModeCommandRunner& runner, const char* command, const Arguments& arguments = {});

/// Sends "get_units": inch when the host answers so, otherwise mm.
int queryHostUnits(LineModeCommandRunner& runner, UnitsEnum& hostUnits);

/// Inch for inch and mil, otherwise mm: what the host is set to while a model in these units runs.
UnitsEnum hostUnitsFor(UnitsEnum modelUnits);

} // namespace Tilvane
