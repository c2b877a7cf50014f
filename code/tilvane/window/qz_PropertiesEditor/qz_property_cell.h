#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <QVariant>

#include <functional>

class MainGraphicsView;
class QWidget;

namespace Tilvane {

/// A property that is being edited, and the sequence by which every kind of editor commits to it.
class PropertyCell
{
public:
    /// Without a canvas nothing is converted and nothing is recorded for undo.
    PropertyCell(Property& property, MainGraphicsView* view)
        : mProperty(property)
        , mView(view)
    {}

    /// The property as the class that its type code stands for.
    template <class Class = Property>
    Class& property() const
    {
        return static_cast<Class&>(mProperty);
    }

    MainGraphicsView* view() const { return mView; }
    UnitsEnum displayUnits() const;
    /// The value's text in the display units.
    QString text() const;

    /// Applies a new value that differs from the old one and that the owner accepts as `validated`.
    template <class Value>
    void commit(const QVariant& validated, const Value& newValue, const Value& oldValue,
                const std::function<void()>& set) const
    {
        // Compared as they are typed: variants would take nearly equal numbers for equal.
        if (isValid(validated) && newValue != oldValue)
            apply(QVariant::fromValue(newValue), QVariant::fromValue(oldValue), set);
    }

    /// The same for a TextProperty.
    void commitText(const QString& newText) const;

    /// Records the old state for undo, sets the value and runs the callbacks, which may destroy the
    /// property: the cell must not be used afterwards.
    void apply(const QVariant& newValue, const QVariant& oldValue, const std::function<void()>& set) const;

private:
    bool isValid(const QVariant& value) const;

    Property& mProperty;
    MainGraphicsView* mView;
};

/// How the properties of one type are edited.
struct CellEditor
{
    /// A new editor that holds the value, or null.
    QWidget* (*create)(const PropertyCell& cell, QWidget* parent);
    /// Commits what an editor made by `create` holds.
    void (*commit)(const PropertyCell& cell, QWidget& editor);
};

} // namespace Tilvane
