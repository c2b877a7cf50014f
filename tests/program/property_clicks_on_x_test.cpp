#include "program/designer_program.h"
#include "support/designer.h"
#include "support/test_host.h"
#include "window/layer_filter/layer_filter_dialog.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Testing;

namespace {

/// The moat's rows in the property editor.
enum class MoatRow { Title, LayerFilter, Attributes, LineWidth, AllowOverlap, LineEnding };

constexpr int nameColumnWidth = 150;
/// Below the title, the filter, the attributes and the reference group come the location's X, Y and Rotation.
constexpr int featureRotationRow = 9;

/// Where the property editor's rows are on the screen.
struct PropertyRows
{
    int valueLeft = 0;
    int firstTop = 0;
    int height = 0;

    /// The point in the row's value cell that far from its left.
    QPoint value(MoatRow row, int fromLeft) const
    {
        return {valueLeft + fromLeft, middle(static_cast<int>(row))};
    }
    /// A point in the row's name cell, right of the indentation of nested rows.
    QPoint name(int row) const { return {valueLeft - nameColumnWidth / 3, middle(row)}; }

    int middle(int row) const { return firstTop + row * height + height / 2; }
};

/// Finds the rows from those of the alternate colour that showing properties paints over the empty tree,
/// along a line down its right edge, where no text reaches.
std::optional<PropertyRows> findPropertyRows(const QImage& before, const QImage& after, const QLine& edge)
{
    QList<std::pair<int, int>> bands; // first and last line
    for (int y = edge.y1(); y <= edge.y2(); ++y) {
        if (after.pixel(edge.x1(), y) == before.pixel(edge.x1(), y))
            continue;
        if (!bands.isEmpty() && bands.last().second == y - 1)
            bands.last().second = y;
        else
            bands.append({y, y});
    }
    if (bands.size() < 3)
        return std::nullopt;
    const int height = (bands[1].first - bands[0].first) / 2;
    if (height < 8 || bands[2].first - bands[1].first != 2 * height
        || std::abs(bands[0].second - bands[0].first + 1 - height) > 1)
        return std::nullopt;

    // On its top line the second row is of one colour from the tree's left edge on.
    const int top = bands[0].first;
    int left = edge.x1();
    while (left > 0 && after.pixel(left - 1, top) == after.pixel(edge.x1(), top))
        --left;
    return PropertyRows{left + nameColumnWidth, top - height, height};
}

/// The picture of the colour dot of the sample's moat in the entity inspector, and of the dialog's Select
/// All.
struct Pictures
{
    QImage moatDot;
    QImage selectAll;
};

Pictures picturesOf(const TestHost& host)
{
    Designer designer;
    designer.window.loadModel(host.path(TestHost::sampleModel));
    const Tilvane::EntityTWI* moat = designer.rows().value(designer.rowNames().indexOf("Moat"));
    const LayerFilterDialog dialog;
    const auto* selectAll = dialog.findChild<QToolButton*>("toolButton_SelectAllOptions");
    return {moat ? moat->data(Tilvane::EntityTWI::ColourColumn, Qt::DecorationRole).value<QPixmap>().toImage()
                 : QImage(),
            selectAll->icon().pixmap(selectAll->iconSize()).toImage()};
}

/// The real program on the sample model, with the moat chosen in the entity inspector.
class PropertyClicksOnX : public testing::Test
{
protected:
    void SetUp() override
    {
        host.addSamples();
        pictures = picturesOf(host);
        ASSERT_FALSE(pictures.moatDot.isNull());
        program = std::make_unique<DesignerProgram>(
            display, QStringList{"--root", host.root(), "-c",
                                 "qz_window_open,path=" + host.path(TestHost::sampleModel)});
        ASSERT_TRUE(program->waitUntil([&] {
            mMoat = findPicture(display.screen(), {640, 0, 640, 1024}, pictures.moatDot);
            return !mMoat.isNull();
        })) << program->end().toStdString();
        ASSERT_TRUE(program->focusWindow("^Orvanel"));

        // The score lines, two rows below the moat, have a dot of the same colour.
        const QRect below(mMoat.x() - 10, mMoat.y() + 4, 20, 60);
        mScoreLines = findPicture(display.screen(), below, pictures.moatDot);
        ASSERT_FALSE(mScoreLines.isNull());

        const int edge = display.windowGeometry("^Orvanel").right() - 3;
        const QImage before = display.screen();
        click(mMoat + inspectorName);
        std::optional<PropertyRows> found;
        ASSERT_TRUE(program->waitUntil([&] {
            const std::optional<PropertyRows> last =
                std::exchange(found, findPropertyRows(before, display.screen(),
                                                      {edge, mMoat.y() + 10, edge, before.height() - 1}));
            // The screen may be read while it is half painted.
            return found && last && found->firstTop == last->firstTop && found->valueLeft == last->valueLeft;
        }));
        rows = found.value_or(PropertyRows());
    }

    void click(const QPoint& pos, int count = 1) const
    {
        display.moveMouse(pos);
        display.xdotool({"click", "--repeat", QString::number(count), "--delay", "100", "1"});
    }

    void doubleClick(const QPoint& pos) const { click(pos, 2); }

    /// Chooses the command on that row of the inspector, counted from the moat's, and waits until its
    /// properties are shown.
    void choose(int rowsBelowMoat)
    {
        const QImage before = display.screen().copy(titleValue());
        click(inspectorRow(rowsBelowMoat) + inspectorName);
        ASSERT_TRUE(program->waitUntil([&] { return display.screen().copy(titleValue()) != before; }));
    }

    void chooseScoreLines() { choose(2); }

    QRect titleValue() const
    {
        return {rows.value(MoatRow::Title, 0) - QPoint(0, rows.height / 2), QSize(80, rows.height)};
    }

    /// The centre of the colour dot of that row of the inspector.
    QPoint inspectorRow(int rowsBelowMoat) const
    {
        // The score lines are two rows below the moat.
        return mMoat + QPoint(0, rowsBelowMoat * (mScoreLines.y() - mMoat.y()) / 2);
    }

    /// Presses OK in the layer-filter dialog, which has the keyboard.
    void acceptLayerFilter()
    {
        ASSERT_TRUE(program->focusWindow("^Layer Filter"));
        display.xdotool({"key", "Return"});
        ASSERT_TRUE(program->waitUntil([&] {
            return display.xdotool({"search", "--onlyvisible", "--name", "^Layer Filter$"}).isEmpty();
        }));
        ASSERT_TRUE(program->focusWindow("^Orvanel"));
    }

    void save(const QString& name)
    {
        display.xdotool({"key", "ctrl+s"});
        ASSERT_TRUE(program->saveAs(name));
        EXPECT_EQ(program->end(), "");
    }

    /// The trace of a run of the model on the sample job.
    QStringList run(const QString& model)
    {
        const ProgramResult batch = host.runModel(model);
        EXPECT_EQ(batch.exitCode, 0) << batch.log.toStdString();
        return batch.output;
    }

    /// The names in the inspector are left of its two columns of icons.
    static constexpr QPoint inspectorName{-120, 0};

    TestHost host;
    const XDisplay display;
    std::unique_ptr<DesignerProgram> program;
    PropertyRows rows;
    Pictures pictures;

private:
    QPoint mMoat;
    QPoint mScoreLines;
};

} // namespace

TEST_F(PropertyClicksOnX, ADoubleClickOnAValueOpensItsEditorAndChangesNothingInIt)
{
    // Each row is not current when it is double-clicked. Over the filter's value the dialog has Select All,
    // and over the start of a Yes/No its Yes.
    doubleClick(rows.value(MoatRow::LayerFilter, 86));
    acceptLayerFilter();

    doubleClick(rows.value(MoatRow::AllowOverlap, 15));
    display.xdotool({"key", "Return"});

    // A second click would select only the digits after the point.
    doubleClick(rows.value(MoatRow::LineWidth, 30));
    display.xdotool({"type", "0.3"});
    display.xdotool({"key", "Return"});

    chooseScoreLines();
    doubleClick(rows.value(MoatRow::Title, 15));
    display.xdotool({"type", "Outer cuts"});
    display.xdotool({"key", "Return"});
    save("clicked");

    QStringList expected = savedTitles(host, "two_by_two");
    expected.replace(expected.indexOf("Score lines"), "Outer cuts");
    EXPECT_EQ(savedTitles(host, "clicked"), expected);

    // The model is saved in the display units, inch.
    const QStringList clicked = run("clicked");
    EXPECT_TRUE(clicked.contains("qzt_create_moat,line_width=0.3,line_cap=round,allow_overlap=no"));
    const QRegularExpression filters("^affected_filter,");
    EXPECT_EQ(clicked.filter(filters), run("two_by_two").filter(filters));
}

TEST_F(PropertyClicksOnX, AClickAfterTheDoubleClickIntervalActsInTheEditorThatAClickOpened)
{
    click(rows.value(MoatRow::LayerFilter, 86));
    ASSERT_TRUE(program->focusWindow("^Layer Filter"));
    QTest::qWait(1000);
    QPoint selectAll;
    ASSERT_TRUE(program->waitUntil([&] {
        selectAll = findPicture(display.screen(), {640, 0, 640, 1024}, pictures.selectAll);
        return !selectAll.isNull();
    }));
    click(selectAll);
    acceptLayerFilter();
    save("every_type");

    // The moat now reaches every layer of the job.
    run("every_type");
    QStringList layers;
    for (const QJsonValue layer : host.job().value("layers").toArray())
        layers.append(layer["name"].toString());
    QStringList moatLayers;
    for (const QJsonValue entry : host.step().value("entries").toArray()) {
        if (entry["line"].toString().startsWith("qzt_create_moat,"))
            moatLayers = entry["layers"].toVariant().toStringList();
    }
    EXPECT_EQ(moatLayers, layers);
}

TEST_F(PropertyClicksOnX, AClickOnAFeaturesPropertyNameOnlyMakesItsRowCurrent)
{
    const struct
    {
        const char* title;
        int rowsBelowMoat;
    } features[] = {{"Tooling hole, bottom left", 3}, {"Panel name", 13}, {"Part number", 14}};

    for (const auto& feature : features) {
        SCOPED_TRACE(feature.title);
        choose(feature.rowsBelowMoat);
        // Left of the name, inside the frame of the current row, a chosen row has the colour of a selection.
        const QPoint chosen = inspectorRow(feature.rowsBelowMoat) + QPoint(-230, 0);
        const QPoint notChosen = inspectorRow(feature.rowsBelowMoat + 1) + QPoint(-230, 0);
        const QRect rotationName(rows.name(featureRotationRow) - QPoint(20, 4), QSize(40, 8));
        const QImage before = display.screen();
        ASSERT_NE(before.pixel(chosen), before.pixel(notChosen));

        click(rows.name(featureRotationRow));
        ASSERT_TRUE(program->waitUntil(
            [&] { return display.screen().copy(rotationName) != before.copy(rotationName); }));
        // Anything that the click set off has happened by then.
        QTest::qWait(500);
        const QImage after = display.screen();
        EXPECT_TRUE(after.copy(titleValue()) == before.copy(titleValue())) << "the properties are gone";
        EXPECT_EQ(after.pixel(chosen), before.pixel(chosen)) << "the command is no longer chosen";
    }
}
