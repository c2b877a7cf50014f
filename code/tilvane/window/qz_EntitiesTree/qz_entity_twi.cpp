/*
 * Works out what a row shows from the entity behind it at each query, and stores no cell values.
 * The data method picks a helper by column and role, and the helpers branch on the row's kind.
 * Edits go the other way through setData, which only rows with a command accept: a rename is made
 * here after an undo record, while a visibility change is handed to the canvas.
 */
#include "window/qz_EntitiesTree/qz_entity_twi.h"

#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_gshape.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_command.h"
#include "model/qz_gen/qz_text.h"

#include <QPainter>

#define QZ_CATALOG "qz_EntitiesTree"

namespace Tilvane {
namespace {

constexpr QColor selectedRowColour(135, 206, 250);

/// Blank for no group.
QPixmap dot(ColourGroup group)
{
    constexpr int size = 16;

    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents until it is filled, and this fill is also the blank
    // result for no group.
    pixmap.fill(Qt::transparent);
    if (group != ColourGroup::None) {
        QPainter painter(&pixmap);
        painter.setBrush(BrushPalette::normalBrush(group));
        // The outline is drawn one pixel beyond the box.
        painter.drawEllipse(0, 0, size - 1, size - 1);
    }
    return pixmap;
}

} // namespace

// Top-level rows go under the tree's invisible root. With a null parent the row joins no tree and
// the caller owns it.
EntityTWI::EntityTWI(QTreeWidget* parent, Kind kind, Entity entity, MainGraphicsView* canvas)
    : EntityTWI(parent ? parent->invisibleRootItem() : nullptr, kind, entity, canvas)
{}

EntityTWI::EntityTWI(QTreeWidgetItem* parent, Kind kind, Entity entity, MainGraphicsView* canvas)
    : mKind(kind)
    , mEntity(entity)
    , mCanvas(canvas)
{
    // Set before the row joins a tree, so no change is signalled. Dragging and dropping, which Qt
    // allows by default, are left out and must be added where wanted.
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    if (parent)
        parent->addChild(this);
}

QVariant EntityTWI::data(int column, int role) const
{
    if (role == Qt::ToolTipRole)
        return toolTip(column);
    if (column == NameColumn && role == Qt::DisplayRole)
        return name();
    if (column == NameColumn && role == Qt::BackgroundRole && isSelected())
        return selectedRowColour;
    if (column == VisibilityColumn && role == Qt::CheckStateRole)
        return checkMark();
    if (column == ColourColumn && role == Qt::DecorationRole)
        return colourDot();
    // Other roles, Qt::EditRole among them, are empty. The base class is not asked, so an editor
    // has to take its text from Qt::DisplayRole.
    return {};
}

void EntityTWI::setData(int column, int role, const QVariant& value)
{
    Command* command = this->command();
    if (!command || role != Qt::EditRole)
        return;

    // Compared with the command's own name, not the shown text, which is the type's name when the
    // command has none.
    if (column == NameColumn && value.toString() != command->name()) {
        // Without a record of its own, undoing an earlier edit would take the new name away with it.
        if (mCanvas)
            mCanvas->pushUndo(command->createUndoData(UndoOperation::ChangeProperty));
        command->setName(value.toString());
        updateItem();
    } else if (column == VisibilityColumn && value.toBool() != command->isVisible() && mCanvas) {
        // Without a canvas this change is dropped, whereas a rename still goes through, only
        // without an undo record.
        mCanvas->entityChanged(command, value.toBool() ? EntityChange::Show : EntityChange::Hide);
    }
}

QVariant EntityTWI::name() const
{
    switch (mKind) {
    case Kind::Canvas:
        return QZ_TEXT(625, "Main Graphics View");
    case Kind::SceneItem:
        return QString(shape()->typeName());
    case Kind::ActionsRoot:
        return QZ_TEXT(638, "Actions");
    case Kind::Command:
        return command()->name().isEmpty() ? command()->typeName() : command()->name();
    case Kind::Group:
        break;
    }
    return {};
}

QVariant EntityTWI::toolTip(int column) const
{
    if (mKind != Kind::Command)
        return {};
    if (column == VisibilityColumn)
        return QZ_TEXT(695, "Set/Unset the action visibility in the Graphics Area");
    if (column == ColourColumn)
        return QZ_TEXT(714, "Color indicator of the action as viewed in the Graphics Area");
    return name();
}

QVariant EntityTWI::checkMark() const
{
    if (mKind == Kind::Command)
        return command()->isVisible() ? Qt::Checked : Qt::Unchecked;
    if (mKind == Kind::SceneItem)
        return shape()->isVisible() ? Qt::Checked : Qt::Unchecked;
    // An empty value draws no check mark at all, unlike Qt::Unchecked, which draws an empty box.
    return {};
}

QVariant EntityTWI::colourDot() const
{
    if (mKind == Kind::Command)
        return dot(BrushPalette::groupOf(command()->commType()));
    // A hidden scene item loses its dot, while a hidden command keeps its own.
    if (mKind == Kind::SceneItem && shape()->isVisible())
        return dot(ColourGroup::SceneItems);
    return {};
}

} // namespace Tilvane
