#include "graphics/qz_gview/qz_gview.h"

#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gview/qz_entity_rows.h"
#include "graphics/qz_gview/qz_grid.h"
#include "graphics/qz_gview/qz_two_click_band.h"

#include <QTimer>

using namespace Tilvane;

namespace {

/// 100 inch. A panel replaces the scene's rectangle with one around itself.
constexpr qreal sceneHalfExtent = 1.016e9;

MainGraphicsView* defaultCanvas = nullptr;

} // namespace

MainGraphicsView::MainGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
    , mScene(new QGraphicsScene(this))
    , mTrashScene(std::make_unique<QGraphicsScene>())
    , mBand(std::make_unique<TwoClickBand>(*mScene))
    , mRows(std::make_unique<EntityRows>(*this))
{
    mScene->setSceneRect(-sceneHalfExtent, -sceneHalfExtent, 2 * sceneHalfExtent, 2 * sceneHalfExtent);
    // Nearly everything is a child of the one panel, which an index would not help to paint.
    mScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    scale(1, -1);
    setScene(mScene);

    setViewportUpdateMode(FullViewportUpdate);
    // Keeps a fitted panel in the middle when the scroll bars come or go.
    setResizeAnchor(AnchorViewCenter);
    setRubberBandSelectionMode(Qt::ContainsItemShape);
    setDragMode(RubberBandDrag);
    // The two-click band and the cursor position follow the mouse with no button held.
    viewport()->setMouseTracking(true);
}

MainGraphicsView::~MainGraphicsView()
{
    // The window, which would hear of all this, may be half destroyed.
    blockSignals(true);
    const QSignalBlocker silentInspector(mRows->tree());
    forgetCommands();
    deleteItems();
    if (defaultCanvas == this)
        defaultCanvas = nullptr;
}

MainGraphicsView* MainGraphicsView::defaultView()
{
    return defaultCanvas;
}

void MainGraphicsView::setDefaultView(MainGraphicsView* view)
{
    defaultCanvas = view;
}

PanelGShape* MainGraphicsView::getPanelItem() const
{
    const QList<GShape*> panels = GShape::findByClassType(ClassType::Panel, mScene);
    return panels.size() == 1 ? static_cast<PanelGShape*>(panels.first()) : nullptr;
}

void MainGraphicsView::discardItem(QGraphicsItem* item)
{
    if (!item)
        return;
    item->hide();
    if (!item->scene()) {
        delete item;
        return;
    }
    item->scene()->removeItem(item);
    mTrashScene->addItem(item);
    QTimer::singleShot(0, this, &MainGraphicsView::cleanGraphicsItemsTimerTriggered);
}

void MainGraphicsView::cleanGraphicsItemsTimerTriggered()
{
    mTrashScene->clear();
}

void MainGraphicsView::deleteItems()
{
    mBand->cancel();
    // An item may own a top-level item, such as a resize band, and one that was discarded may still show
    // a command of the panel.
    mTrashScene->clear();
    qDeleteAll(GShape::findByClassType(ClassType::Panel, mScene));
    mScene->clear();
}

void MainGraphicsView::drawForeground(QPainter* painter, const QRectF& exposed)
{
    QGraphicsView::drawForeground(painter, exposed);
    const PanelGShape* panel = isGridVisible() ? getPanelItem() : nullptr;
    if (!panel)
        return;
    const QSizeF crossSize = mapToScene(QRect(0, 0, gridCrossPixels, gridCrossPixels)).boundingRect().size();
    drawGrid(*painter, exposed, panel->shapeBoundingRect(), gridPixels(), crossSize);
}

#include "moc_qz_gview.cpp"
