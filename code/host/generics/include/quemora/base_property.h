#pragma once

#include <quemora/property_provider.h>
#include <quemora/undo.h>
#include <quemora/units.h>

#include <memory>

class QValidator;

namespace QuemoraGenerics {

class XmlHelper;

/// A value with a one-line text form.
class ValueFromOrValueToString_Interface
{
public:
    /// Whether a text will be read back or only shown.
    enum class TextMode { Editor = 0, Display = 1 };

    virtual ~ValueFromOrValueToString_Interface() = default;

    virtual QString valueToString(TextMode mode, Units::UnitsEnum units) const = 0;
    virtual bool valueFromString(const QString& text, Units::UnitsEnum units) = 0;
    virtual void copyFrom(const ValueFromOrValueToString_Interface& other) = 0;
};

namespace Properties {

/// The classes of the codes from Layer on are a module's.
enum class Types_Enum : int {
    Int = 0,
    Float = 1,
    Bool = 2,
    Text = 3,
    TextWithOptions = 4,
    Options = 5,
    Group = 6,
    Layer = 7,
    Attributes = 8,
    Symbol = 9,
    Shape = 10,
};

/// A named entry of a property list: a value bound to a member of its provider, or a group.
class BaseProperty : public UndoDataProvider_Inteface
{
public:
    Q_DISABLE_COPY_MOVE(BaseProperty)

    static const char* getNODE_PROPS() { return "Properties"; }
    static const char* getNODE_PROP() { return "Property"; }

    /// Writes the list as a child of the current element, with its groups flattened.
    static int writePropertiesToXML(XmlHelper& xml, const QList<BaseProperty*>& properties);
    /// Reads the children of the current element into the properties of their names. It neither clamps
    /// values nor runs callbacks.
    static int readPropertiesFromXML(XmlHelper& xml, const QList<BaseProperty*>& properties);

    const QString& name() const { return mName; }
    const QString& displayName() const { return mDisplayName; }
    const QString& desc() const { return mDescription; }
    void setDesc(const QString& description) { mDescription = description; }

    /// As of the last updateInternalFlags.
    bool isEnabled() const { return mEnabled; }
    /// Asks the provider whether the property is enabled.
    void updateInternalFlags();

    virtual Types_Enum getPropertyType() const = 0;
    /// Writes the property as a child of the current element.
    virtual int writePropertyToXml(XmlHelper& xml) = 0;
    /// Reads the value from the current element, which is the property's own.
    virtual int readPropertyFromXml(XmlHelper& xml) = 0;

    /// The provider's record; null for a provider that keeps none.
    std::unique_ptr<IUndoOperationData> createUndoData(UndoOperation operation) override;
    QString getUndoDataProviderTitle() const override { return mDisplayName; }
    PropertiesProvider_Interface* getDataPropertyProvider() const { return mCallbacks.provider; }

    /// What a line edit may accept, with a decimal point in every locale; null when anything goes.
    virtual std::unique_ptr<QValidator> inputValidator(Units::UnitsEnum units) const;
    bool isValidCB(const QVariant& value) const;
    /// Tells the provider, then the receiver. The receiver may destroy the property.
    void postCB(const QVariant& newValue, const QVariant& oldValue) const;

    virtual QString valueAsString(Units::UnitsEnum units) const = 0;
    /// False, and nothing changes, for a text that is no value of the property.
    virtual bool setValueFromString(const QString& text) = 0;

protected:
    BaseProperty(QString name, QString displayName, QString description, PropertyCallbacksData callbacks);

private:
    QString mName;
    QString mDisplayName;
    QString mDescription;
    PropertyCallbacksData mCallbacks;
    bool mEnabled = true;
};

/// A property that has a value.
class Property : public BaseProperty
{
public:
    bool isEditable() const { return mEditable; }
    void setEditable(bool editable) { mEditable = editable; }

    /// The property's element with its name and whatever writeValue adds.
    int writePropertyToXml(XmlHelper& xml) override;

protected:
    Property(QString name, QString displayName, QString description, bool editable,
             PropertyCallbacksData callbacks);

    /// By default the "value" attribute with the unconverted text.
    virtual int writeValue(XmlHelper& xml);

private:
    bool mEditable;
};

/// Owns the properties that a provider made.
class PropertyList
{
public:
    PropertyList() = default;
    explicit PropertyList(PropertiesProvider_Interface& provider) { provider.getProperties(mProperties); }
    explicit PropertyList(QList<BaseProperty*> adopted)
        : mProperties(std::move(adopted))
    {}
    PropertyList(PropertyList&& other) noexcept { mProperties.swap(other.mProperties); }
    PropertyList& operator=(PropertyList&& other) noexcept;
    ~PropertyList() { qDeleteAll(mProperties); }

    const QList<BaseProperty*>& get() const { return mProperties; }
    /// The list to append to; what is appended is owned.
    QList<BaseProperty*>& get() { return mProperties; }

    /// The property or group of that name in any letter case, looking into groups; null without one.
    BaseProperty* find(const QString& name) const;

private:
    QList<BaseProperty*> mProperties;
};

/// A heading over properties, which it owns.
class PropertyGroup : public BaseProperty
{
public:
    PropertyGroup(QString name, QString displayName, QString description, PropertyCallbacksData callbacks);

    void append(std::unique_ptr<BaseProperty> property) { mMembers.get().append(property.release()); }
    const QList<BaseProperty*>& getProperties() const { return mMembers.get(); }

    Types_Enum getPropertyType() const override { return Types_Enum::Group; }
    int writePropertyToXml(XmlHelper& xml) override;
    int readPropertyFromXml(XmlHelper& /*xml*/) override { return 0; }
    QString valueAsString(Units::UnitsEnum /*units*/) const override { return {}; }
    bool setValueFromString(const QString& /*text*/) override { return false; }

private:
    PropertyList mMembers;
};

} // namespace Properties
} // namespace QuemoraGenerics
