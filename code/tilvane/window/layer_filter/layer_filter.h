#pragma once

#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;
struct dml_lst_filter;

namespace Ui {
class LayerFilterClass;
}

/// Chooses layers by their type, side, place, polarity and kind of drill, or by one of the host's fixed
/// filters, and gives the choice as a filter text.
class LayerFilter : public QWidget
{
    Q_OBJECT

public:
    explicit LayerFilter(QWidget* parent = nullptr);
    ~LayerFilter() override;

    /// Shows the filter on the buttons, without a signal. After a failure they are as they were.
    int setFilterText(const QString& text);
    /// The buttons' filter, in parentheses. After a failure `out` is as it was.
    int filterText(QString& out) const;

    /// Whether the side "none" of the text shown last stays in the buttons' filter. It has no button, so a
    /// command's filter keeps it and still reaches its drill and rout layers when other buttons change. The
    /// Layers dock leaves it out, which keeps new features off those layers.
    void setKeepsNoSide(bool keeps) { mKeepsNoSide = keeps; }

signals:
    /// After each change by the user.
    void layerFilterChanged(const QString& layerfilterStr);

private slots:
    void on_presetFilterComboBox_currentIndexChanged(int index);
    void on_toolButton_ClearAllOptions_clicked();
    void on_toolButton_SelectAllOptions_clicked();
    void mLayerTypesBG_buttonClicked(int id);
    void mControlButtonsBG_buttonClicked(QAbstractButton* button);
    void mDrillTypesBG_buttonClicked(QAbstractButton* button);

private:
    /// Buttons that together stand for one field of the host's record, each with its bit.
    using BitButtons = QVector<std::pair<QAbstractButton*, int>>;

    static int checkedBits(const BitButtons& buttons, int whenNone);
    static void checkBits(const BitButtons& buttons, int bits);

    void setupButtonGroups();
    void fillPresets();

    /// Sets every button but the parities' from the filter.
    void showFilter(const dml_lst_filter& filter);
    int checkedLayerTypes() const;
    void setAllLayerTypes(bool checked);
    void setLayerTypes(int bits);
    void setSides(int bits) { checkBits(mSides, bits); }
    void setPolarity(int bits) { checkBits(mPolarities, bits); }
    void setDrillTypes(int bits) { checkBits(mDrillTypes, bits); }
    void setAllOptions(bool checked);

    void finishManualChange();
    void emitFilterChanged();

    std::unique_ptr<Ui::LayerFilterClass> mUi;
    BitButtons mLayerTypes;
    BitButtons mSides;
    BitButtons mParities;
    BitButtons mPolarities;
    BitButtons mDrillTypes;
    QButtonGroup* mLayerTypesBG = nullptr;
    QButtonGroup* mControlButtonsBG = nullptr;
    QButtonGroup* mDrillTypesBG = nullptr;
    bool mKeepsNoSide = false;
    /// The side "none" of the text or preset shown last, or 0.
    int mShownNoSide = 0;
};
