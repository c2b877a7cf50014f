/*
 * Edits properties through the cells of the property editor and checks the value stored, the text
 * shown and the steps of undo. Some tests use the rows of real commands; others show a small
 * provider with three properties that records what the editor asks of it and tells it. Much of the
 * rest is about edits that end in unusual ways: by loss of focus, by a change of units, by undo or
 * by a list that is replaced meanwhile.
 */
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_properties/qz_property_builder.h"
#include "support/designer.h"
#include "support/printers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

using namespace Tilvane;
using namespace Testing;

namespace {

/// Properties of no command, whose callback the test supplies.
struct Counter : PropertiesProvider_Interface
{
    // The rows are bound to the fields below, so an accepted edit has changed the field without
    // any help from the callback. Limits and values are given in inches, whatever units the editor
    // shows.
    void getProperties(QList<BaseProperty*>& list) override
    {
        PropertyListBuilder add(list, {nullptr, "counter", this}, UnitsEnum::Inch);
        add.integer("count", "Count", count, -5, 20);
        add.length("gap", "Gap", gap, 0_inch, 2_inch);
        add.text("note", "Note", note).description("Any text").readOnly();
    }
    // Notes the value before judging it, so that a test can see in which units the editor asks. 13
    // is refused for any property, as the name is ignored.
    bool isValidProperyValue(const QString& /*name*/, const QVariant& value) const override
    {
        validated = value;
        return value != 13;
    }
    // Records the new value first and the old one second, and runs the hook last, so that the hook
    // may replace the whole list.
    void postCB(const QString& /*name*/, const QVariant& newValue, const QVariant& oldValue) override
    {
        changes.append({newValue, oldValue});
        afterChange();
    }
    // A count of 0 disables the gap, which lets one property's edit hide the row of another.
    bool isPropertyEnabled(const QString& name) const override { return name != "gap" || count != 0; }

    int count = 3;
    float gap = 0.5;
    QString note;
    mutable QVariant validated;
    QList<QVariantList> changes;
    // Does nothing by default, so that the callback can call it without a check.
    std::function<void()> afterChange = [] {};
};

// The provider is a base before the window, so it outlives the editor whose rows point to it.
class PropertyEditing : public testing::Test, protected Counter, protected Designer
{
protected:
    // Makes new property objects on each call and hands them to the editor, which drops the rows
    // it had.
    void showCounter()
    {
        QList<BaseProperty*> list;
        getProperties(list);
        properties.setProperties(list);
    }
};

} // namespace

TEST_F(PropertyEditing, EachPlainTypeIsEditedAsOneStepOfUndo)
{
    add("Add Text Feature");
    const QByteArray before = modelText();

    enter("X", "1.25");
    enter("title", "Lot, 7");
    enter("text", "Rev B");
    choose("Polarity", "Negative");
    // The first radio button stands for Yes. The click goes near its left end, since the middle of
    // a wide button may lie beside the part that reacts.
    QTest::mouseClick(openEditor("Mirrored")->findChild<QRadioButton*>(), Qt::LeftButton, {}, {5, 8});
    click(inspector.topLevelItem(0));

    const auto& text = static_cast<AddFeatureCommand&>(*rows().first()->command());
    EXPECT_EQ(text.values().x, 1.25f);
    EXPECT_EQ(text.values().polarity, Polarity::Negative);
    EXPECT_TRUE(text.values().mirrored);
    EXPECT_TRUE(modelText().contains("\"Rev B\""));
    EXPECT_EQ(rowNames(), QStringList{"Lot, 7"});

    // One step for adding the feature and one for each of the five edits. Undoing five leads back
    // to the text that was taken after the add.
    ASSERT_EQ(undoCount(), 6);
    for (int edit = 0; edit < 5; ++edit)
        undo();
    EXPECT_EQ(modelText(), before);
    EXPECT_EQ(shownValue("Mirrored"), "No");
}

TEST_F(PropertyEditing, ABadOrUnchangedNumberIsNotCommittedHoweverTheFieldIsLeft)
{
    // With a German locale "2,5" would be a valid number, so it shows that the field does not
    // follow the locale. The default is global to the process and must be put back, even when an
    // assertion leaves the test early.
    QLocale::setDefault(QLocale::German);
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    const auto* pad = static_cast<AddFeatureCommand*>(add("Add Round Global Fiducial"));
    enter("X", "1.5");

    for (const char* text : {"", "-", "2,5", "1e", "100.1", "1.50"}) {
        // Each text is tried with the field left in several ways: by finishing the entry, by going
        // to another row and by giving the focus to the canvas.
        enter("X", text);
        click(propertyRow("Y"));
        ASSERT_TRUE(openEditor("X"));
        typeOver(text);
        canvas.setFocus();
        EXPECT_EQ(pad->values().x, 1.5f) << text;
    }
    // The add and the 1.5; "1.50" is the same number and makes no step.
    EXPECT_EQ(undoCount(), 2);
}

TEST_F(PropertyEditing, TheOwnerValidatesInItsUnitsAndHearsOfEachChange)
{
    showCounter();
    switchUnits();
    EXPECT_EQ(shownValue("gap"), "12.7 mm");

    // Typed in mm: the owner is asked about 1.0 inch and the field stores that, but the callback
    // reports the values as shown, 25.4 after 12.7.
    enter("gap", "25.4");
    EXPECT_EQ(validated, QVariant(1.0f));
    EXPECT_EQ(gap, 1.0f);
    // Refused by the owner, so the recorded change to -4 has 3 as its old value.
    enter("count", "13");
    enter("count", "-4");

    EXPECT_EQ(count, -4);
    EXPECT_EQ(changes, (QList<QVariantList>{{25.4f, 12.7f}, {-4, 3}}));
}

TEST_F(PropertyEditing, RowsShowWhatCanBeEditedAndHow)
{
    showCounter();
    switchUnits();
    // The upper limit of 2 inches is told in the current units, 50.8 mm.
    EXPECT_EQ(propertyRow("gap")->toolTip(0),
              "name        : Gap\ndescription : \ntype        : float\nrange       : [0..50.8]");
    EXPECT_TRUE(propertyRow("count")->toolTip(0).endsWith("integer\nrange       : [-5..20]"));
    EXPECT_FALSE(openEditor("note"));
    EXPECT_FALSE(propertyRow("note")->icon(0).isNull());

    enter("count", "0");
    EXPECT_TRUE(propertyRow("gap")->isHidden());
    enter("count", "1");
    EXPECT_FALSE(propertyRow("gap")->isHidden());
}

TEST_F(PropertyEditing, LayerFiltersAndAttributesAreShownAsLists)
{
    add("Add Moat");
    EXPECT_EQ(shownValue("Layer filter"), "type=rout and context=board and side=top|bottom|inner|none");
    EXPECT_EQ(propertyRow("Layer filter")->toolTip(1),
              "type=rout\ncontext=board\nside=top|bottom|inner|none");

    add("Add Round Tooling Hole");
    // Two separators mean three attributes, and the tool tip has each on its own line.
    EXPECT_EQ(shownValue("Attributes").count("; "), 2);
    EXPECT_EQ(propertyRow("Attributes")->toolTip(1).count('\n'), 2);
}

TEST_F(PropertyEditing, AnOptionBoxWithASubsetShowsAndStoresByText)
{
    add("Add Break-Tab type: Simple");
    choose("Side", "LeftSide");
    choose("StartPoint", "CenterOut");

    // The box offers just the entries that suit the side, so an index in it need not be the index
    // in the full set. The text has to decide what is shown and stored.
    const auto* box = qobject_cast<QComboBox*>(openEditor("StartPoint"));
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), "CenterOut");

    choose("StartPoint", "TopDown");
    EXPECT_EQ(shownValue("StartPoint"), "TopDown");
}

TEST_F(PropertyEditing, SwitchingUnitsTakesATypedNumberInTheUnitsItWasTypedIn)
{
    add("Add Round Global Fiducial");
    ASSERT_TRUE(openEditor("X"));
    // Typed while the units are inches and not yet committed. Taken after the switch it would be 2
    // mm; taken rightly it is 2 x 25.4 = 50.8 mm.
    typeOver("2");
    switchUnits();
    click(propertyRow("Y"));
    EXPECT_EQ(shownValue("X"), "50.8 mm");
}

TEST_F(PropertyEditing, AnOpenEditorDoesNotOutliveUndoOrNew)
{
    const auto* pad = static_cast<AddFeatureCommand*>(add("Add Round Global Fiducial"));
    enter("X", "1");
    ASSERT_TRUE(openEditor("X"));
    // The editor still holds "1" at this point. When the focus leaves, it must not write that
    // value back over the undone one.
    undo();
    canvas.setFocus();
    EXPECT_EQ(pad->values().x, 0);
    EXPECT_EQ(undoCount(), 1);

    ASSERT_TRUE(openEditor("X"));
    typeOver("3");
    trigger("action_NewTemplate");
    canvas.setFocus();
    EXPECT_EQ(properties.topLevelItemCount(), 0);
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(PropertyEditing, ACallbackMayReplaceTheListThatIsBeingEdited)
{
    // The hook replaces the list from within the callback, while the editor is still committing to
    // one of the old rows.
    afterChange = [this] { showCounter(); };
    showCounter();
    ASSERT_TRUE(openEditor("count"));
    typeOver("7");
    // Moving to another row commits the 7. The events are processed afterwards so that work the
    // editor put off also meets the replaced list.
    properties.setCurrentItem(propertyRow("gap"), 1);
    QApplication::processEvents();

    EXPECT_EQ(shownValue("count"), "7");
    enter("count", "8");
    // One change for 7 and one for 8: replacing the list must not commit an edit twice.
    EXPECT_EQ(changes.size(), 2);
}
