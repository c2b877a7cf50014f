#pragma once

#include <QTreeWidgetItem>

#include <variant>

class MainGraphicsView;

namespace Tilvane {

class Command;
class GShape;

/// A row of the entity inspector. It stores nothing: what it shows is read from its entity, which it does
/// not own and must not outlive.
class EntityTWI : public QTreeWidgetItem
{
public:
    enum class Kind : int {
        Canvas = 1,
        SceneItem = 3,
        Group = 4,
        ActionsRoot = 6,
        Command = 7,
    };

    enum Column { NameColumn, VisibilityColumn, ColourColumn };

    using Entity = std::variant<MainGraphicsView*, GShape*, Command*>;

    /// Appends the row to its parent, which owns it. A null parent leaves that to the caller.
    EntityTWI(QTreeWidget* parent, Kind kind, Entity entity, MainGraphicsView* canvas);
    EntityTWI(QTreeWidgetItem* parent, Kind kind, Entity entity, MainGraphicsView* canvas);

    /// Null for null, for any other row and for one that is being destroyed.
    static EntityTWI* from(QTreeWidgetItem* item) { return dynamic_cast<EntityTWI*>(item); }

    Kind kind() const { return mKind; }
    Entity entity() const { return mEntity; }
    /// Null unless the row is a command's.
    Command* command() const { return entityAs<Command>(); }
    /// Null unless the row is a scene item's or a group's.
    GShape* shape() const { return entityAs<GShape>(); }

    /// Makes the tree repaint the row.
    void updateItem() { emitDataChanged(); }

    QVariant data(int column, int role) const override;
    /// Renames, shows or hides the row's command, as one step of undo.
    void setData(int column, int role, const QVariant& value) override;

private:
    template <class T>
    T* entityAs() const
    {
        T* const* entity = std::get_if<T*>(&mEntity);
        return entity ? *entity : nullptr;
    }

    QVariant name() const;
    QVariant toolTip(int column) const;
    QVariant checkMark() const;
    QVariant colourDot() const;

    Kind mKind;
    Entity mEntity;
    MainGraphicsView* mCanvas;
};

} // namespace Tilvane
