#pragma once

#include "model/qz_gen/qz_length.h"

#include <quemora/properties.h>

namespace Tilvane {

class Command;

/// Fills a property list or a group with one line for each property. Rows are editable and have no
/// description unless they say so:
///
///     add.text("barcodeType", label, mValues.type).description(help).readOnly();
class PropertyListBuilder
{
public:
    /// A property that has just been added.
    class Row
    {
    public:
        explicit Row(Property& property)
            : mProperty(property)
        {}

        Row& description(const QString& text);
        Row& readOnly();

    private:
        Property& mProperty;
    };

    /// For a command's own members: lengths are in its units, and the prefix is its type name.
    PropertyListBuilder(QList<BaseProperty*>& list, Command& command);
    PropertyListBuilder(QList<BaseProperty*>& list, PropertyCallbacksData callbacks, UnitsEnum units);
    PropertyListBuilder(PropertyGroup& group, PropertyCallbacksData callbacks, UnitsEnum units);

    /// Adds a group and gives the builder of its members.
    PropertyListBuilder group(const QString& key, const QString& label);

    Row length(const QString& key, const QString& label, float& member, Length minimum, Length maximum);
    /// A float that no change of units scales, such as an angle.
    Row number(const QString& key, const QString& label, float& member, float minimum, float maximum);
    Row integer(const QString& key, const QString& label, int& member, int minimum, int maximum);
    Row flag(const QString& key, const QString& label, bool& member);
    Row text(const QString& key, const QString& label, QString& member);
    Row textWithOptions(const QString& key, const QString& label, QString& member);

    template <class Index>
    Row options(const QString& key, const QString& label, Index& member)
    {
        return property<OptionsProperty>(key, label, member);
    }

    /// A property of any class made with (name, label, description, editable, bound..., callbacks).
    template <class Class, class... Bound>
    Row property(const QString& key, const QString& label, Bound&&... bound)
    {
        return add(
            std::make_unique<Class>(key, label, QString(), true, std::forward<Bound>(bound)..., mCallbacks));
    }

    const PropertyCallbacksData& callbacks() const { return mCallbacks; }
    /// The group being filled; null for the top of a list.
    PropertyGroup* currentGroup() const { return mGroup; }

private:
    Row add(std::unique_ptr<Property> property);
    void append(std::unique_ptr<BaseProperty> entry);

    QList<BaseProperty*>* mList = nullptr;
    PropertyGroup* mGroup = nullptr;
    PropertyCallbacksData mCallbacks;
    UnitsEnum mUnits;
};

/// A value given to isValidProperyValue or postCB, which is a number from the editor and a text from a
/// file. A text that is no number gives 0.
float floatValue(const QVariant& value);
int intValue(const QVariant& value);
/// The same for an option, which comes as its index from the editor and as one of `texts` from a file.
int optionValue(const QVariant& value, const QStringList& texts);

} // namespace Tilvane
