#include "model/qz_command/qz_line_mode.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <QStringBuilder>

namespace Tilvane {

Argument::Argument(const char* key, const QString& value)
    : mText(QLatin1String(key) % '=' % value)
{}

Argument::Argument(const char* key, const char* value)
    : Argument(key, QString::fromLocal8Bit(value))
{}

Argument::Argument(const char* key, bool value)
    : Argument(key, value ? QStringLiteral("yes") : QStringLiteral("no"))
{}

Argument::Argument(const char* key, int value)
    : Argument(key, QString::number(value))
{}

Argument::Argument(const char* key, double value)
    : Argument(key, QString::number(value, 'g', 6))
{}

Argument::Argument(const char* key, OptionWord option)
    : Argument(key, QString::fromLatin1(option.word))
{
    mOption = option;
}

int send(LineModeCommandRunner& runner, const char* command, const Arguments& arguments)
{
    QStringList texts;
    texts.reserve(static_cast<int>(arguments.size()));
    for (const Argument& argument : arguments) {
        QZ_TRY(argument.check());
        texts.append(argument.text());
    }
    return QZ_LOG_FAILURE(runner.exec(QLatin1String(command), texts, true));
}

int queryHostUnits(LineModeCommandRunner& runner, UnitsEnum& hostUnits)
{
    const int status = send(runner, "get_units");
    hostUnits = sameName(runner.response(), "inch") ? UnitsEnum::Inch : UnitsEnum::Mm;
    return status;
}

UnitsEnum hostUnitsFor(UnitsEnum modelUnits)
{
    return Units::isMetric(modelUnits) ? UnitsEnum::Mm : UnitsEnum::Inch;
}

} // namespace Tilvane
