/*
 * Pairs, for each plain type of property, a function that makes a filled editor with one that
 * commits what the editor holds. A commit function casts the widget to the class that its partner
 * created, without a check, so the two must be changed together. The values end in
 * PropertyCell::commit() or commitText(), which drop a value that is unchanged or that the owner
 * refuses.
 */
#include "window/qz_PropertiesEditor/qz_plain_cell_editors.h"

#include "model/qz_gen/qz_length.h"
#include "window/qz_PropertiesEditor/qz_boolean_editor.h"

#include <quemora/properties.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace Tilvane {
namespace {

QWidget* createLineEdit(const PropertyCell& cell, QWidget* parent)
{
    return new QLineEdit(cell.text(), parent);
}

void commitLineEdit(const PropertyCell& cell, QWidget& editor)
{
    cell.commitText(static_cast<QLineEdit&>(editor).text());
}

QWidget* createNumberEdit(const PropertyCell& cell, QWidget* parent)
{
    auto* editor = new QLineEdit(cell.text(), parent);
    // The editor becomes the validator's parent and so its owner, because setValidator() does not
    // take ownership.
    QValidator* validator = cell.property().inputValidator(cell.displayUnits()).release();
    validator->setParent(editor);
    editor->setValidator(validator);
    return editor;
}

/// The typed number in the display units. The view also commits a field that is left half typed or out of
/// range, which gives nothing.
std::optional<double> typedNumber(QWidget& editor)
{
    const auto& field = static_cast<QLineEdit&>(editor);
    bool isNumber = false;
    const double number = field.text().toDouble(&isNumber);
    return isNumber && field.hasAcceptableInput() ? std::optional(number) : std::nullopt;
}

void commitInteger(const PropertyCell& cell, QWidget& editor)
{
    const std::optional<double> typed = typedNumber(editor);
    if (!typed)
        return;
    auto& property = cell.property<IntProperty>();
    const UnitsEnum units = cell.displayUnits();
    const int value = truncated(*typed);
    // The owner checks the number in the property's units, while the comparison and setValue()
    // work in the display units. The conversion starts from the typed number, not from the integer
    // made of it.
    cell.commit(truncated(Units::units2Units(*typed, units, property.units())), value, cell.text().toInt(),
                [&] { property.setValue(value, units); });
}

void commitNumber(const PropertyCell& cell, QWidget& editor)
{
    const std::optional<double> typed = typedNumber(editor);
    if (!typed)
        return;
    auto& property = cell.property<FloatProperty>();
    const UnitsEnum units = cell.displayUnits();
    const float value = narrowed(*typed);
    // The old value is read from the cell's text, not from the property. If a stored 0.3333333 is
    // shown as 0.333, leaving the field untouched compares 0.333 with 0.333 and commits nothing,
    // so the stored digits survive.
    cell.commit(narrowed(Units::units2Units(*typed, units, property.units())), value, cell.text().toFloat(),
                [&] { property.setValue(value, units); });
}

QWidget* createFlagEditor(const PropertyCell& cell, QWidget* parent)
{
    auto* editor = new BooleanEditor(parent);
    editor->setValue(cell.property<BoolProperty>().value());
    return editor;
}

void commitFlag(const PropertyCell& cell, QWidget& editor)
{
    auto& property = cell.property<BoolProperty>();
    const bool value = static_cast<BooleanEditor&>(editor).value();
    // A flag has no units, so the owner checks the same value that is compared and set.
    cell.commit(value, value, property.value(), [&] { property.setValue(value); });
}

/// A box whose list shows the options in full, however narrow the cell.
QComboBox* createOptionBox(const QStringList& options, QWidget* parent)
{
    constexpr int listMargin = 8;

    auto* box = new QComboBox(parent);
    box->addItems(options);
    int widest = 0;
    for (const QString& option : options)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(option));
    // With options 40 and 95 pixels wide, the list is at least 95 + 8 = 103 pixels wide.
    box->view()->setMinimumWidth(widest + listMargin);
    return box;
}

QWidget* createSuggestionBox(const PropertyCell& cell, QWidget* parent)
{
    QComboBox* box = createOptionBox(cell.property<TextWithOptionsProperty>().options(false), parent);
    box->setEditable(true);
    // The present text becomes row 0 whether or not it is one of the options, so a text that is
    // among them is listed twice.
    box->insertItem(0, cell.text());
    box->setCurrentIndex(0);
    return box;
}

void commitSuggestionBox(const PropertyCell& cell, QWidget& editor)
{
    // The line edit is read, not the current row, because the user may have typed a text that no
    // row has.
    cell.commitText(static_cast<QComboBox&>(editor).lineEdit()->text());
}

// The box may offer only some of the options, so its rows and the stored index meet by their text.

QWidget* createChoiceBox(const PropertyCell& cell, QWidget* parent)
{
    QComboBox* box = createOptionBox(cell.property<OptionsProperty>().options(false), parent);
    // A text that the box does not offer gives -1, which leaves the box without a selection.
    box->setCurrentIndex(box->findText(cell.text()));
    return box;
}

void commitChoiceBox(const PropertyCell& cell, QWidget& editor)
{
    auto& property = cell.property<OptionsProperty>();
    // If options(true) is A, B, C and the box offers only A and C, picking C is row 1 of the box
    // but gives index 2, which is what the property stores. A text that is not found gives -1 and
    // commits nothing.
    const int index = property.options(true).indexOf(static_cast<QComboBox&>(editor).currentText());
    if (index >= 0)
        cell.commit(index, index, property.currentIndex(), [&] { property.setCurrentIndex(index); });
}

} // namespace

const CellEditor CellEditors::integer{createNumberEdit, commitInteger};
const CellEditor CellEditors::number{createNumberEdit, commitNumber};
const CellEditor CellEditors::flag{createFlagEditor, commitFlag};
const CellEditor CellEditors::text{createLineEdit, commitLineEdit};
const CellEditor CellEditors::textWithOptions{createSuggestionBox, commitSuggestionBox};
const CellEditor CellEditors::options{createChoiceBox, commitChoiceBox};

} // namespace Tilvane
