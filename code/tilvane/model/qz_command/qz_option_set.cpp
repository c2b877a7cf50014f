#include "model/qz_command/qz_option_set.h"

#include "model/qz_gen/qz_status.h"

namespace Tilvane {

int OptionWord::check() const
{
    if (word)
        return 0;
    return logError(QStringLiteral("The value %1 is not an option of the property %2")
                        .arg(QString::number(index), QLatin1String(property)));
}

} // namespace Tilvane
