#include "database/attribute_library.h"
#include "database/layer_filter.h"
#include "interpreter/host_command.h"

#include <QCache>

#include <algorithm>

namespace Quemora {
namespace {

/// Makes the layers that are `chosen` affected or not, and leaves the others as they are.
template <class Predicate>
void setAffected(const Call& call, bool affected, const Predicate& chosen)
{
    QStringList names;
    for (const Layer& layer : call.job->layers) {
        if (chosen(layer) ? affected : call.group->affectedLayers.contains(layer.name))
            names.append(layer.name);
    }
    call.group->affectedLayers = names;
}

int clearLayers(const Call& call)
{
    call.group->affectedLayers.clear();
    return 0;
}

constexpr ArgumentRule layerRules[] = {
    ArgumentRule("name").neededWith("mode", "single"), {"mode", "single|all"}, {"affected", yesOrNo}};

int affectedLayer(const Call& call)
{
    const QString name = call.line.value("name");
    const bool all = call.line.value("mode") == QLatin1String("all");
    if (!all && std::ranges::count(call.job->layers, name, &Layer::name) == 0)
        return call.line.refuse(
            QStringLiteral("the job \"%1\" has no layer \"%2\"").arg(call.group->step.job, name));
    setAffected(call, call.line.value("affected") == QLatin1String("yes"),
                [&](const Layer& layer) { return all || layer.name == name; });
    return 0;
}

constexpr ArgumentRule filterRules[] = {{"filter"}};

int affectedFilter(const Call& call)
{
    // A model sends the same few filters over and over.
    static QCache<QString, LayerChoice> known;

    const QString text = call.line.value("filter");
    if (!known.contains(text)) {
        const std::optional<LayerChoice> parsed = LayerChoice::parse(text);
        if (!parsed)
            return 1;
        known.insert(text, new LayerChoice(*parsed));
    }
    const LayerChoice& choice = *known.object(text);
    setAffected(call, true, [&](const Layer& layer) { return choice.matches(layer); });
    return 0;
}

int affectedLayers(const Call& call)
{
    call.reply.text = call.group->affectedLayers.join(';');
    return 0;
}

int resetAttributes(const Call& call)
{
    call.group->attributes.clear();
    return 0;
}

constexpr ArgumentRule attributeRules[] = {
    {"attribute"},
    ArgumentRule("text").optional(),
    ArgumentRule("option").optional(),
    ArgumentRule("int", ValueKind::Integer).optional(),
    ArgumentRule("float", ValueKind::Number).optional(),
};

int setAttribute(const Call& call)
{
    // By dml_attr_type.
    constexpr const char* valueKeys[] = {nullptr, "text", "option", "int", "float"};

    const QString name = call.line.value("attribute");
    const dml_attribute* attribute = findAttribute(name);
    if (!attribute)
        return call.line.refuse(QStringLiteral("there is no attribute \"%1\"").arg(name));

    const char* key = valueKeys[static_cast<int>(attribute->type)];
    if (call.line.arguments.size() != (key ? 2U : 1U) || (key && !call.line.find(key)))
        return call.line.refuse(name + (key ? " takes its value as " + QString(key) : " takes no value"));
    const QString value = key ? call.line.value(key) : QString();
    if (attribute->type == dml_attr_type::Option && !optionsOf(*attribute).contains(value))
        return call.line.refuse(QStringLiteral("\"%1\" is not an option of %2").arg(value, name));
    call.group->attributes.insert(name, value);
    return 0;
}

constexpr HostCommand commands[] = {
    {"clear_layers", CommandScope::Group, {}, clearLayers},
    {"affected_layer", CommandScope::Group, layerRules, affectedLayer},
    {"affected_filter", CommandScope::Group, filterRules, affectedFilter},
    {"affected_layers", CommandScope::Group, {}, affectedLayers},
    {"cur_atr_reset", CommandScope::Group, {}, resetAttributes},
    {"cur_atr_set", CommandScope::Group, attributeRules, setAttribute},
};

} // namespace

std::span<const HostCommand> selectionCommands()
{
    return commands;
}

} // namespace Quemora
