/*
 * Binds named entries of a property list to the variables of a provider, one class for each kind
 * of value. The properties keep no value of their own: they read and write the provider's variable
 * through a reference, or through a pair of functions for an index, so that variable must outlive
 * them. Text from an editor comes in through setValueFromString, and XML through
 * readPropertyFromXml. The inline setters store what they get, with neither isValidCB nor postCB,
 * which are left to the caller.
 */
#pragma once

#include <quemora/base_property.h>

#include <functional>

namespace QuemoraGenerics::Properties {

/// A number held in given units; UnitsEnum::None for one that is no length.
class NumberProperty : public Property, public UnitsSensitiveEntity_Interface
{
public:
    Units::UnitsEnum units() const override { return mUnits; }
    // Changes only what the number is taken to mean. The number itself stays, so 10 held in mm
    // becomes 10 inch; a caller that wants the same length must convert the value too.
    void setUnits(Units::UnitsEnum units) override { mUnits = units; }

protected:
    NumberProperty(QString name, QString displayName, QString description, bool editable,
                   Units::UnitsEnum units, PropertyCallbacksData callbacks);

    template <class Number>
    int writeNumber(XmlHelper& xml, Number value) const;
    template <class Number>
    int readNumber(XmlHelper& xml, Number& value) const;

private:
    Units::UnitsEnum mUnits;
};

// A whole number with limits, bound to an int of the provider.
class IntProperty : public NumberProperty
{
public:
    IntProperty(QString name, QString displayName, QString description, bool editable, int& member,
                Units::UnitsEnum units, PropertyCallbacksData callbacks, int minimum, int maximum);

    // The limits are returned as they are held, whereas FloatProperty takes the units in which
    // they are wanted.
    int minVal() const { return mMinimum; }
    int maxVal() const { return mMaximum; }
    void setValue(int value, Units::UnitsEnum units);

    Types_Enum getPropertyType() const override { return Types_Enum::Int; }
    int readPropertyFromXml(XmlHelper& xml) override;
    std::unique_ptr<QValidator> inputValidator(Units::UnitsEnum units) const override;
    QString valueAsString(Units::UnitsEnum units) const override;
    bool setValueFromString(const QString& text) override;

private:
    // Private, yet still reached: Property::writePropertyToXml calls it virtually after it has
    // written the name.
    int writeValue(XmlHelper& xml) override;

    // The provider's own variable, so a change that the provider makes to it shows here at once.
    int& mMember;
    int mMinimum;
    int mMaximum;
};

// A number with limits, bound to a float of the provider. Its limits can be asked for in whichever
// units an editor shows.
class FloatProperty : public NumberProperty
{
public:
    FloatProperty(QString name, QString displayName, QString description, bool editable, float& member,
                  Units::UnitsEnum units, PropertyCallbacksData callbacks, float minimum, float maximum);

    /// What a property makes of a length that it shows, writes or reads in other units.
    static float inUnits(float value, Units::UnitsEnum from, Units::UnitsEnum to);

    float minVal(Units::UnitsEnum units) const;
    float maxVal(Units::UnitsEnum units) const;
    void setValue(float value, Units::UnitsEnum units);

    Types_Enum getPropertyType() const override { return Types_Enum::Float; }
    int readPropertyFromXml(XmlHelper& xml) override;
    std::unique_ptr<QValidator> inputValidator(Units::UnitsEnum units) const override;
    QString valueAsString(Units::UnitsEnum units) const override;
    bool setValueFromString(const QString& text) override;

private:
    int writeValue(XmlHelper& xml) override;

    float& mMember;
    float mMinimum;
    float mMaximum;
};

/// Shown as "Yes" or "No".
class BoolProperty : public Property
{
public:
    BoolProperty(QString name, QString displayName, QString description, bool editable, bool& member,
                 PropertyCallbacksData callbacks);

    bool value() const { return mMember; }
    // Stores the value without telling anybody; call postCB afterwards if the provider and the
    // receiver have to follow.
    void setValue(bool value) { mMember = value; }

    Types_Enum getPropertyType() const override { return Types_Enum::Bool; }
    int readPropertyFromXml(XmlHelper& xml) override;
    QString valueAsString(Units::UnitsEnum units) const override;
    bool setValueFromString(const QString& text) override;

private:
    int writeValue(XmlHelper& xml) override;

    bool& mMember;
};

// A text bound to a QString of the provider. Units play no part in it, and as it has no writeValue
// of its own, the default one writes the member unchanged into the "value" attribute.
class TextProperty : public Property
{
public:
    TextProperty(QString name, QString displayName, QString description, bool editable, QString& member,
                 PropertyCallbacksData callbacks);

    void setValue(const QString& value) { mMember = value; }

    Types_Enum getPropertyType() const override { return Types_Enum::Text; }
    int readPropertyFromXml(XmlHelper& xml) override;
    QString valueAsString(Units::UnitsEnum /*units*/) const override { return mMember; }
    bool setValueFromString(const QString& text) override;

private:
    QString& mMember;
};

/// A free text for which the provider has suggestions.
class TextWithOptionsProperty : public TextProperty
{
public:
    using TextProperty::TextProperty;

    QStringList options(bool fullList) const;

    // The separate code lets an editor offer the suggestions; storing and reading work as for a
    // plain text.
    Types_Enum getPropertyType() const override { return Types_Enum::TextWithOptions; }
};

/// An index into the provider's full list of options. It is shown as the option's text, or as the number
/// when a file gave one outside the list.
class OptionsProperty : public Property
{
public:
    /// `Index` is int or an enum that can hold every int.
    template <class Index>
    OptionsProperty(QString name, QString displayName, QString description, bool editable, Index& member,
                    PropertyCallbacksData callbacks)
        : Property(std::move(name), std::move(displayName), std::move(description), editable,
                   std::move(callbacks))
        , mGet([&member] { return static_cast<int>(member); })
        , mSet([&member](int index) { member = static_cast<Index>(index); })
    {
        // A smaller type would cut off an index from a file: 300 in an unsigned enum of one byte
        // would come back as 44.
        static_assert(sizeof(Index) == sizeof(int));
    }

    QStringList options(bool fullList) const;
    // May lie outside the list of options, so check it before using it as a subscript.
    int currentIndex() const { return mGet(); }
    void setCurrentIndex(int index) { mSet(index); }

    Types_Enum getPropertyType() const override { return Types_Enum::Options; }
    int readPropertyFromXml(XmlHelper& xml) override;
    QString valueAsString(Units::UnitsEnum units) const override;
    bool setValueFromString(const QString& text) override;

private:
    int writeValue(XmlHelper& xml) override;

    // The two functions hide the type of the index, which keeps the class itself from being a
    // template. Both hold a reference to the provider's variable and must not be called once that
    // is gone.
    std::function<int()> mGet;
    std::function<void(int)> mSet;
};

} // namespace QuemoraGenerics::Properties
