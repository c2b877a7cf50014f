/*
 * Builds a symbol name from a kind and its parameter fields. Choosing a kind runs showKind, which
 * rebuilds the fields; every edit of a field runs updateSymbol, which reads them all, asks the
 * library for the name and draws the contour that the library gives for it. Field texts are in
 * micron or mil for sizes, while the symbol structure holds host units, and scaleOf converts both
 * ways. The name, message, picture and OK button are set together, so they agree.
 */
#include "widgets/symbol_chooser.h"

#include "database/symbol_library.h"
#include "geometry/contour.h"
#include "system/numbers.h"
#include "ui_shape_dialog.h"

#include <quemora/gui.h>
#include <quemora/mat_contour.h>
#include <quemora/mat_transform.h>
#include <quemora/units.h>

#include <QLineEdit>
#include <QPushButton>
#include <QtMath>

namespace Quemora {
namespace {

namespace Units = QuemoraGenerics::Units;

// Continues from the path's current point, which must be the edge's start. An arc whose angles
// cannot be worked out becomes a straight line, so the outline stays connected.
void drawEdge(QPainterPath& path, const mat_edge& edge)
{
    mat_curve curve{edge.start, edge.end, edge.centre, edge.clockwise};
    mat_curve_angles angles;
    if (edge.kind != mat_edge_kind::Arc
        || mat__trans_curve_representation(&curve, mat_curve_mode::ToAngles, &angles) != 0) {
        path.lineTo(edge.end.x, edge.end.y);
        return;
    }
    QRectF box(0, 0, angles.diameter, angles.diameter);
    box.moveCenter(QPointF(edge.centre.x, edge.centre.y));
    // Qt measures arc angles towards smaller y: -90 degrees is the point of greatest y. Both
    // angles are negated because the contour's y axis points up.
    path.arcTo(box, -qRadiansToDegrees(angles.start), -qRadiansToDegrees(angles.sweep));
}

QPainterPath symbolPath(const QString& name, bool metric)
{
    mat_cont* made = nullptr;
    if (name.isEmpty() || dml__fsym_name2cont(name.toUtf8().constData(), metric, &made) != 0)
        return {};
    const mat_cont_ptr contour(made);

    QPainterPath path;
    for (const Polygon& polygon : polygonsOf(contour.get())) {
        // Starts a subpath for each polygon. By the path's default odd-even rule, a polygon inside
        // another is left unfilled as a hole.
        path.moveTo(polygon.first.start.x, polygon.first.start.y);
        for (const mat_edge& edge : polygon.edges)
            drawEdge(path, edge);
    }
    return path;
}

QString fieldText(double value)
{
    // Three decimals hide the rounding noise of unit conversion: 9.99996 becomes 10.
    return shortestText(std::round(value * 1000) / 1000);
}

} // namespace

SymbolChooser::SymbolChooser(bool metric, QWidget* parent)
    : QDialog(parent)
    , mUi(std::make_unique<Ui::ShapeDialog>())
    , mMetric(metric)
{
    mUi->setupUi(this);
    for (const SymbolKind& kind : symbolKinds()) {
        int width = 0;
        int height = 0;
        new QListWidgetItem(gui__qt_x_find_pixmap(kind.pixmap, -1, -1, &width, &height), kind.label,
                            mUi->kinds);
    }
    connect(mUi->kinds, &QListWidget::currentRowChanged, this, &SymbolChooser::showKind);
    // Must follow the connection, since the change of row is what makes showKind create the first
    // fields.
    mUi->kinds->setCurrentRow(0);
}

SymbolChooser::~SymbolChooser() = default;

void SymbolChooser::setSymbolName(const QString& name)
{
    const std::optional<dml_fsymlib_struc> symbol = parseSymbol(name, mMetric);
    if (!symbol)
        return;
    // A change of row runs showKind at once, so mFields fits the new kind before the loop below
    // fills it. The rows must stand in the order of the kind's enum values.
    mUi->kinds->setCurrentRow(static_cast<int>(symbol->kind));
    for (std::size_t i = 0; i < mFields.size(); ++i)
        mFields[i]->setText(fieldText(symbol->values[i] / scaleOf(i)));
}

const SymbolKind& SymbolChooser::currentKind() const
{
    // The current row is -1 while none is chosen, which counts as the first kind.
    return symbolKinds()[std::max(mUi->kinds->currentRow(), 0)];
}

double SymbolChooser::scaleOf(std::size_t parameter) const
{
    if (currentKind().parameters[parameter].type != SymbolParameterType::Size)
        return 1;
    return Units::units2Pixels(1, mMetric ? Units::UnitsEnum::Micron : Units::UnitsEnum::Mil);
}

void SymbolChooser::showKind()
{
    // By SymbolParameterType. Metric examples are round numbers rather than exact conversions.
    const char* const suffixes[] = {mMetric ? " (micron):" : " (mil):", ":", " (%):", " (degrees):"};
    constexpr double micronsForAMil = 25;

    // removeRow deletes the fields, so the pointers to them are dropped as well.
    mFields.clear();
    while (mUi->fieldLayout->rowCount() > 0)
        mUi->fieldLayout->removeRow(0);

    QWidget* previous = mUi->kinds;
    for (const SymbolParameter& parameter : currentKind().parameters) {
        const bool inMicrons = mMetric && parameter.type == SymbolParameterType::Size;
        // A size example of 10 shows as 10 in mil and as 250 in micron.
        auto* field = new QLineEdit(fieldText(parameter.example * (inMicrons ? micronsForAMil : 1)));
        mUi->fieldLayout->addRow(QString(parameter.label) + suffixes[static_cast<int>(parameter.type)],
                                 field);
        // Comes after addRow, because both widgets must be in the same window for a tab order.
        setTabOrder(previous, field);
        previous = field;
        connect(field, &QLineEdit::textChanged, this, &SymbolChooser::updateSymbol);
        mFields.push_back(field);
    }
    // Called directly because the fields had their texts before they were connected.
    updateSymbol();
}

QString SymbolChooser::readFields(dml_fsymlib_struc& symbol) const
{
    symbol.kind = currentKind().kind;
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        // The first field that is no number ends the reading and leaves later values unset, so the
        // symbol may be used only when no reason is returned.
        const std::optional<double> value = parseNumber<double>(mFields[i]->text());
        if (!value)
            return tr("%1 is not a number.").arg(currentKind().parameters[i].label);
        symbol.values[i] = *value * scaleOf(i);
    }
    return symbolRefusal(symbol);
}

void SymbolChooser::updateSymbol()
{
    dml_fsymlib_struc symbol;
    dml_symbol_name name = {};
    QString refusal = readFields(symbol);
    if (refusal.isEmpty() && dml__fsymlib_struc2name(symbol, mMetric, name) != 0)
        refusal = tr("These values have no name in the library.");

    // A refusal empties the name, for which symbolPath gives an empty path, so the old picture
    // goes too.
    mSymbolName = refusal.isEmpty() ? QString::fromLatin1(name) : QString();
    mUi->message->setText(refusal.isEmpty() ? tr("Symbol: %1").arg(mSymbolName) : refusal);
    mUi->preview->setShape(symbolPath(mSymbolName, mMetric), palette().color(QPalette::Highlight));
    mUi->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(refusal.isEmpty());
}

} // namespace Quemora

#include "moc_symbol_chooser.cpp"
