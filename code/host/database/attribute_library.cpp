/*
 * Holds a fixed table of attributes and answers lookups by name, by number and by kind of entity.
 * An attribute's number is its index in the table, so both directions of the conversion rest on
 * the order of the entries. The dml functions at the end wrap these lookups and return a status,
 * with results passed through pointers. Three of them also check the job id, but only after they
 * have looked up the result.
 */
#include "database/attribute_library.h"

#include "database/entity_ids.h"
#include "system/log.h"

namespace Quemora {
namespace {

using enum dml_attr_type;

// The null at the end marks the end of the list, since the attribute stores only a pointer without
// a count.
constexpr const char* padUsages[] = {"g_fiducial", "tooling_hole", nullptr};
constexpr const char* drills[] = {"plated", "non_plated", nullptr};
constexpr const char* boardMarks[] = {"bbm", "gpm", nullptr};

constexpr int anyEntity = dml_entity_job | dml_entity_step | dml_entity_layer | dml_entity_feature;

constexpr dml_attribute library[] = {
    {Option, ".pad_usage", "Pad usage", "Features", dml_entity_feature, padUsages},
    {Option, ".drill", "Drill", "Features", dml_entity_feature, drills},
    {Option, ".board_mark", "Board mark", "Features", dml_entity_feature, boardMarks},
    {Flag, ".tooling_hole", "Tooling hole", "Features", dml_entity_feature},
    {Text, ".comment", "Comment", "General", anyEntity},
    {Integer, ".copies", "Copies", "General", dml_entity_step | dml_entity_feature},
    {Float, ".weight", "Weight", "General", dml_entity_layer | dml_entity_feature},
    {Float, ".thickness", "Thickness", "General", anyEntity, nullptr, {}, gen_units_kind::Mil},
};

int checkLibrary(int id)
{
    return id == libraryJobId ? 0 : fail(QStringLiteral("The job %1 holds no attribute library").arg(id));
}

} // namespace

std::span<const dml_attribute> attributeLibrary()
{
    return library;
}

const dml_attribute* findAttribute(const QString& name)
{
    for (const dml_attribute& attribute : library) {
        if (name == QLatin1String(attribute.name))
            return &attribute;
    }
    return nullptr;
}

QStringList optionsOf(const dml_attribute& attribute)
{
    QStringList options;
    // Attributes without options have a null list and so give an empty result.
    for (int i = 0; attribute.options && attribute.options[i]; ++i)
        options.append(QLatin1String(attribute.options[i]));
    return options;
}

} // namespace Quemora

using namespace Quemora;

int dml__atr_name2num(int libraryId, const char* name, int* number)
{
    // An unknown name gives the number -1 but is no failure; the status depends on the library id
    // alone.
    const dml_attribute* attribute = findAttribute(name);
    *number = attribute ? static_cast<int>(std::distance(std::cbegin(library), attribute)) : -1;
    return checkLibrary(libraryId);
}

int dml__atr_num2attr(int libraryId, int number, const dml_attribute** attribute)
{
    // The cast turns a negative number into a very large one, so a single comparison refuses both
    // -1 and 8.
    if (std::size_t(number) >= std::size(library))
        return fail(QStringLiteral("There is no attribute with the number %1").arg(number));
    *attribute = &library[number];
    return checkLibrary(libraryId);
}

int dml__atr_name2type(const char* name, dml_attr_type* type, bool* exists)
{
    const dml_attribute* attribute = findAttribute(name);
    *exists = attribute != nullptr;
    // For an unknown name the type is left as it was, so callers must look at exists first.
    if (attribute)
        *type = attribute->type;
    return 0;
}

// Steps through the attributes that apply to at least one of the given entities. The caller starts
// with position 0 and passes it back unchanged; a null attribute marks the end.
int dml__atr_next(int libraryId, int entities, int* position, const dml_attribute** attribute)
{
    *attribute = nullptr;
    // The position moves on after a match too, so the next call resumes behind it. For steps, the
    // calls from 0 give .comment and position 5, .copies and 6, .thickness and 8, then null.
    for (; !*attribute && std::size_t(*position) < std::size(library); ++*position) {
        if (library[*position].entities & entities)
            *attribute = &library[*position];
    }
    return checkLibrary(libraryId);
}
