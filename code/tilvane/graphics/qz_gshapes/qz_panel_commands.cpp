/*
 * Holds the panel's commands and the items that show them. addCommand splits what it gets:
 * placeable commands go to an ordered list, the profile and the step-and-repeat are taken over by
 * the panel itself, and others are kept under their index in the model. setCommandOrder sorts the
 * list and stacks the items to match. createTemplate merges all of them into one sequence of
 * clones, with the kept commands as near their old index as the rest allows.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_template/qz_template.h"

#include <QHash>

namespace Tilvane {
namespace {

bool isPlaceable(CommandType type)
{
    // The test relies on the order of the enumerators: a type added between these two becomes
    // placeable.
    return type >= CommandType::CreateMoat && type <= CommandType::RunScript
           && type != CommandType::SimpleSnR;
}

} // namespace

Command* PanelGShape::addCommand(std::unique_ptr<Command> command, int modelIndex)
{
    if (!command)
        return nullptr;

    if (isPlaceable(command->commType())) {
        Command* placed = mPlacedCommands.emplace_back(std::move(command)).get();
        // Registered ahead of renewCommand, because createFeatureItems turns down a command that
        // is not placed.
        mPlacedSet.insert(placed);
        placed->setCallbackReceiver(this);
        renewCommand(*placed);
        update();
        return placed;
    }

    if (const auto* profile = dynamic_cast<const SetProfileCommand*>(command.get())) {
        setProfile(*profile);
        mProfileIndex = modelIndex;
    } else if (const auto* stepAndRepeat = dynamic_cast<const SimpleSnRCommand*>(command.get())) {
        setStepAndRepeat(*stepAndRepeat);
        mStepAndRepeatIndex = modelIndex;
    } else if (modelIndex >= 0) {
        // Without an index createTemplate could not put the command back, so it is dropped.
        mKeptCommands.emplace(modelIndex, std::move(command));
    }
    // Null is no sign of failure: commands that are taken in without being placed end here too.
    return nullptr;
}

void PanelGShape::renewCommand(Command& command)
{
    // A feature's item rebuilds the preview itself.
    if (createFeatureItems(&command).isEmpty())
        command.update();
}

QList<Command*> PanelGShape::placedCommands() const
{
    QList<Command*> commands;
    commands.reserve(static_cast<int>(mPlacedCommands.size()));
    for (const auto& command : mPlacedCommands)
        commands.append(command.get());
    return commands;
}

void PanelGShape::setCommandOrder(const QList<Command*>& order)
{
    QHash<const Command*, int> ranks;
    for (int rank = 0; const Command* command : order)
        ranks.insert(command, rank++);
    // Commands missing from the order share the last rank and keep their sequence: with A, B, C, D
    // placed and C, A given, the result is C, A, B, D.
    std::ranges::stable_sort(mPlacedCommands, {},
                             [&](const auto& command) { return ranks.value(command.get(), order.size()); });

    for (qreal z = ZValue::feature; const auto& command : mPlacedCommands) {
        if (FeatureGShape* item = featureItem(command.get()))
            item->setZValue(z);
        // Commands without an item take up a step too, so an item's height follows its place in
        // the list.
        ++z;
    }
    update();
}

CreateMoatCommand* PanelGShape::firstMoatCommand() const
{
    const auto found = std::ranges::find(mPlacedCommands, CommandType::CreateMoat, &Command::commType);
    return found == mPlacedCommands.end() ? nullptr : static_cast<CreateMoatCommand*>(found->get());
}

QList<AddFeatureCommand*> PanelGShape::selectedFeatureCommands() const
{
    QList<AddFeatureCommand*> features;
    for (const auto& command : mPlacedCommands) {
        if (isFeature(command->commType()) && command->isSelected() && command->isVisible()
            && !command->isHidden())
            features.append(static_cast<AddFeatureCommand*>(command.get()));
    }
    return features;
}

FeatureGShape* PanelGShape::featureItem(const Command* command) const
{
    return isPlaced(command) ? FeatureGShape::itemOf(*command) : nullptr;
}

QList<GShape*> PanelGShape::createFeatureItems(Command* command)
{
    if (!isPlaced(command) || !isFeature(command->commType()))
        return {};

    FeatureGShape* item = featureItem(command);
    if (!item) {
        item = new FeatureGShape(this);
        // The height of the last place, which fits a command just added: the third one gets
        // feature + 2.
        item->setZValue(ZValue::feature + static_cast<qreal>(mPlacedCommands.size()) - 1);
    }
    const Updating updating(*item);
    item->setCommand(command);
    update();
    return {item};
}

void PanelGShape::updateFeaturePositions()
{
    for (const auto& command : mPlacedCommands) {
        if (FeatureGShape* item = featureItem(command.get()))
            item->updatePosition(false);
    }
}

std::unique_ptr<TilvaneTemplate> PanelGShape::createTemplate() const
{
    // Indices may be equal; such entries keep the order of insertion, kept commands first.
    std::multimap<int, const Command*> pinned;
    for (const auto& [index, command] : mKeptCommands)
        pinned.emplace(index, command.get());
    QList<Command*> others = placedCommands();

    // Moved from before a kept command to the end, these two would let others take their places and run
    // ahead of it: a moat before the boards are there.
    const auto addOwn = [&](Command* own, int index) {
        // With one command kept at 3, an own command from 1 is pinned and one from 5 joins the
        // others.
        if (index >= 0 && mKeptCommands.upper_bound(index) != mKeptCommands.end())
            pinned.emplace(index, own);
        else
            others.append(own);
    };
    addOwn(mProfile.get(), mProfileIndex);
    addOwn(mStepAndRepeat.get(), mStepAndRepeatIndex);

    auto model = std::make_unique<TilvaneTemplate>();
    auto next = pinned.cbegin();
    // Deleted commands are not saved, so they take up no index.
    int savedCount = 0;
    for (const Command* command : std::as_const(others)) {
        // Commands pinned at 0 and 2 with others A, B, C give pinned, A, pinned, B, C: after A the
        // count is 2, so the second one goes in before B.
        for (; next != pinned.cend() && next->first <= savedCount; ++next, ++savedCount)
            model->addCommand(next->second->clone());
        model->addCommand(command->clone());
        savedCount += command->isHidden() ? 0 : 1;
    }
    // Indices beyond the saved others end up here, still in ascending order.
    for (; next != pinned.cend(); ++next)
        model->addCommand(next->second->clone());
    return model;
}

} // namespace Tilvane
