/*
 * Checks the panel item inside a real canvas: how it takes over commands, places features relative
 * to its markers, saves, undoes and reads itself back. The fixture sets an outline and a block of
 * boards, and the expected positions follow from these. A feature stores only offsets from a
 * reference point, so changes to the boards move it on the scene, while choosing another reference
 * must change the offsets instead. Placed commands have an order that decides both stacking and
 * saving; the outline and the boards are kept apart from them.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_gshape_factory.h"
#include "graphics/qz_gshapes/qz_hotspot.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_add_snr_command.h"
#include "model/qz_command/qz_auto_snr_command.h"
#include "model/qz_template/qz_template.h"
#include "support/printers.h"
#include "support/sample_panel.h"
#include "window/qz_actionstoolboxtreewidget/qz_action_data.h"

#include <QGraphicsSceneEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

using namespace Tilvane;
using namespace Testing::Sample;
using testing::ElementsAre;

namespace {

/// The canvas's panel, 200 x 140 mm from (-30, 45), with 2 x 2 boards of 80 x 50 mm from (-15, 60).
class PanelItem : public testing::Test
{
protected:
    PanelItem()
    {
        // Resetting the view comes first, since the panel is fetched from the canvas only
        // afterwards. The boards are then measured from the outline's corner: -30 + 15 = -15 and
        // 45 + 15 = 60.
        canvas.resetView();
        panel = canvas.getPanelItem();
        panel->setProfile(profile(rectangle(-30, 45, 200, 140)));
        panel->setStepAndRepeat(boards(rectangle(0, 0, 80, 50), 2, 2, 15, 10));
    }

    /// As the property editor does it.
    static void edit(PropertiesProvider_Interface& provider, const QString& name, const QString& text)
    {
        // The value is set first and the callback run second, because the callback is what makes
        // the item act on the new value. A failing ASSERT leaves only this function, not the test
        // that called it.
        const PropertyList properties(provider);
        BaseProperty* property = properties.find(name);
        ASSERT_TRUE(property && property->setValueFromString(text));
        property->postCB(text, {});
    }

    QStringList savedTypes() const
    {
        QStringList types;
        const std::unique_ptr<TilvaneTemplate> model = panel->createTemplate();
        for (const auto& command : model->commands()) {
            if (!command->isHidden())
                types.append(command->typeName());
        }
        return types;
    }

    QPointF placeOf(const Command& feature) const { return panel->featureItem(&feature)->scenePos() / mm; }

    void drop(const QMimeData& payload, const QPointF& place)
    {
        // The event goes straight to the panel, so no drag has to be simulated and the drop point
        // is an exact scene position.
        QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
        event.setMimeData(&payload);
        event.setScenePos(place * mm);
        canvas.scene()->sendEvent(panel, &event);
    }

    MainGraphicsView canvas;
    PanelGShape* panel;
};

} // namespace

TEST_F(PanelItem, TakesOverAProfileWithoutPlacingItAndFitsTheSceneAroundIt)
{
    EXPECT_EQ(panel->sceneBoundingRect(), QRectF(-30 * mm, 45 * mm, 200 * mm, 140 * mm));

    // The profile replaces the panel's own one, position included, and nothing is returned because
    // it does not join the placed commands.
    EXPECT_FALSE(panel->addCommand(profile(Polygon::fromBox({0, 0, 100000, 50000})).clone()));
    EXPECT_EQ(panel->sceneBoundingRect(), QRectF(0, 0, 100000, 50000));
    // The scene leaves a tenth of the panel's size free on each side: 10000 in x and 5000 in y.
    EXPECT_EQ(canvas.scene()->sceneRect(), QRectF(-10000, -5000, 120000, 60000));
    EXPECT_FALSE(panel->addCommand(nullptr));
    EXPECT_TRUE(panel->placedCommands().isEmpty());
}

TEST_F(PanelItem, SavesTheCommandsThatItDoesNotShowAtTheirOldIndexes)
{
    Command& first = place(*panel, moat(2));
    // Index 9 lies beyond the end, so this command is saved last.
    EXPECT_FALSE(panel->addCommand(std::make_unique<AutomaticSnR>(), 9));
    EXPECT_FALSE(panel->addCommand(std::make_unique<AddSnrComm>(), 1));
    // Without an index there is no old place to return to, and the saved list below holds only one
    // AddSNR.
    EXPECT_FALSE(panel->addCommand(std::make_unique<AddSnrComm>()));
    place(*panel, pad("r1000", 0, 0));

    EXPECT_EQ(panel->placedCommands().size(), 2);
    EXPECT_THAT(savedTypes(),
                ElementsAre("CreateMoat", "AddSNR", "AddFeature", "SetProfile", "SimpleSnR", "AutoSNR"));
    // A hidden command does not count towards the indexes: the feature moves up to 0 and AddSNR
    // stays at 1.
    first.setHidden(true);
    EXPECT_THAT(savedTypes(), ElementsAre("AddFeature", "AddSNR", "SetProfile", "SimpleSnR", "AutoSNR"));
}

TEST_F(PanelItem, NoCommandOvertakesOneThatIsNotShownBecauseTheProfileCameFirst)
{
    // These three take the indexes 0 to 2. The moat is the first placed command, but it was added
    // after them and has to be saved after them.
    panel->addCommand(panel->profile().clone(), 0);
    panel->addCommand(panel->stepAndRepeat().clone(), 1);
    panel->addCommand(std::make_unique<AddSnrComm>(), 2);
    place(*panel, moat(2));

    EXPECT_THAT(savedTypes(), ElementsAre("SetProfile", "SimpleSnR", "AddSNR", "CreateMoat"));
}

TEST_F(PanelItem, ShowingAFeatureNeverChangesItsOffsets)
{
    // Neither offset survives single precision at this distance from the origin, nor lies on the grid.
    canvas.setGridMode(GridMode::Snapping);
    auto& feature =
        place(*panel, pad("r1000", 0.000013f, -7.654321f, RefElement::ReferToSnRLimits, RefPoint::TopRight));
    // Both calls position the item anew, with the referenced corner elsewhere. The rounded and
    // snapped position must not be written back, which is why the floats are compared exactly.
    panel->setStepAndRepeat(boards(rectangle(0, 0, 80, 50), 1, 2, 3, 10));
    panel->createFeatureItems(&feature);

    EXPECT_EQ(feature.values().x, 0.000013f);
    EXPECT_EQ(feature.values().y, -7.654321f);
}

TEST_F(PanelItem, ReorderingStacksTheFeaturesAndRenewingOneKeepsItsItem)
{
    Command& lower = place(*panel, pad("r1000", 0, 0));
    Command& border = place(*panel, moat(2));
    Command& upper = place(*panel, pad("r1000", 0, 0));
    FeatureGShape* item = panel->featureItem(&upper);
    // The stacking value is 1000 plus the command's index. The moat between them counts, although
    // it has no feature item.
    EXPECT_EQ(item->zValue(), 1002);
    EXPECT_FALSE(panel->featureItem(&border));

    // The moat is not named here and therefore goes behind the commands that are.
    panel->setCommandOrder({&upper, &lower});
    EXPECT_THAT(panel->placedCommands(), ElementsAre(&upper, &lower, &border));
    panel->runPostCallback("POSTCB:addfeature:title", &upper);
    // Renewing changes the existing item, so pointers to it stay valid.
    EXPECT_EQ(panel->featureItem(&upper), item);
    EXPECT_EQ(item->zValue(), 1000);
    // No callback ran for this one, so the new order alone must have restacked it.
    EXPECT_EQ(panel->featureItem(&lower)->zValue(), 1001);

    // Deleting the item has to clear the command's link to it, or a later callback would reach a
    // destroyed object.
    delete item;
    EXPECT_FALSE(upper.callbackReceiver());
    EXPECT_EQ(panel->createFeatureItems(&upper).size(), 1);
}

TEST_F(PanelItem, EditsOfTheBoardsMoveMarkersAndFeaturesAndEditsOfAFillRenewItsPreview)
{
    Command& feature = place(*panel, pad("r1000", 1, 2, RefElement::ReferToSnRLimits, RefPoint::BottomRight));
    // The block's right edge is -15 + 2 * 80 + 10 = 155 and its bottom is 60; the offsets (1, 2)
    // are added. With one column the edge is 65.
    EXPECT_EQ(placeOf(feature), QPointF(156, 62));
    edit(*panel, "numX", "1");
    EXPECT_EQ(placeOf(feature), QPointF(66, 62));
    EXPECT_EQ(panel->hotspotPosition(RefElement::ReferToSnRLimits, RefPoint::BottomRight),
              QPointF(65, 60) * mm);

    auto& dots = place(*panel, fill(FillType::PositiveDots));
    edit(dots, "Diameter", "1");
    EXPECT_EQ(dots.previewShapes().at(0)->boundingRect().width, 1 * mm);
}

TEST_F(PanelItem, APanelChangeRecordBringsBackTheOutlineAndTheBoards)
{
    // These have to be copies, since the calls below change the panel's own commands.
    const SetProfileCommand oldProfile = panel->profile();
    const SimpleSnRCommand oldBoards = panel->stepAndRepeat();
    // The record takes the state as it is now, so it must be made before the changes.
    canvas.pushUndo(panel->createUndoData(UndoOperation::PanelChange));
    panel->setProfile(profile(rectangle(0, 0, 10, 10)));
    panel->setStepAndRepeat(SimpleSnRCommand());

    canvas.undo();
    EXPECT_EQ(panel->profile(), oldProfile);
    EXPECT_EQ(panel->stepAndRepeat(), oldBoards);
    // A panel has no record for being deleted.
    EXPECT_FALSE(panel->createUndoData(UndoOperation::Delete));
}

TEST(PanelMarkers, ComeWithTheOutlineAndTheBoardsAndGoOnlyWithTheOutline)
{
    const Polygon outline = rectangle(0, 0, 100, 100);
    PanelGShape panel(&outline);
    EXPECT_EQ(panel.hotspots().size(), 9);
    // Without boards there is no such marker, and the default point is returned.
    EXPECT_EQ(panel.hotspotPosition(RefElement::ReferToSnRLimits, RefPoint::CenterCenter), QPointF());

    panel.setStepAndRepeat(boards(rectangle(0, 0, 10, 10), 1, 1, 5, 0));
    panel.showAnchorPoints(RefElement::ReferToSnR, true);
    panel.setStepAndRepeat(SimpleSnRCommand());
    // Nine markers each for the panel, the first board and the block. Empty boards leave them in
    // place and keep their visibility.
    EXPECT_EQ(panel.hotspots().size(), 27);
    EXPECT_TRUE(panel.isHotspotVisible(RefElement::ReferToSnR, RefPoint::TopLeft));
    EXPECT_FALSE(panel.isHotspotVisible(RefElement::ReferToPanel, RefPoint::TopLeft));

    panel.setProfile(SetProfileCommand());
    EXPECT_TRUE(panel.childItems().isEmpty());
}

TEST_F(PanelItem, ADroppedFeatureStaysWhereItFellAndRefersToTheNearestMarker)
{
    // The first board and the block of boards share this corner; the first marker wins.
    ActionData row;
    row.setAction(int(ActionId::Feature), 0);
    drop(row, {-13, 57});
    const auto& feature = dynamic_cast<AddFeatureCommand&>(*panel->placedCommands().at(0));
    EXPECT_EQ(feature.refElement(), RefElement::ReferToSnR);
    EXPECT_EQ(feature.refPoint(), RefPoint::BottomLeft);
    // The drop point is 2 mm to the right of the board's corner at x = -15. The value is converted
    // because the feature may hold its offsets in other units.
    EXPECT_NEAR(Units::units2Units(feature.values().x, feature.units(), UnitsEnum::Mm), 2, 1e-5);
    EXPECT_LT(QLineF(placeOf(feature), {-13, 57}).length(), 1e-4);

    // Data that is not an action adds nothing, so only the mechanical feature raises the count to
    // 2.
    drop(QMimeData(), {0, 100});
    row.setAction(int(ActionId::MechanicalFeature), 0);
    drop(row, {100, 100});
    EXPECT_EQ(panel->placedCommands().size(), 2);
    EXPECT_EQ(feature.refElement(), RefElement::ReferToSnR);
}

TEST_F(PanelItem, ClickingAMarkerRefersTheSelectedFeaturesToItWithoutMovingThem)
{
    auto& chosen = place(*panel, pad("r1000", 10, 20));
    auto& other = place(*panel, pad("r1000", 10, 40));
    chosen.setSelected(true);
    // The view has to be shown and zoomed before a scene point can be turned into a place on the
    // viewport to click.
    canvas.show();
    canvas.zoomHome();
    canvas.showAnchorPoints(RefElement::ReferToSnRLimits, true);
    const auto clickMarker = [&] {
        // The features to change are known by their command's own mark, which clearing the scene's
        // selection leaves alone.
        canvas.scene()->clearSelection();
        QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, canvas.mapFromScene(QPointF(155, 170) * mm));
    };

    clickMarker();
    // Outside reference editing, a click on a marker changes nothing that could be undone.
    EXPECT_EQ(canvas.undoCount(), 0);

    canvas.featureEditEvent(FeatureEditEvent::StartReferenceEditing, nullptr);
    clickMarker();
    EXPECT_EQ(chosen.refElement(), RefElement::ReferToSnRLimits);
    EXPECT_EQ(chosen.refPoint(), RefPoint::TopRight);
    // The feature lies at (-30 + 10, 45 + 20) = (-20, 65), and the marker at (155, 170). The new
    // offsets are the difference between the two.
    EXPECT_EQ(QPointF(chosen.values().x, chosen.values().y), QPointF(-175, -105));
    EXPECT_EQ(placeOf(chosen), QPointF(-20, 65));
    EXPECT_EQ(other.refElement(), RefElement::ReferToPanel);
    ASSERT_EQ(canvas.undoCount(), 1);

    canvas.undo();
    EXPECT_EQ(chosen.values(), pad("r1000", 10, 20)->values());
}

TEST_F(PanelItem, ItsXmlHoldsTheOutlineAndTheBoards)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("panel.xml");
    const int firstId = place(*panel, moat(2)).UID();
    const int secondId = place(*panel, breakTabs()).UID();
    XmlHelper xml;
    xml.setGlobalUnits(UnitsEnum::Mm);
    // The chain stops at the first call that does not return 0, so nothing is saved after a failed
    // write.
    ASSERT_EQ(xml.createNewDoc("Item") || panel->writeXml(xml) || xml.saveAndCloseDoc(path), 0);

    QGraphicsScene scene;
    GShape* item = nullptr;
    ASSERT_EQ(xml.openExitingFile(path) || xml.startTraversion("Item")
                  || createGShapeFromXml(xml, &scene, nullptr, item),
              0);
    const auto& read = dynamic_cast<PanelGShape&>(*item);
    EXPECT_EQ(read.UID(), panel->UID());
    // The commands themselves are not read back with the panel; it keeps their ids, joined by
    // commas in placing order.
    EXPECT_EQ(read.links().commandId, QString("%1,%2").arg(firstId).arg(secondId));
    EXPECT_EQ(read.profile().outline(), panel->profile().outline());
    EXPECT_EQ(read.hotspotPosition(RefElement::ReferToSnRLimits, RefPoint::TopRight), QPointF(155, 170) * mm);
}
