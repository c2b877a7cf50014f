/*
 * Asks the host to fill a panel with boards, and reads and writes the settings for it. When the
 * panel is given by numbers of boards, run() first works out its size from the limits of the board
 * step and then goes on as if that size had been given. Both ways therefore share the range check,
 * the conversion to the runner's units and the list of arguments. The XML holds the parameters and
 * the margins as two separate children.
 */
#include "model/qz_command/qz_auto_snr_command.h"

#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <quemora/dml_data.h>

namespace Tilvane {
namespace {

constexpr const char* calcByKey = "autoSnR.CalcBy";
constexpr const char* sizeXKey = "autoSnR.SizeX";
constexpr const char* sizeYKey = "autoSnR.SizeY";
constexpr const char* numXKey = "autoSnR.NumX";
constexpr const char* numYKey = "autoSnR.NumY";
constexpr const char* bySize = "WidthAndHeight";
constexpr const char* marginsElement = "AutoSnR_Margins";

// The position of a word is the value of its enumerator, as takeOption casts the index: "vertical"
// stands at 1, which is Orientation::Vertical. Reordering the words would change what is read and
// sent.
constexpr OptionSet<2> orientations{"autoSnR.BoardOrientation", {{"horizontal"}, {"vertical"}}};
constexpr OptionSet<4> goldSides{"autoSnR.GoldPlating", {{"top"}, {"bottom"}, {"left"}, {"right"}}};

/// A text that names no option leaves the value as it is.
template <std::size_t Count, class Index>
void takeOption(const OptionSet<Count>& set, const QString& text, Index& value)
{
    for (std::size_t index = 0; index < Count; ++index) {
        if (sameName(text, set.options[index].word))
            value = static_cast<Index>(index);
    }
}

int checkSize(const char* key, float size)
{
    // The comparison is made in double, where the int limit is exact. A NaN fails it too and so
    // ends in the error below.
    if (std::abs(double(size)) <= std::numeric_limits<int>::max())
        return 0;
    return logError(
        QStringLiteral("AutoSNR: %1 of %2 host units is too large").arg(key, QString::number(size)));
}

} // namespace

AutomaticSnR::AutomaticSnR(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::AutoSNR)
{}

int AutomaticSnR::run(const TemplateRunParams& params, LineModeCommandRunner& runner)
{
    // This has to come before the checks, because it overwrites the sizes that they test. The
    // computed sizes stay in mValues after the run.
    if (mValues.calcBy == CalcBy::Counts)
        QZ_TRY(takeSizeFromCounts(params.mStepDID));
    // The sizes become int pixels further down, and a float outside the range of int has no
    // defined conversion.
    QZ_TRY(checkSize(sizeXKey, mValues.sizeX));
    QZ_TRY(checkSize(sizeYKey, mValues.sizeY));

    Arguments arguments{{"num_mode", "multiple"}, {"xmin", 0}, {"ymin", 0}};
    const auto addLength = [&](const char* key, int pixels) {
        arguments.emplace_back(key, Units::pixels2Units(pixels, hostUnitsFor(runner.units())));
    };
    addLength("width", truncated(mValues.sizeX));
    addLength("height", truncated(mValues.sizeY));

    // The side is sent only with plating, since None is -1 and has no word in goldSides.
    arguments.emplace_back("gold_plate", mValues.goldPlating != GoldPlating::None);
    if (mValues.goldPlating != GoldPlating::None)
        arguments.emplace_back("gold_side", goldSides.word(mValues.goldPlating));

    if (mValues.orientation == Orientation::Any)
        arguments.emplace_back("orientation", "any");
    else
        arguments.emplace_back("orientation", orientations.word(mValues.orientation));

    const LayoutMargins& margins = mValues.margins;
    // Each group of margins starts with a flag, and its lengths follow only when the flag is true.
    arguments.emplace_back("active_margins", margins.hasMargins());
    if (margins.hasMargins()) {
        addLength("top_active", margins.top);
        addLength("bottom_active", margins.bottom);
        addLength("left_active", margins.left);
        addLength("right_active", margins.right);
    }
    arguments.emplace_back("step_xy_margin", margins.hasSpacing());
    if (margins.hasSpacing()) {
        addLength("step_margin_x", margins.horizontalItemSpacing);
        addLength("step_margin_y", margins.verticalItemSpacing);
    }
    return send(runner, "sr_auto", arguments);
}

int AutomaticSnR::takeSizeFromCounts(int boardStepId)
{
    mat_limits limits{0, 0, 0, 0};
    QZ_TRY(dml__stp_prf_limits(boardStepId, &limits));
    // Converting to double before subtracting keeps limits that lie far apart from overflowing.
    double width = double(limits.xmax) - limits.xmin;
    double height = double(limits.ymax) - limits.ymin;
    // A board under one unit in either direction counts as having no size in both, which leaves
    // just gaps and margins in the sums below.
    if (width < 1 || height < 1)
        width = height = 0;

    // There is one gap fewer than there are boards: 3 boards of 1000 with a gap of 50 take 2 * 50
    // + 3 * 1000 = 3100. Outer margins of 20 on both sides then make the panel 3140.
    const auto row = [](double count, double board, int gap) { return (count - 1) * gap + count * board; };
    const LayoutMargins& margins = mValues.margins;
    mValues.sizeX =
        narrowed(row(mValues.numX, width, margins.horizontalItemSpacing) + margins.left + margins.right);
    mValues.sizeY =
        narrowed(row(mValues.numY, height, margins.verticalItemSpacing) + margins.top + margins.bottom);
    return 0;
}

int AutomaticSnR::readXml(XmlHelper& xml)
{
    QZ_TRY(readUnitsAttribute(xml));
    return QZ_LOG_FAILURE(xml.forEachChild([&](const QString& name) {
        if (sameName(name, "Parameters"))
            return readParameters(xml);
        // Children with other names are passed over without an error.
        return sameName(name, marginsElement) ? mValues.margins.readXml(xml) : 0;
    }));
}

int AutomaticSnR::writeXml(XmlHelper& xml)
{
    QZ_TRY(writeTypeAndUnits(xml));
    QZ_TRY(xml.writeChild("Parameters", [&] { return writeParameters(xml); }));
    return QZ_LOG_FAILURE(xml.writeChild(marginsElement, [&] { return mValues.margins.writeXml(xml); }));
}

int AutomaticSnR::readParameters(XmlHelper& xml)
{
    return xml.forEachChild("Param", [&] {
        QString name;
        QString text;
        QZ_TRY(xml.readAttribute("name", name));
        // The value is read as text first because the option words need it; the numeric branches
        // read the same attribute again in the type of their field.
        QZ_TRY(xml.readAttribute("value", text));
        if (sameName(name, calcByKey))
            mValues.calcBy = sameName(text, bySize) ? CalcBy::WidthAndHeight : CalcBy::Counts;
        else if (isOneOf(name, sizeXKey, sizeYKey))
            QZ_TRY(xml.readAttribute("value", sameName(name, sizeXKey) ? mValues.sizeX : mValues.sizeY));
        else if (isOneOf(name, numXKey, numYKey))
            QZ_TRY(xml.readAttribute("value", sameName(name, numXKey) ? mValues.numX : mValues.numY));
        else if (sameName(name, orientations.property))
            takeOption(orientations, text, mValues.orientation);
        else if (sameName(name, goldSides.property))
            takeOption(goldSides, text, mValues.goldPlating);
        return 0;
    });
}

int AutomaticSnR::writeParameters(XmlHelper& xml) const
{
    // Just the pair that calcBy uses is written, so sizes computed by run() do not reach the XML
    // while the command goes by counts.
    if (mValues.calcBy == CalcBy::WidthAndHeight) {
        QZ_TRY(writeParam(xml, calcByKey, bySize));
        QZ_TRY(writeParam(xml, sizeXKey, mValues.sizeX));
        QZ_TRY(writeParam(xml, sizeYKey, mValues.sizeY));
    } else {
        QZ_TRY(writeParam(xml, calcByKey, "NumX_NumY"));
        QZ_TRY(writeParam(xml, numXKey, mValues.numX));
        QZ_TRY(writeParam(xml, numYKey, mValues.numY));
    }
    // Any and None have no word and are left out. Reading leaves a field without a Param
    // unchanged, so a newly made command gets them back from its defaults.
    for (const OptionWord& option :
         {orientations.word(mValues.orientation), goldSides.word(mValues.goldPlating)}) {
        if (option.word)
            QZ_TRY(writeParam(xml, option.property, option.word));
    }
    return 0;
}

} // namespace Tilvane
