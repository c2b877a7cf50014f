#pragma once

#include <quemora/attributes_selection_dialog.h>
#include <quemora/dml_attributes.h>

#include <QListWidgetItem>

namespace JxvQt {

/// An attribute of the library in a list, with the text of its value.
class DmlAttrLWI : public QListWidgetItem
{
public:
    explicit DmlAttrLWI(const dml_attribute* attribute = nullptr);

    const dml_attribute* attribute() const { return mAttribute; }

    /// A length is followed by a blank and the name of its units.
    const QString& valueText() const { return mValueText; }
    void setValueText(const QString& text);

private:
    const dml_attribute* mAttribute;
    QString mValueText;
};

/// Chooses the attributes of a feature. A value stays the text that it was given unless the user edits it.
class FeatureAttributesDialog : public QmAttributesSelectionDialog
{
    Q_OBJECT

public:
    FeatureAttributesDialog(int libraryId, QWidget* parent);

    /// The system in which lengths are typed.
    void setDisplayUnits(gen_units_enum units) { mUnits = units; }

    /// An item of no attribute, to be assigned from another.
    std::unique_ptr<DmlAttrLWI> createNewItem() const { return std::make_unique<DmlAttrLWI>(); }

protected:
    std::unique_ptr<QListWidgetItem> makeChosen(const QListWidgetItem& available) const override;
    std::unique_ptr<QWidget> createValueEditor(QListWidgetItem& item) const override;
    QString refusal(const QListWidgetItem& item) const override;

private:
    gen_units_enum mUnits = gen_units_enum::None;
};

} // namespace JxvQt
