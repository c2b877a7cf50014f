#pragma once

#include <QTreeWidget>

class MainGraphicsView;

namespace Tilvane {

/// The tree of the actions that add to a panel. A row is double-clicked, or dragged onto the panel.
class ActionsToolBoxTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    /// Where a row holds the numbers of its action.
    enum Role { ActionIdRole = Qt::UserRole + 100, SubIdRole = Qt::UserRole + 101 };

    explicit ActionsToolBoxTreeWidget(QWidget* parent = nullptr);

    /// Builds the rows.
    void initialize(MainGraphicsView* view);

    /// The canvas's status; 0 without a canvas.
    int executeAction(int actionId, int subId);

    /// The name of the command that an action makes, such as "Add Round Tooling Hole".
    static QString actionDescription(int actionId, int subId);

public slots:
    void on_itemDoubleClicked(QTreeWidgetItem* item, int column);
    /// Folds or unfolds a group.
    void highLevelToolBoxItem_clicked(int topLevelItemIndex);

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void addHeaderButton(int topLevelItemIndex);

    MainGraphicsView* mView = nullptr;
};

} // namespace Tilvane
