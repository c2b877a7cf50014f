#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <quemora/base_property.h>

#include <QTreeWidget>

class MainGraphicsView;

namespace Tilvane {

class PropertyEditorTWI;
class PropertyItemDelegate;

/// The tree that shows and edits the properties of the selected entity.
class PropertyEditor : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PropertyEditor(QWidget* parent = nullptr);
    ~PropertyEditor() override;

    /// Values are shown in the canvas's units, and edits are recorded on its undo stack. It may be null.
    void setView(MainGraphicsView* view);

    /// Takes over the properties and frees the former ones; an open cell editor is closed without a commit.
    /// Give an empty list before destroying what the properties are bound to.
    void setProperties(const QList<BaseProperty*>& properties);

    /// Hides exactly the rows whose property is disabled.
    void updateEnabledRows();
    /// Shows the values as they are now. An open cell editor holds an old one, so it is closed.
    void refreshValues();

public slots:
    void entityInspectorItemChanged_Slot(QTreeWidgetItem* item, int column);

protected:
    void commitData(QWidget* editor) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// Keeps the rest of the double-click out of an editor that the click opened.
    void protectEditorOpenedBy(const QMouseEvent& click, const QWidget* editorBefore);
    void abandonCellEditor();
    void rebuildRows();
    void addRows(QTreeWidgetItem* parent, const QList<BaseProperty*>& properties);
    QList<PropertyEditorTWI*> rows();

    MainGraphicsView* mView = nullptr;
    PropertyItemDelegate* mDelegate = nullptr;
    PropertyList mProperties;
    bool mCommitting = false;
};

} // namespace Tilvane
