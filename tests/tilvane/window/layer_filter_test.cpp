/*
 * Clicks through the layer filter widget and the dialog around it, and checks the filter text that
 * comes out. fieldsOf() parses that text into five bit sets, so the tests compare its meaning and
 * not its spelling. The widget sends its filter with layerFilterChanged on each click, while the
 * dialog takes a text through setFilter() and gives the result back through getFilter(). Much
 * turns on the side "none", which the dialog carries over from its text.
 */
#include "support/printers.h"
#include "window/layer_filter/layer_filter.h"
#include "window/layer_filter/layer_filter_dialog.h"
#include "window/layer_filter/layer_filter_text.h"

#include <quemora/dml_layer_filter.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

/// Layer types, side, parity, polarity and drill types, cut to the bits that have a meaning.
using Fields = std::array<int, 5>;

Fields fieldsOf(const QString& text)
{
    dml_lst_filter filter;
    EXPECT_EQ(Tilvane::parseLayerFilter(text, filter), 0);
    return {filter.types & 255, filter.side & 15, filter.parity & 3, filter.polarity & 3, filter.drill & 7};
}

void click(const QWidget& form, const char* button)
{
    form.findChild<QAbstractButton*>(button)->click();
}

} // namespace

TEST(LayerFilterWidget, EachClickSendsTheFilterOfTheButtons)
{
    // A new widget has everything on, {255, 7, 3, 3, 7}. Switching options off takes out their
    // bits: silk screen 255 - 16 = 239, inner side 7 - 4 = 3, blind via 7 - 2 = 5. With both
    // parities off the filter means both again, with all sides off it gives 8, and the two
    // polarity clicks still leave one on. Clearing all options empties the types and restores the
    // sides, but keeps the parity.
    const struct
    {
        std::vector<const char*> clicks;
        Fields fields;
    } cases[] = {
        {{"toolButton_SelectAllOptions"}, {255, 7, 3, 3, 7}},
        {{"checkBox_LayerType_SilkScreen", "innerToolButton", "checkBox_BlindVia"}, {239, 3, 3, 3, 5}},
        {{"oddToolButton"}, {255, 7, 2, 3, 7}},
        {{"oddToolButton", "evenToolButton"}, {255, 7, 3, 3, 7}},
        {{"topToolButton", "innerToolButton", "bottomToolButton"}, {255, 8, 3, 3, 7}},
        {{"positiveToolButton", "negativeToolButton"}, {255, 7, 3, 2, 7}},
        {{"deselectAllToolButton", "checkBox_LayerType_SolderMask"}, {8, 7, 3, 3, 7}},
        {{"topToolButton", "evenToolButton", "toolButton_ClearAllOptions"}, {0, 7, 1, 3, 7}},
    };
    for (const auto& [clicks, fields] : cases) {
        LayerFilter widget;
        const QSignalSpy changes(&widget, &LayerFilter::layerFilterChanged);
        for (const char* button : clicks)
            click(widget, button);

        ASSERT_EQ(changes.size(), int(clicks.size()));
        const QString text = changes.last().first().toString();
        EXPECT_TRUE(text.startsWith('(') && text.endsWith(')'));
        EXPECT_EQ(fieldsOf(text), fields) << clicks.front();
    }
}

TEST(LayerFilterWidget, APresetKeepsTheParityAndLastsUntilAButtonIsClicked)
{
    LayerFilter widget;
    auto& presets = *widget.findChild<QComboBox*>();
    click(widget, "evenToolButton");
    // The spy starts after the first click, so the two signals counted below are the preset and
    // the drill click.
    const QSignalSpy changes(&widget, &LayerFilter::layerFilterChanged);

    presets.setCurrentText("Top Copper");
    EXPECT_EQ(fieldsOf(changes.last().first().toString()), (Fields{7, 1, 1, 3, 7}));
    // Types 7 lack the drill bit 64, so the choice of drill types is locked.
    EXPECT_FALSE(widget.findChild<QWidget*>("groupBox_DrillTypes")->isEnabled());

    click(widget, "checkBox_LayerType_Drill");
    EXPECT_EQ(presets.currentText(), "Manual Selection");
    EXPECT_TRUE(widget.findChild<QWidget*>("groupBox_DrillTypes")->isEnabled());

    for (int row = 1; row < presets.count(); ++row)
        presets.setCurrentIndex(row);
    EXPECT_EQ(changes.size(), 2 + 13) << "the host knows every preset";
}

TEST(LayerFilterWidget, TheDialogGivesBackTheFilterThatItCouldRead)
{
    LayerFilterDialog dialog;
    const QSignalSpy changes(dialog.findChild<LayerFilter*>(), &LayerFilter::layerFilterChanged);
    EXPECT_EQ(dialog.setFilter("(type=drill|rout&side=none&polarity=negative&drill=buried)"), 0);
    // The text that cannot be read is refused and leaves the filter before it in place, as the
    // fields below show.
    EXPECT_NE(dialog.setFilter("(type=copper)"), 0);
    EXPECT_EQ(dialog.acceptState(), LayerFilterDialog::AcceptState::Open);
    click(dialog, "pushButton_OK");

    QString text;
    EXPECT_EQ(dialog.getFilter(text), 0);
    // Drill 64 and rout 128 make 192; the parity, absent from the text, counts as both.
    EXPECT_EQ(fieldsOf(text), (Fields{192, 8, 3, 2, 4}));
    EXPECT_EQ(dialog.acceptState(), LayerFilterDialog::AcceptState::Accepted);
    EXPECT_TRUE(changes.isEmpty());
}

TEST(LayerFilterWidget, TheDialogKeepsTheSideNoneOfTheFilterThatItShows)
{
    const QString rout = "(type=rout&context=board&side=top|bottom|inner|none)";
    // Side bit 8 is "none". The first case keeps it beside the three others, 7 + 8 = 15, when a
    // type is added, and it remains alone once those are clicked off. A text that names only other
    // sides does not gain it: top 1 plus bottom 2 is 3.
    const struct
    {
        QString shown;
        std::vector<const char*> clicks;
        Fields fields;
    } cases[] = {
        {rout, {"checkBox_LayerType_Signal"}, {129, 15, 3, 3, 7}},
        // A text without a side includes "none".
        {"(type=drill&drill=through)", {"checkBox_BlindVia"}, {64, 15, 3, 3, 3}},
        {"(type=rout&side=none)", {"checkBox_LayerType_Drill"}, {192, 8, 3, 3, 7}},
        {rout, {"topToolButton", "innerToolButton", "bottomToolButton"}, {128, 8, 3, 3, 7}},
        {"(type=signal&side=top)", {"bottomToolButton"}, {1, 3, 3, 3, 7}},
    };
    for (const auto& [shown, clicks, fields] : cases) {
        LayerFilterDialog dialog;
        ASSERT_EQ(dialog.setFilter(shown), 0);
        for (const char* button : clicks)
            click(dialog, button);
        QString text;
        EXPECT_EQ(dialog.getFilter(text), 0);
        EXPECT_EQ(fieldsOf(text), fields) << qPrintable(shown) << " " << clicks.front();
    }

    // A preset is the host's filter as a whole.
    LayerFilterDialog dialog;
    dialog.setFilter(rout);
    dialog.findChild<QComboBox*>()->setCurrentText("Top Copper");
    QString text;
    dialog.getFilter(text);
    EXPECT_EQ(fieldsOf(text), (Fields{7, 1, 3, 3, 7}));

    // The Layers dock hands out no side "none".
    LayerFilter dock;
    const QSignalSpy changes(&dock, &LayerFilter::layerFilterChanged);
    // A missing type counts as all, so clicking rout off leaves 255 - 128 = 127, while the sides
    // go from 15 to 7.
    dock.setFilterText("side=top|bottom|inner|none");
    click(dock, "checkBox_LayerType_Rout");
    EXPECT_EQ(fieldsOf(changes.last().first().toString()), (Fields{127, 7, 3, 3, 7}));
}
