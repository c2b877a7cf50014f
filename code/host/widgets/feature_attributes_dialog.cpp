/*
 * Fills the attribute selection dialog with the feature attributes of a library and supplies its
 * items, editors and checks. Each DmlAttrLWI holds its value as text, with the name of the units
 * after a length. An editor writes to its item through setValueText, which changes the item's
 * label; the list reports that, and the base class calls refusal again. The casts rely on every
 * item in both lists being a DmlAttrLWI, including those passed to setChosenList.
 */
#include "database/attribute_library.h"
#include "system/numbers.h"

#include <quemora/feature_attributes_dialog.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace JxvQt {
namespace {

bool isLength(const dml_attribute& attribute)
{
    return attribute.unitsKind != gen_units_kind::None;
}

/// The value without the name of its units.
QString numberOf(const DmlAttrLWI& item)
{
    // "1.5 mm" gives "1.5". A new length has an empty value without a blank, and left(-1) then
    // returns it whole.
    const int blank = item.valueText().lastIndexOf(' ');
    return isLength(*item.attribute()) ? item.valueText().left(blank) : item.valueText();
}

std::unique_ptr<QWidget> optionEditor(DmlAttrLWI& item)
{
    auto box = std::make_unique<QComboBox>();
    box->addItems(Quemora::optionsOf(*item.attribute()));
    // Set before the signal is connected, so that opening the editor does not write to the item. A
    // value that is not among the options leaves the box without a selection.
    box->setCurrentIndex(box->findText(item.valueText()));
    // The item is captured by reference and must outlive the use of its editor; the same holds for
    // textEditor.
    QObject::connect(box.get(), &QComboBox::currentTextChanged,
                     [&item](const QString& option) { item.setValueText(option); });
    return box;
}

std::unique_ptr<QWidget> textEditor(DmlAttrLWI& item, const QString& unitsName)
{
    auto editor = std::make_unique<QWidget>();
    auto* field = new QLineEdit(numberOf(item));
    auto* layout = new QHBoxLayout(editor.get());
    layout->setContentsMargins({});
    layout->addWidget(field);
    if (!unitsName.isEmpty())
        layout->addWidget(new QLabel(unitsName));
    // The dialog sets the focus on the outer widget, which passes it on to the field.
    editor->setFocusProxy(field);
    editor->setFocusPolicy(Qt::StrongFocus);
    // A flag has no value to type. The disabled editor also greys the dialog's value label and
    // sends the focus back to the upper list.
    editor->setEnabled(item.attribute()->type != dml_attr_type::Flag);
    // Typing " 2 " for a length in mm stores "2 mm". An emptied field stores " mm", from which
    // numberOf gets an empty text that refusal turns down.
    QObject::connect(field, &QLineEdit::textEdited, [&item, unitsName](const QString& text) {
        item.setValueText(unitsName.isEmpty() ? text : text.trimmed() + ' ' + unitsName);
    });
    return editor;
}

} // namespace

DmlAttrLWI::DmlAttrLWI(const dml_attribute* attribute)
    : mAttribute(attribute)
{
    // An item without an attribute stays blank, and setValueText must not be called on it, since
    // that reads the attribute's name.
    if (!attribute)
        return;
    setData(QmAttributesSelectionDialog::attributeNameRole, QString(attribute->name));
    setToolTip(attribute->prompt);
    setText(attribute->name);
}

void DmlAttrLWI::setValueText(const QString& text)
{
    mValueText = text;
    // Shows "name = value", or the name alone while the value is empty.
    setText(mAttribute->name + (text.isEmpty() ? text : " = " + text));
}

FeatureAttributesDialog::FeatureAttributesDialog(int libraryId, QWidget* parent)
    : QmAttributesSelectionDialog(parent)
{
    int position = 0;
    const dml_attribute* attribute = nullptr;
    // Ends at the first nonzero status or null attribute.
    while (dml__atr_next(libraryId, dml_entity_feature, &position, &attribute) == 0 && attribute)
        addAvailable(std::make_unique<DmlAttrLWI>(attribute));
}

std::unique_ptr<QListWidgetItem> FeatureAttributesDialog::makeChosen(const QListWidgetItem& available) const
{
    auto item = std::make_unique<DmlAttrLWI>(static_cast<const DmlAttrLWI&>(available).attribute());
    // Starts with the first option; value(0) of an empty list gives an empty text.
    item->setValueText(Quemora::optionsOf(*item->attribute()).value(0));
    return item;
}

std::unique_ptr<QWidget> FeatureAttributesDialog::createValueEditor(QListWidgetItem& item) const
{
    auto& chosen = static_cast<DmlAttrLWI&>(item);
    if (chosen.attribute()->type == dml_attr_type::Option)
        return optionEditor(chosen);
    return textEditor(chosen, gen__quemora_cur_units_str(chosen.attribute()->unitsKind, mUnits));
}

QString FeatureAttributesDialog::refusal(const QListWidgetItem& item) const
{
    const auto& chosen = static_cast<const DmlAttrLWI&>(item);
    const dml_attribute& attribute = *chosen.attribute();
    const QString value = numberOf(chosen);
    // Gives the empty text of an accepted value, or else a sentence that names the attribute and
    // what it needs.
    const auto unless = [&](bool good, const QString& wanted) {
        return good ? QString() : tr("%1 needs %2.").arg(attribute.name, wanted);
    };

    switch (attribute.type) {
    case dml_attr_type::Flag:
        break;
    case dml_attr_type::Text:
        // The two characters separate the attributes of a list.
        if (value.contains("\\n"))
            return unless(false, tr("a text without \\n"));
        return unless(!value.trimmed().isEmpty(), tr("a text"));
    case dml_attr_type::Option:
        return unless(Quemora::optionsOf(attribute).contains(value), tr("one of its options"));
    case dml_attr_type::Integer:
        return unless(Quemora::parseNumber<int>(value).has_value(), tr("a whole number"));
    case dml_attr_type::Float:
        return unless(Quemora::parseNumber<float>(value).has_value(), tr("a number"));
    }
    // Reached by a flag, which is accepted whatever its value.
    return {};
}

} // namespace JxvQt
