/*
 * Paints a sample panel into an image and checks colours at places given in millimetres. Tests put
 * commands on the fixture's panel, and picture() renders it through transform(), a camera made of
 * zoom, centre and size that a test may move between frames. Most checks compare with
 * barePicture(), the same outline and boards without commands, to tell where a coat lies and where
 * nothing may change. place() hands back the command that the panel draws, so a later setter on
 * that reference shows in the next picture.
 */
#include "model/qz_template/qz_template.h"
#include "support/sample_panel.h"

#include <QGraphicsScene>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Tilvane;
using namespace Testing::Sample;

namespace {

using Places = std::initializer_list<QPointF>;

/// A panel of 200 x 140 mm with boards from 15 to 95 and 105 to 185 across, 15 to 65 and 75 to 125 up.
/// Places are in millimetres.
class PanelPainting : public testing::Test
{
protected:
    PanelPainting()
    {
        // Pads are looked up as items of this scene; the pictures are painted without it.
        scene.addItem(&panel);
        panel.setProfile(profile(rectangle(0, 0, 200, 140)));
        panel.setStepAndRepeat(boards(rectangle(0, 0, 80, 50), 2, 2, 15, 10));
    }

    // Maps millimetres with y up to pixels with y down, centre being the middle of the image. With
    // the initial values x becomes 4x + 50 and y becomes 630 - 4y, so (0, 0) lands on (50, 630)
    // and (200, 140) on (850, 70).
    QTransform transform() const
    {
        return QTransform(zoom, 0, 0, -zoom, size.width() / 2.0 - centre.x() * zoom,
                          size.height() / 2.0 + centre.y() * zoom);
    }

    QImage picture(PanelGShape& shown) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Qt applies the left factor first: model units become millimetres, then pixels. In the
        // other order the pixel offsets would be divided by mm too.
        painter.setWorldTransform(QTransform::fromScale(1.0 / mm, 1.0 / mm) * transform());
        // paint() is called directly, not by a scene, so the item's opacity has to be applied by
        // hand.
        painter.setOpacity(shown.opacity());
        shown.paint(&painter, nullptr, nullptr);
        return image;
    }

    // Takes the outline and boards that the panel has now, so it follows a test that changes them.
    QImage barePicture() const
    {
        PanelGShape bare;
        bare.setProfile(panel.profile());
        bare.setStepAndRepeat(panel.stepAndRepeat());
        return picture(bare);
    }

    // The place must be in view: outside the image both pictures give the same invalid colour, and
    // a check for an untouched place would prove nothing.
    QColor colourAt(const QImage& image, const QPointF& place) const
    {
        const QPointF pixel = transform().map(place);
        return image.pixelColor(int(pixel.x()), int(pixel.y()));
    }

    /// A translucent coat leaves at most a quarter of the difference to what lies below.
    static bool isCoated(const QColor& shown, const QColor& below, const QColor& coat)
    {
        // For red over white, the blue channel may be at most 255 / 4 + 3 = 66. The 3 allows for
        // rounding, so a pixel whose bare colour is within 4 of the coat in each channel counts as
        // coated anyway.
        return std::ranges::all_of(std::array{&QColor::red, &QColor::green, &QColor::blue},
                                   [&](auto channel) {
                                       return qAbs((shown.*channel)() - (coat.*channel)())
                                              <= qAbs((below.*channel)() - (coat.*channel)()) / 4 + 3;
                                   });
    }

    // The default argument is evaluated at the call, so the trace names the line of the test.
    // Untouched places must match exactly. With no coated places the coat is not read, and {} will
    // do.
    void expect(const QColor& coat, Places coated, Places untouched = {},
                std::source_location caller = std::source_location::current())
    {
        const testing::ScopedTrace trace(caller.file_name(), int(caller.line()), "");
        const QImage shown = picture(panel);
        const QImage bare = barePicture();
        for (const QPointF& place : coated)
            EXPECT_TRUE(isCoated(colourAt(shown, place), colourAt(bare, place), coat))
                << place.x() << ", " << place.y();
        for (const QPointF& place : untouched)
            EXPECT_EQ(colourAt(shown, place), colourAt(bare, place)) << place.x() << ", " << place.y();
    }

    /// The share of the pixels in the area that have the coat.
    double coverage(const QColor& coat, const QRectF& area)
    {
        const QImage shown = picture(panel);
        const QImage bare = barePicture();
        // mapRect() gives a normalised rectangle although y is flipped: {30, 6, 140, 6} becomes
        // 560 x 24 pixels from (170, 582). The bottom and right of a QRect are its last pixels, so
        // the loops include them.
        const QRect pixels = transform().mapRect(area).toRect();
        int count = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                count += isCoated(shown.pixelColor(x, y), bare.pixelColor(x, y), coat);
        }
        return double(count) / (pixels.width() * pixels.height());
    }

    const QColor fillColour = Qt::darkYellow;
    QSize size{900, 700};
    double zoom = 4; ///< pixels to a millimetre
    QPointF centre{100, 70};
    QGraphicsScene scene;
    // Declared after the scene so that it is destroyed first and leaves the scene, which would
    // otherwise delete this member as one of its items.
    PanelGShape panel;
};

} // namespace

TEST_F(PanelPainting, TheMoatLiesOnTheGrownOutlineOfEachBoard)
{
    // The moat goes outwards from the board's edge: 13 to 15 and 95 to 97 for the first board.
    Command& command = place(panel, moat(2));
    expect(Qt::red, {{14, 40}, {96, 40}, {104, 100}, {150, 126}}, {{12.5, 40}, {15.5, 40}, {100, 40}});

    // The arc about (25, 25) has the radius 10, so the moat is between 10 and 12.
    panel.setStepAndRepeat(boards(roundedRectangle(80, 50, 10), 2, 2, 15, 10));
    // The distances from (25, 25) are 11.0 for (17.2, 17.2), 13.0 for (15.8, 15.8) and 9.1 for
    // (18.6, 18.6). (14, 14) would be coated if the corner were still square.
    expect(Qt::red, {{17.2, 17.2}, {14, 40}}, {{15.8, 15.8}, {18.6, 18.6}, {14, 14}});

    // The circle's centre comes to (40, 40), so the moat is 25 to 27 from there; (40, 66) is at 26
    // and (16, 40) at 24.
    panel.setStepAndRepeat(boards(circle(25, 25, 25), 1, 1, 15, 0));
    command.setSelected(true);
    expect(Qt::blue, {{14, 40}, {40, 66}}, {{40, 40}, {16, 40}});
}

TEST_F(PanelPainting, CutsCrossThePanelAlongTheBoardsOrBetweenThem)
{
    auto& cuts = place(panel, vCuts(2, false, CutOption::VerticalCuts));
    // The cuts touch the boards as a moat does but run on to the panel's edges, hence the places
    // at y = 3 and 137.
    expect(Qt::red, {{14, 3}, {96, 70}, {104, 137}, {186, 70}}, {{100, 70}, {50, 14}, {14, -1}});

    // Now the cuts lie midway: 7.5 between 0 and 15, 100 between 95 and 105, 192.5 between 185 and
    // 200. Each reaches 1 mm to either side, so 98 and 11 are clear.
    cuts.setParameters(2, 1, 1, true, CutOption::GridCuts);
    expect(Qt::red, {{7.5, 40}, {100, 40}, {192.5, 40}, {50, 7.5}, {50, 70}}, {{11, 40}, {98, 40}, {55, 40}});
}

TEST_F(PanelPainting, BreakTabsSitOnTheMoatAndNeedOne)
{
    // At a third and two thirds of each side of the 82 x 52 mm centre line.
    const Places tabs = {{41.3, 14}, {68.7, 14}, {14, 31.3}, {186, 108.7}};
    place(panel, breakTabs());
    expect({}, {}, tabs);

    Command& command = place(panel, moat(2));
    // An invisible moat is not drawn, as (55, 14) shows, but still carries its tabs. A hidden one,
    // below, takes them away.
    command.setVisible(false);
    expect(Qt::black, tabs, {{55, 14}});
    command.setHidden(true);
    expect({}, {}, tabs);
}

TEST_F(PanelPainting, SelectedCommandsCoverOthersButFillsStayBelowMoats)
{
    place(panel, moat(4));
    Command& cuts = place(panel, vCuts(4, false));
    Command& solid = place(panel, fill(FillType::SolidFill));
    const auto isRed = [&] {
        // Here the moat, from 11 to 15, overlaps the fill, which ends at 12.5. Selecting the fill
        // does not lift it over the moat; selecting the cuts does, and blue wins.
        const QColor colour = colourAt(picture(panel), {11.5, 40});
        return colour.red() > colour.blue() && colour.red() > 170;
    };
    solid.setSelected(true);
    EXPECT_TRUE(isRed());
    cuts.setSelected(true);
    EXPECT_FALSE(isRed());
}

TEST_F(PanelPainting, NoFillEntersTheMarginsOfTheOutlineOrOfABoard)
{
    panel.setProfile(profile(roundedRectangle(200, 140, 20)));
    panel.setStepAndRepeat(boards(roundedRectangle(80, 50, 10), 2, 2, 15, 10));
    for (const FillType type : {FillType::SolidFill, FillType::RasterFill, FillType::PositiveDots,
                                FillType::PositiveHatch, FillType::UserDefined}) {
        SCOPED_TRACE(int(type));
        auto& command = place(panel, fill(type, 1));
        command.setUserSymbol(0.2f, 0.2f, {"donut_r1500x500", true});
        // With these directives symbols are cut at the margins, so the cut pieces have to keep out
        // as well.
        command.setSymbolDirectives(true, true, false, FillOrigin::Datum);

        EXPECT_GT(coverage(fillColour, {30, 6, 140, 6}), 0.25);
        EXPECT_GT(coverage(fillColour, {96, 66, 8, 8}), 0.25) << "between the arcs of four boards";
        // The areas lie just within margins of 5 mm along the outline and 2.5 mm around boards. At
        // the outline's corner the fill ends 15 from (20, 20), and (9, 9) is 15.6 away. Around the
        // arc about (115, 85) it starts at 12.5, and (106.5, 76.5) is 12.0 away.
        for (const QRectF& clear : {QRectF(30, 0, 140, 4.7), QRectF(30, 12.8, 50, 54), QRectF(5, 5, 4, 4),
                                    QRectF(106.5, 76.5, 2, 2), QRectF(182.8, 85, 4.4, 30)})
            EXPECT_EQ(coverage(fillColour, clear), 0) << clear.x() << ", " << clear.y();
        // Without this the next type would be measured together with this one.
        command.setVisible(false);
    }
}

TEST_F(PanelPainting, ADotThatReachesAMarginIsLeftOutUnlessPrimitivesAreCut)
{
    // Dots of 2 mm at (1, 3) and (3, 1) in a grid of 4 mm. The margins end at y = 5 and start at y = 12.5.
    auto& dots = place(panel, fill(FillType::PositiveDots));
    // (41, 7) is 40 + 1 and 4 + 3, the centre of a dot. The dot at (43, 5) spans 4 to 6 and
    // crosses the margin's end, so it is missing as a whole, even at 5.6.
    expect(fillColour, {{41, 7}, {43, 9}, {41, 11}}, {{41, 9}, {43, 5.6}, {43, 3}});

    dots.setSymbolDirectives(true, true, false, FillOrigin::Datum);
    expect(fillColour, {{43, 5.6}}, {{43, 4.4}});
}

TEST_F(PanelPainting, ANegativeFillShowsWhiteTilesOnItsColourOrRestoresThePanel)
{
    auto& command = place(panel, fill(FillType::PositiveDots));
    command.setFillType(FillType::PositiveDots, FillPolarity::NegativeFill, false);
    expect(fillColour, {{41, 9}}, {{41, 3}});
    // This is the centre of a dot. The fill colour has no blue, so a high value tells the white
    // tile from it.
    EXPECT_GT(colourAt(picture(panel), {41, 7}).blue(), 180);

    command.setFillType(FillType::SolidFill, FillPolarity::NegativeFill, false);
    const QColor restored = colourAt(picture(panel), {41, 9});
    // Little red and much green is neither the fill's 128, 128, 0 nor white, so the panel's own
    // colour shows again.
    EXPECT_LT(restored.red(), 30);
    EXPECT_GT(restored.green(), 200);
}

TEST_F(PanelPainting, APatternTooFineForTilesShowsAsPointsOfItsColour)
{
    // The panel is 800 x 560 pixels, so 600 points each way reach every row but only three of four
    // columns, which gives the share of 0.75.
    auto& dots = place(panel, fill(FillType::PositiveDots, 0.05f));
    // One point in each 1/600 of the panel's width and height: 0.75 to a pixel across, 1.07 up.
    EXPECT_NEAR(coverage(fillColour, {30, 6, 140, 6}), 0.75, 0.03);
    EXPECT_EQ(coverage(fillColour, {30, 20, 50, 40}), 0);

    dots.setDotParameters(0.001f, 0.001f, false);
    EXPECT_EQ(picture(panel), barePicture());
}

TEST_F(PanelPainting, AFillWithoutAPositiveStepOrWithoutRoomDrawsNothing)
{
    const QRectF border(30, 6, 140, 6);
    auto& command = place(panel, fill(FillType::PositiveDots));
    // Added to the dot size of 2, these offsets give 0 and -3.
    for (const float offset : {-2.0f, -5.0f}) {
        command.setDotParameters(2, offset, false);
        EXPECT_EQ(coverage(fillColour, border), 0);
    }
    command.setFillType(FillType::UserDefined, FillPolarity::PositiveFill, false);
    command.setUserSymbol(-1, -1, {"s1000", true});
    EXPECT_EQ(coverage(fillColour, border), 0);

    command.setFillType(FillType::SolidFill, FillPolarity::PositiveFill, false);
    command.setSpacings(0, 0, 80, 0, 0);
    EXPECT_EQ(picture(panel), barePicture());

    // A hundredth of this panel's height is no unit at all.
    command.setFillType(FillType::RasterFill, FillPolarity::PositiveFill, false);
    // The height is 99 model units, not millimetres, and 99 / 100 is 0 in whole numbers.
    panel.setProfile(profile(Polygon::fromBox({0, 0, 200 * mm, 99})));
    panel.setStepAndRepeat(SimpleSnRCommand());
    EXPECT_EQ(picture(panel), barePicture());
}

TEST_F(PanelPainting, WithoutBoardsAFillKeepsNoMarginAndNothingElseIsDrawn)
{
    // No columns, so there is no board for moats, cuts or tabs to follow.
    panel.setStepAndRepeat(boards(rectangle(0, 0, 80, 50), 0, 2, 15, 10));
    place(panel, moat(2));
    place(panel, vCuts(2, true));
    place(panel, breakTabs());
    EXPECT_EQ(picture(panel), barePicture());

    place(panel, fill(FillType::SolidFill));
    expect(fillColour, {{1, 1}, {50, 40}}, {{-1, 1}});
}

TEST_F(PanelPainting, APadLiesOnEachOfThe27ReferencePointsWhereverTheOutlineIs)
{
    const QRectF boxes[] = {{0, 0, 200, 140}, {15, 15, 80, 50}, {15, 15, 170, 110}};
    for (const QPointF corner : {QPointF(0, 0), QPointF(-30, 45)}) {
        // The boards are not set again, yet the boxes move too: board positions count from the
        // outline's corner.
        panel.setProfile(profile(rectangle(corner.x(), corner.y(), 200, 140)));
        centre = corner + QPointF(100, 70);
        for (int index = 0; index < 27; ++index) {
            SCOPED_TRACE(index);
            const auto element = RefElement(index / 9);
            const auto point = RefPoint(index % 9);
            const QRectF box = boxes[index / 9].translated(corner);
            // Points run row by row from the top left, but with y up topLeft() is the lowest
            // corner, so row 0 adds the full height. Index 12 is point 3 of the first board: left
            // column, middle row, (15, 40), with the pad at (18, 38).
            const QPointF reference =
                box.topLeft() + QPointF(box.width() * (index % 3), box.height() * (2 - index % 9 / 3)) / 2;
            const QPointF origin = reference + QPointF(3, -2);

            Command& command = place(panel, pad("s1500", 3, -2, element, point));
            EXPECT_EQ(panel.hotspotPosition(element, point), reference * mm);
            EXPECT_EQ(GShape::findByCommand(&command, &scene).value(0)->scenePos(), origin * mm);
            // Such a pad repeats with the boards, whose pitch is 80 + 10 by 50 + 10.
            if (element == RefElement::ReferToSnR)
                expect(Qt::red, {origin, origin + QPointF(90, 60)}, {origin + QPointF(1.5, 0)});
            else
                expect(Qt::magenta, {origin}, {origin + QPointF(1.5, 0)});
            command.setVisible(false);
        }
    }
}

TEST_F(PanelPainting, WhatIsKeptBetweenFramesNeverShowsAStalePicture)
{
    auto& dots = place(panel, fill(FillType::PositiveDots));
    auto& border = place(panel, moat(2));
    place(panel, breakTabs());
    // Cloned before any change, so that copyFrom() in the list really brings back other values.
    const std::unique_ptr<Command> oldDots = dots.clone();

    // Nothing here tells the panel of a changed command.
    const std::function<void()> changes[] = {
        [&] { dots.setDotParameters(2, 2, true); },
        [&] { dots.setSpacings(1, 1, 8, 2.5, 100); },
        [&] { dots.setSpacings(1, 1, 8, 1, 100); },
        [&] { dots.copyFrom(oldDots.get()); },
        [&] { dots.setSelected(true); },
        [&] { border.setParameters(3, CapEnding::Round, false); },
        [&] { panel.setStepAndRepeat(boards(roundedRectangle(80, 50, 10), 2, 2, 15, 10)); },
        [&] { panel.setProfile(profile(roundedRectangle(200, 140, 20))); },
        [&] { zoom *= 1.25; },
        [&] { centre.rx() += 10; },
        [&] { size *= 0.9; },
    };
    // The changes add up, and each must alter the picture, or a stale one could not be told from a
    // right one.
    QImage last = picture(panel);
    for (int index = 0; const auto& change : changes) {
        change();
        // A new item with cloned commands has nothing kept from earlier frames, so its picture is
        // the reference.
        PanelGShape fresh;
        const std::unique_ptr<TilvaneTemplate> model = panel.createTemplate();
        for (const auto& command : model->commands())
            fresh.addCommand(command->clone());

        const QImage shown = picture(panel);
        EXPECT_TRUE(shown != last && shown == picture(fresh)) << index;
        last = shown;
        ++index;
    }
}

TEST_F(PanelPainting, EdgesStayExactAtTheDeepestZoom)
{
    place(panel, fill(FillType::SolidFill));
    place(panel, moat(2));
    place(panel, vCuts(2, true));
    // Five pixels to a model unit; the places checked are one unit, or 5 pixels, to either side of
    // an edge.
    zoom = 5.0 * mm;
    const QPointF unit(1.0 / mm, 0);

    centre = {187, 100};
    expect(Qt::red, {centre - unit}, {centre + unit});
    // The cut is centred on 192.5 and starts 1 mm before it. The fill lies under it, so the bare
    // panel is no measure here and only the red channel is checked.
    centre = {191.5, 100};
    expect(fillColour, {centre - unit});
    EXPECT_GT(colourAt(picture(panel), centre + unit).red(), 200);
    // The fill starts 2.5 mm from the board at 185, which leaves a bare strip between it and the
    // moat's edge at 187.
    centre = {187.5, 100};
    expect(fillColour, {centre + unit}, {centre - unit});
}
