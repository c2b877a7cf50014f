/*
 * Builds the rows of a property list, each bound by reference to a member of the command, so the
 * command must outlive its rows. A builder adds either to a plain list or to a group, and group()
 * gives a second builder for the rows inside. The row methods create a property with the shared
 * callbacks and units, and go through add(), which passes ownership on and returns a Row for
 * further settings.
 */
#include "model/qz_properties/qz_property_builder.h"

#include "model/qz_command/qz_command.h"

namespace Tilvane {

using Row = PropertyListBuilder::Row;

// Returns the row itself, so that settings can be chained after the call that added it.
Row& Row::description(const QString& text)
{
    mProperty.setDesc(text);
    return *this;
}

Row& Row::readOnly()
{
    mProperty.setEditable(false);
    return *this;
}

// Takes the callbacks and the units from the command, so its lengths are shown in the units in
// which they are stored.
PropertyListBuilder::PropertyListBuilder(QList<BaseProperty*>& list, Command& command)
    : PropertyListBuilder(list, {command.callbackReceiver(), QLatin1String(command.commTypeName()), &command},
                          command.units())
{}

PropertyListBuilder::PropertyListBuilder(QList<BaseProperty*>& list, PropertyCallbacksData callbacks,
                                         UnitsEnum units)
    : mList(&list)
    , mCallbacks(std::move(callbacks))
    , mUnits(units)
{}

PropertyListBuilder::PropertyListBuilder(PropertyGroup& group, PropertyCallbacksData callbacks,
                                         UnitsEnum units)
    : mGroup(&group)
    , mCallbacks(std::move(callbacks))
    , mUnits(units)
{}

PropertyListBuilder PropertyListBuilder::group(const QString& key, const QString& label)
{
    auto group = std::make_unique<PropertyGroup>(key, label, QString(), mCallbacks);
    // The builder refers to the group itself, not to the pointer, so it stays valid when ownership
    // moves to the list on the next line.
    PropertyListBuilder members(*group, mCallbacks, mUnits);
    append(std::move(group));
    return members;
}

Row PropertyListBuilder::length(const QString& key, const QString& label, float& member, Length minimum,
                                Length maximum)
{
    // The limits are converted to the units of the member: with a builder in millimetres, a
    // maximum of 100_inch becomes 2540.
    return add(std::make_unique<FloatProperty>(key, label, QString(), true, member, mUnits, mCallbacks,
                                               minimum.in(mUnits), maximum.in(mUnits)));
}

Row PropertyListBuilder::number(const QString& key, const QString& label, float& member, float minimum,
                                float maximum)
{
    // A plain number has no units, so its limits are used as they are.
    return add(std::make_unique<FloatProperty>(key, label, QString(), true, member, UnitsEnum::None,
                                               mCallbacks, minimum, maximum));
}

Row PropertyListBuilder::integer(const QString& key, const QString& label, int& member, int minimum,
                                 int maximum)
{
    return add(std::make_unique<IntProperty>(key, label, QString(), true, member, UnitsEnum::None, mCallbacks,
                                             minimum, maximum));
}

Row PropertyListBuilder::flag(const QString& key, const QString& label, bool& member)
{
    return property<BoolProperty>(key, label, member);
}

Row PropertyListBuilder::text(const QString& key, const QString& label, QString& member)
{
    return property<TextProperty>(key, label, member);
}

Row PropertyListBuilder::textWithOptions(const QString& key, const QString& label, QString& member)
{
    return property<TextWithOptionsProperty>(key, label, member);
}

Row PropertyListBuilder::add(std::unique_ptr<Property> property)
{
    // The row must take its reference before the move, which leaves `property` null. It can be
    // used for as long as the list or group keeps the property.
    const Row row(*property);
    append(std::move(property));
    return row;
}

void PropertyListBuilder::append(std::unique_ptr<BaseProperty> entry)
{
    // A group takes over the smart pointer. The list holds raw pointers, so ownership is released
    // to whoever has the list.
    if (mGroup)
        mGroup->append(std::move(entry));
    else
        mList->append(entry.release());
}

float floatValue(const QVariant& value)
{
    // A value that is no number gives 0, and one too large for a float gives the largest float.
    return narrowed(value.toDouble());
}

int intValue(const QVariant& value)
{
    return value.toInt();
}

int optionValue(const QVariant& value, const QStringList& texts)
{
    // The text is looked up first, and a number is taken as the index only when no text matches.
    // With the texts "2" and "4", the value 4 gives 1; with "A" and "B", the value 1 gives 1. An
    // unknown word gives 0, the first option.
    const int index = texts.indexOf(value.toString());
    return index >= 0 ? index : intValue(value);
}

} // namespace Tilvane
