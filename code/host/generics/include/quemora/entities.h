#pragma once

#include <quemora/xml_helper.h>

namespace QuemoraGenerics::Entities {

/// A model object with an identifier and a parent.
class IBaseEntity
{
public:
    virtual ~IBaseEntity() = default;

    virtual int UID() const = 0;
    virtual void setUID(int uid) = 0;
    virtual IBaseEntity* parent() const = 0;
    virtual void setParent(IBaseEntity* parent) = 0;
    virtual bool removeChild(IBaseEntity* /*child*/) { return false; }
};

/// The base of entities that are stored as XML. It does not own, nor is it owned through, its parent.
class ACBaseEntity : public IBaseEntity, public XML_Interface
{
public:
    ACBaseEntity(IBaseEntity* parent, int uid)
        : mParent(parent)
        , mUID(uid)
    {}

    int UID() const override { return mUID; }
    void setUID(int uid) override { mUID = uid; }
    IBaseEntity* parent() const override { return mParent; }
    void setParent(IBaseEntity* parent) override { mParent = parent; }

private:
    IBaseEntity* mParent;
    int mUID;
};

} // namespace QuemoraGenerics::Entities
