/*
 * Prepares the host for commands that work on layers. The base run clears the layer selection,
 * selects what the filter names, counts the result, and replaces the current attributes with those
 * of the command. It leaves that state in the host for whatever a derived command sends next. With
 * an empty filter it sends nothing at all, so the host keeps the layers and attributes it had.
 */
#include "model/qz_command/qz_command_ext.h"

#include "model/qz_command/qz_dml_symbol.h"
#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_attrs_property.h"
#include "model/qz_properties/qz_layer_property.h"
#include "model/qz_properties/qz_property_builder.h"

#include <quemora/dml_attributes.h>
#include <quemora/gen_log.h>

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

// The order of the tests matters. "~top" becomes "(rname=~top)", a text in parentheses goes out
// unchanged even if it holds a star, "sig*" becomes "(wname=sig*)", and anything else is taken as
// the name of one layer. The caller has already turned away an empty filter.
int chooseLayers(LineModeCommandRunner& runner, const QString& filter)
{
    const auto byExpression = [&](const QString& expression) {
        return send(runner, "affected_filter", {{"filter", expression}});
    };
    if (filter.startsWith('~'))
        return byExpression("(rname=" + filter + ')');
    if (filter.startsWith('(') && filter.endsWith(')'))
        return byExpression(filter);
    if (filter.contains('*'))
        return byExpression("(wname=" + filter + ')');
    return send(runner, "affected_layer", {{"mode", "single"}, {"affected", true}, {"name", filter}});
}

/// An attribute whose value does not fit its type is logged and left out; that is no failure.
int setCurrentAttribute(LineModeCommandRunner& runner, const DmlAttribute& attribute)
{
    std::optional<dml_attr_type> type;
    QZ_TRY(attribute.queryType(type));
    // No type, though the query succeeded: the attribute is skipped without a log entry.
    if (!type)
        return 0;

    const QString name = attribute.name();
    // The value is built before the test, so a failed conversion arrives here as a number too; the
    // flag keeps it from being sent.
    const auto sendOrLog = [&](bool fits, const Argument& value, const char* complaint) {
        if (fits)
            return send(runner, "cur_atr_set", {{"attribute", name}, value});
        gen__log_write("ERROR", complaint, qPrintable(name));
        return 0;
    };

    const QString text = attribute.valueToString(UnitsEnum::Inch, false);
    bool isNumber = false;
    switch (*type) {
    // A flag has no value, so its name alone is sent.
    case dml_attr_type::Flag:
        return send(runner, "cur_atr_set", {{"attribute", name}});
    case dml_attr_type::Text:
        return sendOrLog(!text.isEmpty(), {"text", text},
                         QZ_TEXT_8BIT(2656, "text attribute with no value: %s"));
    case dml_attr_type::Option:
        return sendOrLog(!text.isEmpty(), {"option", text},
                         QZ_TEXT_8BIT(2666, "text with options attribute with no value: %s"));
    case dml_attr_type::Integer: {
        // The whole text must be an integer: "12" is sent, while "12.5" is logged and left out.
        const int number = text.toInt(&isNumber);
        return sendOrLog(isNumber, {"int", number},
                         QZ_TEXT_8BIT(2680, "integer attribute with non numerical value: %s"));
    }
    case dml_attr_type::Float: {
        const double number = text.toDouble(&isNumber);
        return sendOrLog(isNumber && std::isfinite(number), {"float", narrowed(number)},
                         QZ_TEXT_8BIT(2695, "flaot attribute with non numerical value: %s"));
    }
    }
    // Reached only by a type that none of the cases names.
    return send(runner, "cur_atr_set");
}

} // namespace

int clearAffectedLayers(LineModeCommandRunner& runner)
{
    // Mode "all" takes every layer out of the affected set, where chooseLayers uses "single" to
    // put one in.
    return send(runner, "affected_layer", {{"name", ""}, {"mode", "all"}, {"affected", false}});
}

CommandExt::CommandExt(TilvaneTemplate* parent, CommandType type)
    : Command(parent, type)
{}

CommandExt::CommandExt(const CommandExt& other)
    : Command(other)
    , mAttributes(other.mAttributes)
    , mLayerFilter(other.mLayerFilter)
{}

CommandExt& CommandExt::operator=(const CommandExt& other)
{
    Command::operator=(other);
    mAttributes = other.mAttributes;
    mLayerFilter = other.mLayerFilter;
    // The count belongs to a run and not to the command's values, so it starts again at 0 and
    // plays no part in operator==.
    mAffectedLayers = 0;
    return *this;
}

bool CommandExt::operator==(const CommandExt& other) const
{
    return Command::operator==(other) && mAttributes == other.mAttributes
           && mLayerFilter == other.mLayerFilter;
}

int CommandExt::run(const TemplateRunParams& /*params*/, LineModeCommandRunner& runner)
{
    // Reset before the early return and before any step that may fail, so no count from an earlier
    // run survives.
    mAffectedLayers = 0;
    if (mLayerFilter.text().isEmpty())
        return 0;

    QZ_TRY(send(runner, "clear_layers"));
    // Without this, layers that an earlier command left affected would be worked on together with
    // those of the filter.
    QZ_TRY(clearAffectedLayers(runner));
    QZ_TRY(setAffectedLayers(runner));
    // The reset has to precede the loop, which only adds: attributes of an earlier command would
    // otherwise stay current.
    QZ_TRY(send(runner, "cur_atr_reset"));
    for (const DmlAttribute& attribute : mAttributes.list())
        QZ_TRY(setCurrentAttribute(runner, attribute));
    return 0;
}

int CommandExt::setAffectedLayers(LineModeCommandRunner& runner)
{
    if (mLayerFilter.text().isEmpty())
        return 0;
    QZ_TRY(chooseLayers(runner, mLayerFilter.text()));
    QZ_TRY(send(runner, "affected_layers"));
    // The response is a list parted by semicolons, and empty parts do not count: "top;bottom;"
    // gives 2. An empty response is no failure and leaves the count as it was, which is 0 when
    // called from run.
    if (!runner.response().isEmpty())
        mAffectedLayers = runner.response().splitRef(';', Qt::SkipEmptyParts).size();
    return 0;
}

// The General group of Command is not added here, so a derived class that wants "units" among its
// properties has to call Command::getProperties itself.
void CommandExt::getProperties(QList<BaseProperty*>& list)
{
    PropertyListBuilder add(list, *this);
    add.text("title", QZ_TEXT(2770, "Title"), *namePtr())
        .description(QZ_TEXT(2771, "Enter a description to identify the Action"));
    add.property<Properties::LayerProperty>("Layer filter", QZ_TEXT(1923, "Layer Filter"),
                                            mLayerFilter.mText);
    add.property<Properties::DmlAttrsProperty>("Attributes", QZ_TEXT(2781, "ODB++ Attributes"), &mAttributes);
}

QStringList CommandExt::getPropertyOptions(const QString& name, bool fullList) const
{
    return sameName(name, DmlSymbol::systems.property) ? DmlSymbol::systems.texts()
                                                       : Command::getPropertyOptions(name, fullList);
}

} // namespace Tilvane
