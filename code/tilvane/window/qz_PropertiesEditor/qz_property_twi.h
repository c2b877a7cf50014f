#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <quemora/base_property.h>

#include <QTreeWidgetItem>

namespace Tilvane {

/// A row of the property editor. It stores nothing: what it shows is read from its property.
class PropertyEditorTWI : public QTreeWidgetItem
{
public:
    enum Column { NameColumn, ValueColumn };

    /// The role under which both columns give the BaseProperty.
    static constexpr int propertyRole = Qt::UserRole;

    /// Values are shown in the provider's units, or unconverted without one.
    PropertyEditorTWI(QTreeWidgetItem* parent, BaseProperty* property,
                      const UnitsSensitiveEntity_Interface* unitsProvider);

    BaseProperty* property() const { return mProperty; }
    /// Leaves an empty row, so that the property can be destroyed first.
    void forgetProperty() { mProperty = nullptr; }

    QVariant data(int column, int role) const override;

private:
    QVariant nameData(int role) const;
    QVariant valueData(int role) const;
    UnitsEnum units() const;

    BaseProperty* mProperty;
    const UnitsSensitiveEntity_Interface* mUnitsProvider;
};

} // namespace Tilvane

Q_DECLARE_METATYPE(QuemoraGenerics::Properties::BaseProperty*)
