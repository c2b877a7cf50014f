#pragma once

#include "model/qz_command/qz_runnable.h"

#include <quemora/entities.h>
#include <quemora/property_provider.h>
#include <quemora/undo.h>

#include <memory>

namespace Tilvane {

class TilvaneTemplate;

enum class CommandType : int {
    Null = 0,
    AddSNR = 1,
    SetProfile = 2,
    AutoSNR = 3,
    AddRoutLayer = 4,
    CreateMoat = 5,
    AddVCuts = 6,
    AddBreakTab = 7,
    AddFeature = 8,
    PatternFill = 9,
    SimpleSnR = 10,
    AddRectSurface = 11,
    AddText = 12,
    AddBarcode = 13,
    RoundCorners = 14,
    RunScript = 15,
};

/// True for pads, rectangle surfaces, texts and barcodes, which are all AddFeatureCommands.
constexpr bool isFeature(CommandType type)
{
    return type == CommandType::AddFeature || type == CommandType::AddRectSurface
           || type == CommandType::AddText || type == CommandType::AddBarcode;
}

/// One step of a panel model. It holds its parameters, offers them as properties, is stored through those
/// properties and runs itself against the host.
class Command : public ACBaseEntity,
                public PropertiesProvider_Interface,
                public Runnable_Interface,
                public UndoDataProvider_Inteface
{
public:
    CommandType commType() const { return mCommType; }
    /// The name in model files; null for Null and for a code that is no type.
    static QString typeName(CommandType type);
    QString typeName() const { return typeName(mCommType); }
    /// As typeName, but "NULL" for Null.
    const char* commTypeName() const;

    /// Takes only a model as parent.
    void setParent(IBaseEntity* parent) override;

    /// The units that the command's lengths are held in. Setting them converts nothing.
    UnitsEnum units() const { return mUnits; }
    virtual void setUnits(UnitsEnum units) { mUnits = units; }

    const QString& name() const { return mName; }
    void setName(const QString& name) { mName = name; }
    QString* namePtr() { return &mName; }

    bool isSelected() const { return mSelected; }
    void setSelected(bool selected) { mSelected = selected; }
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }
    /// Deleted in the editor and kept only for undo; a hidden command is not saved.
    bool isHidden() const { return mHidden; }
    void setHidden(bool hidden) { mHidden = hidden; }

    /// Who hears of changes made through properties that are built from now on.
    PropertiesAccess_Interface* callbackReceiver() const { return mCallbackReceiver; }
    void setCallbackReceiver(PropertiesAccess_Interface* receiver) { mCallbackReceiver = receiver; }

    /// Rebuilds the preview, in commands that have one.
    virtual int update() { return 0; }

    /// A copy with a UID of its own and neither parent nor callback receiver.
    virtual std::unique_ptr<Command> clone() const = 0;
    /// Takes the values of a command of the same class; false for any other and for null.
    virtual bool copyFrom(const Command* other) = 0;

    /// Logs a warning for each value that the command would refuse from the editor.
    virtual int checkProperties();
    virtual void checkProperty(BaseProperty* property);

    /// The type, the units and the property list.
    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;

    std::unique_ptr<IUndoOperationData> createUndoData(UndoOperation operation) override;
    QString getUndoDataProviderTitle() const override;

    /// Compares the type, the units, the name and the visible flag.
    bool operator==(const Command& other) const;

protected:
    /// Takes the parent's units. The parent may be null.
    Command(TilvaneTemplate* parent, CommandType type);
    Command(const Command& other);
    /// Copies neither the UID, the parent nor the callback receiver.
    Command& operator=(const Command& other);

    /// One of the command's lengths in other units, and in whole host units.
    double converted(double length, UnitsEnum to) const { return Units::units2Units(length, mUnits, to); }
    int pixels(double length) const { return Units::units2Pixels(length, mUnits); }

    int writeTypeAndUnits(XmlHelper& xml) const;
    int readUnitsAttribute(XmlHelper& xml);

    /// Writes a "Param" child with that name and value.
    template <class Value>
    static int writeParam(XmlHelper& xml, const char* name, const Value& value)
    {
        return xml.writeChild("Param", [&] {
            const int status = xml.writeAttribute("name", name);
            return status != 0 ? status : xml.writeAttribute("value", value);
        });
    }

private:
    CommandType mCommType;
    UnitsEnum mUnits = UnitsEnum::Pixel;
    bool mSelected = false;
    bool mVisible = true;
    bool mHidden = false;
    QString mName;
    PropertiesAccess_Interface* mCallbackReceiver = nullptr;
};

/// Gives a command class clone and copyFrom from its own copy operations:
///
///     class CreateMoatCommand : public Copyable<CreateMoatCommand, CommandExt>
template <class Derived, class Base>
class Copyable : public Base
{
public:
    std::unique_ptr<Command> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

    bool copyFrom(const Command* other) override
    {
        const auto* source = dynamic_cast<const Derived*>(other);
        if (source)
            static_cast<Derived&>(*this) = *source;
        return source != nullptr;
    }

protected:
    Copyable(TilvaneTemplate* parent, CommandType type)
        : Base(parent, type)
    {}
};

} // namespace Tilvane
