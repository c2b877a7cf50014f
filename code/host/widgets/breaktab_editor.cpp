/*
 * Lets the user pick a break tab from the library and change its values. Choosing a row fills the
 * fields from the library, and both that and typing lead to updateBreaktab, which reads every
 * field, checks the result and stores it in mBreaktab. breaktabChanged then makes updatePicture
 * redraw the preview, once initGD has connected it. The fields table and mFields run in parallel,
 * so an index means the same value in both.
 */
#include "database/breaktab_library.h"
#include "system/numbers.h"
#include "ui_shape_dialog.h"
#include "widgets/breaktab_picture.h"

#include <quemora/breaktab_editor.h>
#include <quemora/unit_sensitive_line_edit.h>

#include <QPushButton>

using namespace Quemora;

namespace {

// Ties one row of the form to a member of the parameters and to the trait that tells whether a
// type of tab uses it.
struct Field
{
    const char* label;
    int dml_brktab_params::*value;
    bool isLength;
    bool BreaktabTraits::*usedWith; ///< null for a value of every type
};

constexpr Field fields[] = {
    {"Tab length", &dml_brktab_params::length, true, nullptr},
    {"Exit / entry length", &dml_brktab_params::exitEntryLength, true, &BreaktabTraits::exitEntryLength},
    {"Exit / entry angle", &dml_brktab_params::exitEntryAngle, false, &BreaktabTraits::exitEntryAngle},
    {"Holes", &dml_brktab_params::holeCount, false, &BreaktabTraits::holes},
    {"Hole diameter", &dml_brktab_params::holeDiameter, true, &BreaktabTraits::holes},
    {"Hole spacing", &dml_brktab_params::holeSpacing, true, &BreaktabTraits::holes},
    {"Hole offset", &dml_brktab_params::holeOffset, true, &BreaktabTraits::holes},
    {"Edge diameter", &dml_brktab_params::edgeDiameter, true, &BreaktabTraits::edgeHoles},
    {"Edge entry", &dml_brktab_params::edgeEntry, true, &BreaktabTraits::edgeHoles},
};

} // namespace

PnlBreaktabEditor::PnlBreaktabEditor(QWidget* parent)
    : QDialog(parent)
    , mUi(std::make_unique<Ui::ShapeDialog>())
{
    mUi->setupUi(this);
    setWindowTitle(tr("Break Tab"));

    QWidget* previous = mUi->kinds;
    for (const Field& field : fields) {
        QLineEdit* edit = field.isLength ? new UnitSensitiveLineEdit(this) : new QLineEdit(this);
        edit->setAccessibleName(field.label);
        mUi->fieldLayout->addRow(QString(field.label) + ':', edit);
        setTabOrder(previous, edit);
        previous = edit;
        // textEdited reports only the user's typing, so setText in showLibraryTab does not rebuild
        // the tab from half-filled fields.
        connect(edit, &QLineEdit::textEdited, this, &PnlBreaktabEditor::updateBreaktab);
        mFields.push_back(edit);
    }
    connect(mUi->kinds, &QListWidget::currentRowChanged, this, &PnlBreaktabEditor::showLibraryTab);
}

PnlBreaktabEditor::~PnlBreaktabEditor() = default;

void PnlBreaktabEditor::initGD(gen_units_enum units)
{
    // The unique connection lets initGD run again without drawing the picture twice per change.
    connect(this, &PnlBreaktabEditor::breaktabChanged, this, &PnlBreaktabEditor::updatePicture,
            Qt::UniqueConnection);
    setUnits(units);
}

void PnlBreaktabEditor::loadBreaktabLibrary()
{
    mUi->kinds->clear();
    for (const Breaktab& tab : breaktabLibrary())
        mUi->kinds->addItem(tab.getUserName());
    // Making the first row current fills the fields through showLibraryTab.
    mUi->kinds->setCurrentRow(0);
}

void PnlBreaktabEditor::setUnits(gen_units_enum units)
{
    // Any system but Metric is labelled in inches. "Tab length" becomes "Tab length (mm):" or "Tab
    // length (inch):".
    const QString suffix = units == gen_units_enum::Metric ? " (mm):" : " (inch):";
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        if (auto* length = qobject_cast<UnitSensitiveLineEdit*>(mFields[i])) {
            length->setUnits(units);
            static_cast<QLabel*>(mUi->fieldLayout->labelForField(length))->setText(fields[i].label + suffix);
        }
    }
}

void PnlBreaktabEditor::setBreaktabType(dml_brktab_type type)
{
    // The type's code serves as the row, so the library must hold its tabs in the order of their
    // codes. A code without a row changes nothing.
    if (QListWidgetItem* item = mUi->kinds->item(static_cast<int>(type)))
        mUi->kinds->setCurrentItem(item);
}

void PnlBreaktabEditor::showLibraryTab()
{
    // The row is -1 while the list has no current item, which would be no valid index into the
    // library.
    if (mUi->kinds->currentRow() < 0)
        return;
    const dml_brktab_params& params = breaktabLibrary()[mUi->kinds->currentRow()].params();
    const BreaktabTraits traits = breaktabTraits(params.type);
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        if (auto* length = qobject_cast<UnitSensitiveLineEdit*>(mFields[i]))
            length->setPixels(params.*fields[i].value);
        else
            mFields[i]->setText(QString::number(params.*fields[i].value));

        // A value the type does not use is still filled in, but its field and label are disabled.
        const bool used = !fields[i].usedWith || traits.*fields[i].usedWith;
        mFields[i]->setEnabled(used);
        mUi->fieldLayout->labelForField(mFields[i])->setEnabled(used);
    }
    updateBreaktab();
}

// Stops at the first field it cannot read, leaving the earlier values already written, so params
// counts only when the returned text is empty. Disabled fields are read as well. Rules that
// concern the values together are left to breaktabRefusal at the end.
QString PnlBreaktabEditor::readFields(dml_brktab_params& params) const
{
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        const auto* length = qobject_cast<UnitSensitiveLineEdit*>(mFields[i]);
        const std::optional<int> value = length ? length->pixels() : parseNumber<int>(mFields[i]->text());
        if (!value)
            return (length ? tr("%1 is not a length.") : tr("%1 is not a whole number."))
                .arg(fields[i].label);
        params.*fields[i].value = *value;
    }
    return breaktabRefusal(params);
}

void PnlBreaktabEditor::updateBreaktab()
{
    if (mUi->kinds->currentRow() < 0)
        return;
    const Breaktab& original = breaktabLibrary()[mUi->kinds->currentRow()];
    // Starting from the library's parameters keeps what has no field, such as the type.
    dml_brktab_params params = original.params();
    const QString refusal = readFields(params);

    // A refused entry replaces the tab with a default one, so the last good tab is not kept. The
    // signal is sent in this case too, and listeners must expect that tab.
    mBreaktab = refusal.isEmpty() ? Breaktab(original.getUserName(), params) : Breaktab();
    mUi->message->setText(refusal);
    mUi->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(refusal.isEmpty());
    emit breaktabChanged();
}

void PnlBreaktabEditor::updatePicture()
{
    mUi->preview->setShape(breaktabPicture(mBreaktab.params()), palette().color(QPalette::Highlight));
}
