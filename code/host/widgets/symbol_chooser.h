#pragma once

#include <quemora/dml_symbols.h>

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class ShapeDialog;
}

namespace Quemora {

struct SymbolKind;

/// Lets the user make a library symbol from its kind and sizes, with a picture that follows them.
class SymbolChooser : public QDialog
{
    Q_OBJECT

public:
    /// Sizes are in micron when `metric`, else in mil.
    SymbolChooser(bool metric, QWidget* parent);
    ~SymbolChooser() override;

    /// A name that is no symbol's changes nothing.
    void setSymbolName(const QString& name);
    /// Empty while the fields make no symbol.
    QString symbolName() const { return mSymbolName; }

private:
    const SymbolKind& currentKind() const;
    /// Host units in one unit of a field: 1 unless the parameter is a size.
    double scaleOf(std::size_t parameter) const;
    void showKind();
    /// Gives the reason when the fields make no symbol.
    QString readFields(dml_fsymlib_struc& symbol) const;
    void updateSymbol();

    std::unique_ptr<Ui::ShapeDialog> mUi;
    std::vector<QLineEdit*> mFields;
    bool mMetric;
    QString mSymbolName;
};

} // namespace Quemora
