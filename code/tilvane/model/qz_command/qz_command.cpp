/*
 * Gives commands their identity, copying, storage, checks and undo data. Reading, writing and
 * checking each build a fresh property list from the virtual getProperties, so a value that a
 * derived class lists there is stored and checked without further code. The units attribute is
 * handled before the properties in both directions. Copies made for undo go through the virtual
 * clone, which relies on the copy operations here for the base part.
 */
#include "model/qz_command/qz_command.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_gen/qz_undo.h"
#include "model/qz_properties/qz_property_builder.h"
#include "model/qz_template/qz_template.h"

#include <quemora/gen_log.h>

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

/// In the order of CommandType.
constexpr const char* typeNames[] = {
    "NULL",     "AddSNR",      "SetProfile",   "AutoSNR",     "AddRoutLayer", "CreateMoat",
    "AddVCuts", "AddBreakTab", "AddFeature",   "PatternFill", "SimpleSnR",    "AddRectSurface",
    "AddText",  "AddBarcode",  "RoundCorners", "RunScript",
};

// Counts up from 0 while the process runs; the number of a deleted command is not given out again.
int nextUID()
{
    static int counter = 0;
    return counter++;
}

} // namespace

Command::Command(TilvaneTemplate* parent, CommandType type)
    : ACBaseEntity(parent, nextUID())
    , mCommType(type)
    , mUnits(parent ? parent->units() : UnitsEnum::Pixel)
{}

// Delegating gives the copy a new UID and no parent. The assignment then replaces the Pixel units
// that a null parent leaves, and a member added to operator= is copied here as well.
Command::Command(const Command& other)
    : Command(nullptr, other.mCommType)
{
    *this = other;
}

Command& Command::operator=(const Command& other)
{
    if (this == &other)
        return *this;
    mCommType = other.mCommType;
    mUnits = other.mUnits;
    mSelected = other.mSelected;
    mVisible = other.mVisible;
    mHidden = other.mHidden;
    mName = other.mName;
    return *this;
}

// Selection and the hidden flag are left out, although operator= copies them, so commands that
// differ only in these are equal.
bool Command::operator==(const Command& other) const
{
    return mCommType == other.mCommType && mUnits == other.mUnits && mVisible == other.mVisible
           && mName == other.mName;
}

QString Command::typeName(CommandType type)
{
    const int code = static_cast<int>(type);
    // The table has 16 names, so codes 1 to 15 give one: 7 is "AddBreakTab", while 0 and 16 give a
    // null string.
    return code > 0 && code < std::ssize(typeNames) ? QString::fromLatin1(typeNames[code]) : QString();
}

const char* Command::commTypeName() const
{
    // There is no range check, so mCommType has to be one of the enumerators.
    return typeNames[static_cast<int>(mCommType)];
}

void Command::setParent(IBaseEntity* parent)
{
    // Any other parent is ignored, null included, so a parent once set cannot be cleared this way.
    if (dynamic_cast<TilvaneTemplate*>(parent))
        ACBaseEntity::setParent(parent);
}

int Command::checkProperties()
{
    const PropertyList properties(*this);
    for (BaseProperty* property : properties.get())
        checkProperty(property);
    // Doubtful values are only logged, and the result is 0 even then.
    return 0;
}

void Command::checkProperty(BaseProperty* property)
{
    if (property->getPropertyType() == Types_Enum::Group) {
        // The command does not use what a disabled group holds.
        if (!isPropertyEnabled(property->name()))
            return;
        for (BaseProperty* member : static_cast<PropertyGroup*>(property)->getProperties())
            checkProperty(member);
        return;
    }

    // Without a conversion a length is given in the property's own units.
    const QString value = property->valueAsString(UnitsEnum::None);
    // The value is passed as text, so overrides of isValidProperyValue have to accept strings as
    // well as typed values.
    if (!isValidProperyValue(property->name(), value))
        gen__log_write("WARNING", QZ_TEXT_8BIT(454, "%s: value %s may not be valid for property %s"),
                       commTypeName(), qPrintable(value), qPrintable(property->name()));
}

int Command::readXml(XmlHelper& xml)
{
    // The units come first, so that mUnits already holds them when the property list is built for
    // each matching child.
    QZ_TRY(readUnitsAttribute(xml));
    return QZ_LOG_FAILURE(xml.forEachChild(BaseProperty::getNODE_PROPS(), [&] {
        return BaseProperty::readPropertiesFromXML(xml, PropertyList(*this).get());
    }));
}

int Command::writeXml(XmlHelper& xml)
{
    QZ_TRY(writeTypeAndUnits(xml));
    return QZ_LOG_FAILURE(BaseProperty::writePropertiesToXML(xml, PropertyList(*this).get()));
}

int Command::writeTypeAndUnits(XmlHelper& xml) const
{
    // The factory refuses "NULL", and makes a command of that type from "AddRoutLayer".
    const CommandType stored = mCommType == CommandType::Null ? CommandType::AddRoutLayer : mCommType;
    QZ_TRY(xml.writeAttribute("commType", typeName(stored)));
    // The attribute names the global units of the XML helper and not mUnits, so lengths written
    // after it have to be in those units too.
    return QZ_LOG_FAILURE(xml.writeAttribute("units", Units::enum2Name(xml.getGlobalUnits())));
}

int Command::readUnitsAttribute(XmlHelper& xml)
{
    // Not through setUnits, which may adapt values that the element is yet to give or to leave alone.
    return QZ_LOG_FAILURE(xml.readAttribute("units", mUnits));
}

void Command::getProperties(QList<BaseProperty*>& list)
{
    PropertyListBuilder add =
        PropertyListBuilder(list, *this).group("General", QZ_TEXT(358, "General properties"));
    add.options("units", QZ_TEXT(363, "Command units"), mUnits);
}

QStringList Command::getPropertyOptions(const QString& name, bool /*fullList*/) const
{
    return sameName(name, "units") ? Units::getLenghtUnits() : QStringList();
}

std::unique_ptr<IUndoOperationData> Command::createUndoData(UndoOperation operation)
{
    // The clone is taken at the moment of the call; later edits to the command do not reach it.
    return std::make_unique<UndoOperationData>(operation, this, undoValue(clone()));
}

QString Command::getUndoDataProviderTitle() const
{
    return mName.isEmpty() ? typeName() : mName;
}

} // namespace Tilvane
