#pragma once

#include "graphics/qz_gview/qz_gview.h"
#include "window/qz_EntitiesTree/qz_entity_inspector.h"
#include "window/qz_EntitiesTree/qz_entity_twi.h"
#include "window/qz_PropertiesEditor/qz_property_editor.h"
#include "window/qz_mainwindow/qz_mainwindow.h"

namespace Testing {

/// The designer's window, shown and active on a new model, and what a user does in it with mouse and keys.
class Designer
{
public:
    Designer();

    template <class Child>
    Child& child(const char* name) const
    {
        return *window.findChild<Child*>(name);
    }

    /// Runs a menu's or tool bar's action by its object name.
    void trigger(const char* action) const;
    /// Double-clicks the tool box's row with that description, such as "Add Moat". Gives the last command.
    Tilvane::Command* add(const QString& description) const;
    void switchUnits() const;
    int undoCount() const;
    void undo() const { trigger("action_Undo"); }

    /// The rows under "Actions" that are shown.
    QList<Tilvane::EntityTWI*> rows() const;
    QStringList rowNames() const;
    void click(QTreeWidgetItem* row, int column = 0, Qt::KeyboardModifiers modifiers = {}) const;

    /// The property editor's row of the property with that key; null without one.
    QTreeWidgetItem* propertyRow(const QString& key) const;
    QString shownValue(const QString& key) const;
    /// Clicks the value and gives the editor that opens; null when none does.
    QWidget* openEditor(const QString& key) const;
    /// Replaces the value by typing, and presses Return.
    void enter(const QString& key, const QString& text) const;
    /// Picks an option and presses Return.
    void choose(const QString& key, const QString& option) const;

    /// The file that Save would write.
    QByteArray modelText() const;

    TilvanerMainWindow window;
    MainGraphicsView& canvas;
    Tilvane::EntityInspector& inspector;
    Tilvane::PropertyEditor& properties;
};

/// Scrolls to the cell and gives its centre in the tree's viewport.
QPoint cellCentre(QTreeWidget& tree, QTreeWidgetItem* row, int column = 0);

/// Replaces the text of the widget that has the focus by typing.
void typeOver(const QString& text);

/// Presses a key in the widget that has the focus and lets the views act on it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

} // namespace Testing
