#include "window/layer_filter/layer_filter.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "ui_layer_filter.h"
#include "window/layer_filter/layer_filter_text.h"

#include <quemora/dml_layer_filter.h>
#include <quemora/gen_folders.h>
#include <quemora/gui.h>

#include <QButtonGroup>
#include <QResource>

#define QZ_CATALOG "layer_filter"

using namespace Tilvane;

namespace {

constexpr int manualSelectionRow = 0;

/// One of the host's fixed filters.
struct PresetFilter
{
    QString name;
    QString label;
};

void registerViewerResources()
{
    const QString folder = QString::fromLocal8Bit(gen__quemora_get_epath());
    if (!QResource::registerResource(QStringLiteral("%1/all/vwr_baseview_qrc.rcc").arg(folder)))
        logError("Unable to load viewer resource file");
}

void colourByLayerType(QWidget& box, int layerType)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Button, getRgb(jxv__gdisp_type2rrggbb(1, layerType)));
    box.setPalette(palette);
    box.setAutoFillBackground(true);
}

} // namespace

LayerFilter::LayerFilter(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::LayerFilterClass>())
{
    registerViewerResources();
    mUi->setupUi(this);

    mLayerTypes = {{mUi->checkBox_LayerType_Signal, dml_layer::Signal},
                   {mUi->checkBox_LayerType_PG, dml_layer::PowerGround},
                   {mUi->checkBox_LayerType_Mixed, dml_layer::Mixed},
                   {mUi->checkBox_LayerType_SilkScreen, dml_layer::SilkScreen},
                   {mUi->checkBox_LayerType_SolderMask, dml_layer::SolderMask},
                   {mUi->checkBox_LayerType_SolderPaste, dml_layer::SolderPaste},
                   {mUi->checkBox_LayerType_Drill, dml_layer::Drill},
                   {mUi->checkBox_LayerType_Rout, dml_layer::Rout}};
    mSides = {{mUi->topToolButton, dml_layer::Top},
              {mUi->bottomToolButton, dml_layer::Bottom},
              {mUi->innerToolButton, dml_layer::Inner}};
    mParities = {{mUi->oddToolButton, dml_layer::Odd}, {mUi->evenToolButton, dml_layer::Even}};
    mPolarities = {{mUi->positiveToolButton, dml_layer::Positive},
                   {mUi->negativeToolButton, dml_layer::Negative}};
    mDrillTypes = {{mUi->checkBox_ThroughDrill, dml_layer::Through},
                   {mUi->checkBox_BlindVia, dml_layer::Blind},
                   {mUi->checkBox_BuriedVia, dml_layer::Buried}};

    setupButtonGroups();
    for (const auto& [box, layerType] : std::as_const(mLayerTypes))
        colourByLayerType(*box, layerType);
    fillPresets();
}

LayerFilter::~LayerFilter() = default;

int LayerFilter::setFilterText(const QString& text)
{
    dml_lst_filter filter;
    QZ_TRY(parseLayerFilter(text, filter));
    showFilter(filter);
    checkBits(mParities, filter.parity);
    return 0;
}

void LayerFilter::showFilter(const dml_lst_filter& filter)
{
    setLayerTypes(filter.types);
    setSides(filter.side);
    mShownNoSide = filter.side & dml_layer::NoSide;
    setPolarity(filter.polarity);
    setDrillTypes(filter.drill);
}

int LayerFilter::filterText(QString& out) const
{
    dml_lst_filter filter;
    QZ_TRY(dml__lst_filter_init_default(&filter));
    filter.context = dml_layer::Board;
    filter.types = checkedLayerTypes();
    filter.side = checkedBits(mSides, dml_layer::NoSide) | (mKeepsNoSide ? mShownNoSide : 0);
    filter.parity = checkedBits(mParities, dml_layer::Any);
    filter.polarity = checkedBits(mPolarities, dml_layer::Any);
    filter.drill = checkedBits(mDrillTypes, dml_layer::Any);
    return formatLayerFilter(filter, out);
}

void LayerFilter::on_presetFilterComboBox_currentIndexChanged(int index)
{
    const QString name = mUi->presetFilterComboBox->itemData(index).toString();
    if (name.isEmpty())
        return;

    dml_lst_filter filter{};
    bool found = false;
    if (QZ_LOG_FAILURE(dml__lst_get_fixed_filter_by_name(qPrintable(name), &filter, &found)) != 0 || !found)
        return;
    showFilter(filter);
    emitFilterChanged();
}

void LayerFilter::on_toolButton_ClearAllOptions_clicked()
{
    setAllOptions(false);
}

void LayerFilter::on_toolButton_SelectAllOptions_clicked()
{
    setAllOptions(true);
}

void LayerFilter::mLayerTypesBG_buttonClicked(int id)
{
    if (id == dml_layer::Drill)
        mUi->groupBox_DrillTypes->setEnabled(mUi->checkBox_LayerType_Drill->isChecked());
    finishManualChange();
}

void LayerFilter::mControlButtonsBG_buttonClicked(QAbstractButton* button)
{
    if (button == mUi->positiveToolButton || button == mUi->negativeToolButton) {
        // One polarity always stays on.
        if (checkedBits(mPolarities, 0) == 0)
            button->setChecked(true);
    } else if (button == mUi->selectAllToolButton || button == mUi->deselectAllToolButton) {
        setAllLayerTypes(button == mUi->selectAllToolButton);
    }
    finishManualChange();
}

void LayerFilter::mDrillTypesBG_buttonClicked(QAbstractButton* /*button*/)
{
    finishManualChange();
}

int LayerFilter::checkedBits(const BitButtons& buttons, int whenNone)
{
    int bits = 0;
    for (const auto& [button, bit] : buttons)
        bits |= button->isChecked() ? bit : 0;
    return bits != 0 ? bits : whenNone;
}

void LayerFilter::checkBits(const BitButtons& buttons, int bits)
{
    for (const auto& [button, bit] : buttons)
        button->setChecked((bits & bit) != 0);
}

void LayerFilter::setupButtonGroups()
{
    for (QButtonGroup** group : {&mLayerTypesBG, &mControlButtonsBG, &mDrillTypesBG}) {
        *group = new QButtonGroup(this);
        (*group)->setExclusive(false);
    }
    for (const auto& [box, layerType] : std::as_const(mLayerTypes))
        mLayerTypesBG->addButton(box, layerType);
    mControlButtonsBG->addButton(mUi->selectAllToolButton);
    mControlButtonsBG->addButton(mUi->deselectAllToolButton);
    for (const auto& option : mParities + mSides + mPolarities)
        mControlButtonsBG->addButton(option.first);
    for (const auto& drillType : std::as_const(mDrillTypes))
        mDrillTypesBG->addButton(drillType.first);

    const auto buttonClicked = qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked);
    connect(mLayerTypesBG, &QButtonGroup::idClicked, this, &LayerFilter::mLayerTypesBG_buttonClicked);
    connect(mControlButtonsBG, buttonClicked, this, &LayerFilter::mControlButtonsBG_buttonClicked);
    connect(mDrillTypesBG, buttonClicked, this, &LayerFilter::mDrillTypesBG_buttonClicked);
}

void LayerFilter::fillPresets()
{
    static const PresetFilter presets[] = {
        {"", QZ_TEXT(56, "Manual Selection")},       {"out_copper", QZ_TEXT(57, "Outer Copper")},
        {"top_copper", QZ_TEXT(58, "Top Copper")},   {"bot_copper", QZ_TEXT(59, "Bottom Copper")},
        {"inn_signal", QZ_TEXT(60, "Inner Signal")}, {"inn_pg", QZ_TEXT(61, "Inner Power&Ground")},
        {"inn_mixed", QZ_TEXT(62, "Inner Mixed")},   {"silkscreen", QZ_TEXT(63, "Silk Screen")},
        {"soldermask", QZ_TEXT(64, "Solder Mask")},  {"solderpaste", QZ_TEXT(65, "Solder Paste")},
        {"through", QZ_TEXT(66, "Through Drill")},   {"blind", QZ_TEXT(67, "Blind Drill")},
        {"buried", QZ_TEXT(68, "Buried Drill")},     {"rout", QZ_TEXT(69, "Rout")},
    };
    for (const PresetFilter& preset : presets)
        mUi->presetFilterComboBox->addItem(preset.label, preset.name);
}

int LayerFilter::checkedLayerTypes() const
{
    return checkedBits(mLayerTypes, 0);
}

void LayerFilter::setAllLayerTypes(bool checked)
{
    setLayerTypes(checked ? dml_layer::Any : 0);
}

void LayerFilter::setLayerTypes(int bits)
{
    checkBits(mLayerTypes, bits);
    mUi->groupBox_DrillTypes->setEnabled(mUi->checkBox_LayerType_Drill->isChecked());
}

/// Clearing leaves every side and both polarities on, so that checking one type finds its layers.
void LayerFilter::setAllOptions(bool checked)
{
    setAllLayerTypes(checked);
    setSides(dml_layer::Any);
    setPolarity(dml_layer::Any);
    setDrillTypes(checked ? dml_layer::Any : 0);
    finishManualChange();
}

void LayerFilter::finishManualChange()
{
    mUi->presetFilterComboBox->setCurrentIndex(manualSelectionRow);
    emitFilterChanged();
}

void LayerFilter::emitFilterChanged()
{
    QString text;
    filterText(text);
    emit layerFilterChanged(text);
}

#include "moc_layer_filter.cpp"
