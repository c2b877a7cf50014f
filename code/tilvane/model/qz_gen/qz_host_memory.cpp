/*
 * The texts become QStrings before the list is freed, since the host's pointers are dangling
 * afterwards.
 */
#include "model/qz_gen/qz_host_memory.h"

namespace Tilvane {

QStringList takeHostTexts(char** list, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QString::fromLocal8Bit(list[i]));
    gen__str_list_text_free(list, count);
    return texts;
}

} // namespace Tilvane
