/*
 * Holds what all properties share: finding them by name, passing them through XML and calling back
 * their provider and receiver. Writing walks the list and descends into groups, which leave no
 * element of their own; reading goes by the name in each element and searches the groups for it,
 * so a file does not depend on how properties are grouped. A status other than 0 ends either walk
 * at once.
 */
#include <quemora/base_property.h>
#include <quemora/xml_helper.h>

#include <QValidator>

namespace QuemoraGenerics::Properties {
namespace {

/// The first entry that `matches`, looking into groups.
template <class Predicate>
BaseProperty* findProperty(const QList<BaseProperty*>& properties, const Predicate& matches)
{
    for (BaseProperty* property : properties) {
        // A group is tested before its members, and the first match in list order wins when names
        // repeat.
        if (matches(*property))
            return property;
        // The type code alone decides the cast below, so a class that reports Group must derive
        // from PropertyGroup.
        if (property->getPropertyType() != Types_Enum::Group)
            continue;
        if (BaseProperty* member =
                findProperty(static_cast<PropertyGroup*>(property)->getProperties(), matches))
            return member;
    }
    return nullptr;
}

bool hasName(const BaseProperty& property, const QString& name)
{
    return property.name().size() == name.size() && property.name().compare(name, Qt::CaseInsensitive) == 0;
}

int writeEach(XmlHelper& xml, const QList<BaseProperty*>& properties)
{
    for (BaseProperty* property : properties) {
        if (const int status = property->writePropertyToXml(xml))
            return status;
    }
    return 0;
}

} // namespace

BaseProperty::BaseProperty(QString name, QString displayName, QString description,
                           PropertyCallbacksData callbacks)
    : mName(std::move(name))
    , mDisplayName(std::move(displayName))
    , mDescription(std::move(description))
    , mCallbacks(std::move(callbacks))
{}

int BaseProperty::writePropertiesToXML(XmlHelper& xml, const QList<BaseProperty*>& properties)
{
    return xml.writeChild(getNODE_PROPS(), [&] { return writeEach(xml, properties); });
}

int BaseProperty::readPropertiesFromXML(XmlHelper& xml, const QList<BaseProperty*>& properties)
{
    return xml.forEachChild(getNODE_PROP(), [&] {
        QString name;
        if (const int status = xml.readAttribute(XmlHelper::getATTR_NAME(), name))
            return status;
        // Groups are passed over because their readPropertyFromXml does nothing: one that shares
        // its name with a property would swallow the value.
        BaseProperty* property = findProperty(properties, [&](const BaseProperty& candidate) {
            return hasName(candidate, name) && candidate.getPropertyType() != Types_Enum::Group;
        });
        // An element whose name no property has is skipped without an error.
        return property ? property->readPropertyFromXml(xml) : 0;
    });
}

void BaseProperty::updateInternalFlags()
{
    // Without a provider there is nobody to object, so the property is enabled.
    mEnabled = !mCallbacks.provider || mCallbacks.provider->isPropertyEnabled(mName);
}

std::unique_ptr<IUndoOperationData> BaseProperty::createUndoData(UndoOperation operation)
{
    // The provider interface does not include undo, so the provider is asked at run time whether
    // it also implements it. A null provider gives null here as well.
    auto* provider = dynamic_cast<UndoDataProvider_Inteface*>(mCallbacks.provider);
    return provider ? provider->createUndoData(operation) : nullptr;
}

std::unique_ptr<QValidator> BaseProperty::inputValidator(Units::UnitsEnum /*units*/) const
{
    return nullptr;
}

bool BaseProperty::isValidCB(const QVariant& value) const
{
    return !mCallbacks.provider || mCallbacks.provider->isValidProperyValue(mName, value);
}

void BaseProperty::postCB(const QVariant& newValue, const QVariant& oldValue) const
{
    // Copies, because a callback may delete this property; from here on no member may be touched.
    const PropertyCallbacksData callbacks = mCallbacks;
    const QString name = mName;
    if (callbacks.provider)
        callbacks.provider->postCB(name, newValue, oldValue);
    // A property "Width" with the prefix "Pad" is announced as "postCB:Pad:Width".
    if (callbacks.receiver)
        callbacks.receiver->runPostCallback("postCB:" + callbacks.prefix + ':' + name, callbacks.provider);
}

Property::Property(QString name, QString displayName, QString description, bool editable,
                   PropertyCallbacksData callbacks)
    : BaseProperty(std::move(name), std::move(displayName), std::move(description), std::move(callbacks))
    , mEditable(editable)
{}

int Property::writePropertyToXml(XmlHelper& xml)
{
    return xml.writeChild(getNODE_PROP(), [&] {
        // The name has to come first, since writeValue may add children and attributes cannot
        // follow those.
        const int status = xml.writeAttribute(XmlHelper::getATTR_NAME(), name());
        return status != 0 ? status : writeValue(xml);
    });
}

int Property::writeValue(XmlHelper& xml)
{
    return xml.writeAttribute(XmlHelper::getATTR_VAL(), valueAsString(Units::UnitsEnum::None));
}

PropertyList& PropertyList::operator=(PropertyList&& other) noexcept
{
    // The old properties end up in `taken` and are deleted with it. Moving a list onto itself is
    // harmless: `taken` empties it and the swap hands the same pointers back.
    PropertyList taken(std::move(other));
    mProperties.swap(taken.mProperties);
    return *this;
}

BaseProperty* PropertyList::find(const QString& name) const
{
    // Unlike reading from XML, this finds groups too.
    return findProperty(mProperties, [&](const BaseProperty& candidate) { return hasName(candidate, name); });
}

PropertyGroup::PropertyGroup(QString name, QString displayName, QString description,
                             PropertyCallbacksData callbacks)
    : BaseProperty(std::move(name), std::move(displayName), std::move(description), std::move(callbacks))
{}

int PropertyGroup::writePropertyToXml(XmlHelper& xml)
{
    return writeEach(xml, getProperties());
}

} // namespace QuemoraGenerics::Properties
