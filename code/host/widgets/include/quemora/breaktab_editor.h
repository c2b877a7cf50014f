#pragma once

#include <quemora/dml_breaktab.h>
#include <quemora/gen_units.h>

#include <QDialog>

#include <memory>
#include <vector>

class QLineEdit;

namespace Ui {
class ShapeDialog;
}

/// Lets the user pick a break tab of the library and change its values. Its lengths are
/// UnitSensitiveLineEdits, which the caller initialises before it loads the library.
class PnlBreaktabEditor : public QDialog
{
    Q_OBJECT

public:
    explicit PnlBreaktabEditor(QWidget* parent);
    ~PnlBreaktabEditor() override;

    /// Starts the picture, which follows the values from then on.
    void initGD(gen_units_enum units);
    void loadBreaktabLibrary();
    void setUnits(gen_units_enum units);
    /// Chooses the library's break tab of that type; values typed for it stay while it is the chosen one.
    void setBreaktabType(dml_brktab_type type);

    /// No break tab while the values are refused.
    const Breaktab& getBreaktab() const { return mBreaktab; }

signals:
    void breaktabChanged();

private:
    void showLibraryTab();
    /// Gives the reason when the fields make no break tab.
    QString readFields(dml_brktab_params& params) const;
    void updateBreaktab();
    void updatePicture();

    std::unique_ptr<Ui::ShapeDialog> mUi;
    std::vector<QLineEdit*> mFields;
    Breaktab mBreaktab;
};
