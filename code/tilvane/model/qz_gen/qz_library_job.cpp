/*
 * Looks up fonts and attribute definitions in the host's library job. find() must run first,
 * because it fills the id that the other methods pass to the host.
 */
#include "model/qz_gen/qz_library_job.h"

#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_status.h"

#include <quemora/dml_attributes.h>
#include <quemora/dml_data.h>

namespace Tilvane {

int LibraryJob::find()
{
    // The status tells whether the question could be answered, and `exists` holds the answer, so a
    // caller must look at both.
    return dml__data_exists(dml_kind::Job, dml_library_job, -1, &exists, &id);
}

int LibraryJob::findFont(const QString& name, int& fontId) const
{
    QZ_REQUIRE(exists);
    QZ_REQUIRE_AS(id != -1, "kelgan_lib_did != -1");
    bool found = false;
    QZ_TRY(dml__data_exists(dml_kind::Font, name.toLocal8Bit().constData(), id, &found, &fontId));
    // The line for the user names the font; the check after it logs the place in the code and
    // returns the failure.
    if (!found)
        logError(QStringLiteral("The library has no font \"%1\"").arg(name));
    QZ_REQUIRE_AS(found, "exists");
    QZ_REQUIRE_AS(fontId != 0, "fntid");
    return 0;
}

QStringList LibraryJob::fontNames() const
{
    char** names = nullptr;
    int count = 0;
    // The list is taken over only after a success, so the pointer and count are not used when the
    // host reports a failure.
    return dml__data_list(id, dml_kind::Font, &names, &count) == 0 ? takeHostTexts(names, count)
                                                                   : QStringList();
}

QStringList LibraryJob::attributeNames(bool withObsolete) const
{
    QStringList names;
    // Each entity fills a block of its own, so the result has the sorted layer attributes, then
    // those of the step, then those of the job.
    for (const int entity : {dml_entity_layer, dml_entity_step, dml_entity_job}) {
        QStringList block;
        int position = 0;
        const dml_attribute* attribute = nullptr;
        // The position carries the walk from one call to the next and starts at zero for each
        // entity. A failure ends the walk like a null attribute, keeping what was found.
        while (dml__atr_next(id, entity, &position, &attribute) == 0 && attribute) {
            if (withObsolete || gen__str_cmp_nc(attribute->group, "Obsolete") != 0)
                block.append(QString::fromLocal8Bit(attribute->name));
        }
        block.sort();
        names += block;
    }
    return names;
}

} // namespace Tilvane
