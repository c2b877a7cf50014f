#include "system/environment.h"
#include "system/log.h"

#include <quemora/gen_config.h>

#include <QSettings>

int gen__cfg_get(const char* key, bool* value, bool* found)
{
    static const QStringList hostKeys{"edt_disp_attr_by_prompt", "edt_show_obsolete_attrs"};

    *value = false;
    *found = hostKeys.contains(key);
    for (const QString& folder : Quemora::settingsFolders()) {
        const QSettings file(folder + "/config.ini", QSettings::IniFormat);
        if (!file.contains(key))
            continue;
        const QString text = file.value(key).toString();
        if (text != "yes" && text != "no")
            return Quemora::fail(
                QStringLiteral("%1: %2 is \"%3\", not yes or no").arg(file.fileName(), key, text));
        *value = text == "yes";
        *found = true;
        break;
    }
    return 0;
}
