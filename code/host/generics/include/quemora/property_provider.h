#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace QuemoraGenerics::Properties {

class BaseProperty;

/// The owner of the values that a list of properties is bound to.
class PropertiesProvider_Interface
{
public:
    virtual ~PropertiesProvider_Interface() = default;

    /// Appends new properties, which the caller owns; see PropertyList.
    virtual void getProperties(QList<BaseProperty*>& list) = 0;
    virtual bool isValidProperyValue(const QString& /*name*/, const QVariant& /*value*/) const
    {
        return true;
    }
    /// Runs after a property has taken a new value from the user.
    virtual void postCB(const QString& /*name*/, const QVariant& /*newValue*/, const QVariant& /*oldValue*/)
    {}
    virtual bool providerFlag() const { return false; }
    virtual bool isPropertyEnabled(const QString& /*name*/) const { return true; }
    /// The full list is the one that stored indexes refer to; the other is what the user is offered.
    virtual QStringList getPropertyOptions(const QString& /*name*/, bool /*fullList*/) const { return {}; }
};

/// Whoever shows a provider's values and must follow their changes.
class PropertiesAccess_Interface
{
public:
    virtual ~PropertiesAccess_Interface() = default;

    /// `name` is "postCB:prefix:property".
    virtual void runPostCallback(const QString& name, PropertiesProvider_Interface* provider) = 0;
};

/// Whom a property asks and tells about its value. Both must outlive the property; either may be null.
struct PropertyCallbacksData
{
    PropertyCallbacksData(PropertiesAccess_Interface* receiver, QString prefix,
                          PropertiesProvider_Interface* provider)
        : prefix(std::move(prefix))
        , receiver(receiver)
        , provider(provider)
    {}

    QString prefix;
    PropertiesAccess_Interface* receiver;
    PropertiesProvider_Interface* provider;
};

} // namespace QuemoraGenerics::Properties
