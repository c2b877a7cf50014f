/*
 * Builds a new command for a tool box action and fills in its starting values; the caller owns the
 * result and nothing is kept between calls. makeActionCommand picks a maker by the action, and the
 * maker uses the sub id to pick a variant, mostly through a table whose row order is the sub id
 * order. Physical lengths are converted to the context's units, while features, patterns and break
 * tabs also take sizes from the panel or the board. Sub ids outside a table fall back to a default
 * instead of failing.
 */
#include "graphics/qz_gview/qz_action_commands.h"

#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "model/qz_command/qz_barcode_command.h"
#include "model/qz_command/qz_breaktab_command.h"
#include "model/qz_command/qz_corners_command.h"
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_command/qz_script_command.h"
#include "model/qz_command/qz_surface_command.h"
#include "model/qz_command/qz_text_command.h"
#include "model/qz_command/qz_vcuts_command.h"

namespace Tilvane {
namespace {

// The moat, the V-cuts and the break tabs use this filter and ignore the context's own.
constexpr const char* routFilter = "(type=rout&context=board&side=top|bottom|inner|none)";

/// The tables below are in the order of the sub ids.
template <class Row, std::size_t Count>
const Row* rowOf(const Row (&table)[Count], int subId)
{
    // std::ssize is signed, so the comparison with an int involves no conversion to unsigned.
    return subId >= 0 && subId < std::ssize(table) ? &table[subId] : nullptr;
}

// Returns the concrete class, so that a maker can still call that class's own setters before the
// result is handed on as a Command.
template <class Class>
std::unique_ptr<Class> makeOnLayers(UnitsEnum units, const QString& layerFilter)
{
    auto command = std::make_unique<Class>();
    command->setUnits(units);
    command->setLayerFilter(LayerFilterSpec(layerFilter));
    return command;
}

std::unique_ptr<Command> makeMoat(UnitsEnum units)
{
    auto moat = std::make_unique<CreateMoatCommand>();
    setUpMoat(*moat, units);
    return moat;
}

// Sub id 0 is taken by the moat in makeActionCommand, so the first option is not picked by its row
// from there: 1 gives horizontal cuts, 2 vertical ones, and any other, such as 3, falls back to
// grid cuts.
std::unique_ptr<Command> makeVCuts(int subId, UnitsEnum units)
{
    constexpr CutOption options[] = {CutOption::GridCuts, CutOption::HorizontalCuts, CutOption::VerticalCuts};
    const CutOption* option = rowOf(options, subId);
    const float spacing = (0.5_mm).in(units);
    auto cuts = makeOnLayers<AddVCutsCommand>(units, routFilter);
    cuts->setParameters(2 * spacing, spacing, spacing, false, option ? *option : CutOption::GridCuts);
    return cuts;
}

std::unique_ptr<Command> makeBreakTabs(int subId, const ActionContext& context)
{
    using enum dml_brktab_type;
    constexpr BreakTabType types[] = {Angled,   AngledPerforated,   Simple,         Perforated,
                                      Inverted, InvertedPerforated, MultiPerforated};
    // All break tab sizes follow the shorter side of the board, not the panel: a side of 80 gives
    // spacings of 4, 12 and 32 and a symbol size of 8.
    const float shorterSide = toUnits(std::min(context.board.width(), context.board.height()), context.units);
    const auto spacing = [&](double share) {
        return TabSpacing{SpacingType::InWorkingUnits, narrowed(share * shorterSide)};
    };

    auto tabs = makeOnLayers<AddBreakTabCommand>(context.units, routFilter);
    tabs->setMultiplePlacement(TabSide::AllSides, TabStart::CenterOut, TabFollow::FollowSide, spacing(0.05),
                               spacing(0.15), spacing(0.4), UnderComponents::Yes);
    BreakTabSymbol symbol;
    // Like the mouse bites, the exit and entry start with their inch values in any units.
    if (const BreakTabType* type = rowOf(types, subId))
        symbol.setValues(*type, narrowed(0.1 * shorterSide), (1_mil).in(UnitsEnum::Inch), 30,
                         defaultMouseBites);
    // Also set for an unknown sub id, then with the symbol's default values.
    tabs->setBreakTabSymbol(symbol);
    return tabs;
}

enum class PadUse { Plain, Fiducial, ToolingHole, BadBoardMark, GoodBoardMark };

/// Each "%n" of the symbol's name is that share of the feature's size.
struct PadPreset
{
    PadUse use = PadUse::Plain;
    const char* symbol = "";
    // Shares that a row leaves out are 0; symbolName skips them once the name has no placeholder
    // left.
    std::array<double, 3> shares = {1};
};

// These three ids must match the rows of padPresets marked as surface, text and barcode. A row
// inserted above those moves them, and the constants have to move along.
constexpr int surfaceSubId = 14;
constexpr int textSubId = 15;
constexpr int barcodeSubId = 16;

constexpr PadPreset padPresets[] = {
    {PadUse::Fiducial, "r%1"},
    {PadUse::Fiducial, "donut_r%1x%2", {1, 0.8}},
    {PadUse::Fiducial, "s%1"},
    {PadUse::Fiducial, "di%1x%1"},
    {PadUse::Fiducial, "cross%1x%1x%2x%2x50x50xs", {1, 0.1}},
    {PadUse::Fiducial, "bfs%1"},
    {PadUse::Fiducial, "bfr%1"},
    {PadUse::ToolingHole, "r%1"},
    {PadUse::BadBoardMark, "r%1"},
    {PadUse::BadBoardMark, "s%1"},
    {PadUse::BadBoardMark, "rect%1x%2", {1, 0.6}},
    {PadUse::GoodBoardMark, "r%1"},
    {PadUse::GoodBoardMark, "s%1"},
    {PadUse::GoodBoardMark, "rect%1x%2", {1, 0.6}},
    {PadUse::Plain, "rect%1x%2", {1, 0.6}}, // the surface
    {},                                     // the text
    {},                                     // the barcode
    {PadUse::Plain, "moire%2x%3x3x%2x%1x0", {1, 0.05, 0.1}},
};

// Each arg() call replaces every occurrence of the lowest numbered placeholder, so the shares go
// in by number, not by position: size 100 turns "cross%1x%1x%2x%2x50x50xs" into
// "cross100x100x10x10x50x50xs". The test for '%' avoids calling arg() with nothing to replace, and
// an empty symbol stays empty.
QString symbolName(const PadPreset& preset, int size)
{
    QString name = QLatin1String(preset.symbol);
    for (const double share : preset.shares) {
        if (name.contains('%'))
            name = name.arg(truncated(narrowed(size) * share));
    }
    return name;
}

std::vector<DmlAttribute> attributesOf(PadUse use)
{
    switch (use) {
    case PadUse::Fiducial:
        return {DmlAttribute(".pad_usage", "g_fiducial")};
    case PadUse::ToolingHole:
        return {DmlAttribute(".pad_usage", "tooling_hole"), DmlAttribute(".tooling_hole", true),
                DmlAttribute(".drill", "non_plated")};
    case PadUse::BadBoardMark:
        return {DmlAttribute(".board_mark", "bbm")};
    case PadUse::GoodBoardMark:
        return {DmlAttribute(".board_mark", "gpm")};
    default:
        return {};
    }
}

// Returns the common base class, so that makeFeature can give a symbol and attributes to each kind
// alike. The size is in host units and matters only to the surface here; text and barcode have
// fixed lengths, and other sub ids get a plain feature whose size lies in its symbol.
std::unique_ptr<AddFeatureCommand> makeFeatureOfKind(int subId, int size, const ActionContext& context)
{
    const UnitsEnum units = context.units;
    if (subId == surfaceSubId) {
        // The factor 0.6 repeats the shares in the surface's preset row, so change both together.
        auto surface = makeOnLayers<AddRectangleSurfaceComm>(units, context.layerFilter);
        surface->setSurfaceSize(toUnits(size, units), toUnits(0.6 * size, units));
        return surface;
    }
    if (subId == textSubId) {
        auto text = makeOnLayers<AddTextComm>(units, context.layerFilter);
        text->setTextParameters((600_mil).in(units), (600_mil).in(units), (50_mil).in(units),
                                LetteringCommand::standardFont);
        text->setText("Hello World!");
        return text;
    }
    if (subId == barcodeSubId) {
        auto barcode = makeOnLayers<AddBarcodeComm>(units, context.layerFilter);
        barcode->setBarcodeParameters((200_mil).in(units), true);
        barcode->setCaption(true, TextSide::Top, LetteringCommand::standardFont);
        barcode->setText("BARCODE");
        return barcode;
    }
    return makeOnLayers<AddFeatureCommand>(units, context.layerFilter);
}

std::unique_ptr<Command> makeFeature(int subId, const ActionContext& context)
{
    const PadPreset* row = rowOf(padPresets, subId);
    const PadPreset preset = row ? *row : PadPreset();
    // On a panel of 18000 by 12000 the sum is 30000, which gives 300 for a pad and 750 for the
    // surface.
    const int size = context.panelShare(subId == surfaceSubId ? 40 : 100);

    std::unique_ptr<AddFeatureCommand> feature = makeFeatureOfKind(subId, size, context);
    // The numbers in a symbol's name are in small units, unlike the host units of size, and the
    // flag beside the name tells whether those are metric.
    feature->setSymbol({symbolName(preset, truncated(Units::pixels2SmallUnits(size, context.units))),
                        Units::isMetric(context.units)});
    for (const DmlAttribute& attribute : attributesOf(preset.use))
        feature->addAttribute(attribute);
    return feature;
}

struct FillPreset
{
    FillType type;
    FillPolarity polarity = FillPolarity::PositiveFill;
    // Read only for PositiveHatch; other rows carry the default without effect.
    HatchType hatch = HatchType::Vertical;
};

constexpr FillPreset fillPresets[] = {
    {FillType::SolidFill},
    {FillType::RasterFill},
    {FillType::SolidFill, FillPolarity::NegativeFill},
    {FillType::PositiveDots},
    {FillType::NegativeDots},
    {.type = FillType::PositiveHatch, .hatch = HatchType::Vertical},
    {.type = FillType::PositiveHatch, .hatch = HatchType::Horizontal},
    {.type = FillType::PositiveHatch, .hatch = HatchType::Slash},
    {.type = FillType::PositiveHatch, .hatch = HatchType::BackSlash},
    {.type = FillType::PositiveHatch, .hatch = HatchType::Cross},
    {.type = FillType::PositiveHatch, .hatch = HatchType::DiagCross},
    {FillType::UserDefined},
};

std::unique_ptr<Command> makeFill(int subId, const ActionContext& context)
{
    const UnitsEnum units = context.units;
    auto fill = makeOnLayers<PatternFillCommand>(units, context.layerFilter);
    fill->setSpacings((1_mm).in(units), (1_mm).in(units), (5_mm).in(units), (2.5_mm).in(units),
                      (100_inch).in(units));
    const FillPreset* preset = rowOf(fillPresets, subId);
    // An unknown sub id ends here with the spacings set, but no symbol directives or fill type.
    if (!preset)
        return fill;

    // Solid, raster and user-defined fills are neither dotted nor hatched, so they get no size,
    // and false as the last argument of setFillType.
    const bool dotted = preset->type == FillType::PositiveDots || preset->type == FillType::NegativeDots;
    const bool hatched = preset->type == FillType::PositiveHatch;
    // Dots and hatches share this size: a panel of 18000 by 12000 gives 75 host units before the
    // conversion.
    const float size = toUnits(context.panelShare(400), units);
    fill->setSymbolDirectives(!hatched, hatched, hatched, FillOrigin::Datum);
    if (dotted)
        fill->setDotParameters(size, size, false);
    if (hatched)
        fill->setHatchParameters(size, size, preset->hatch);
    fill->setFillType(preset->type, preset->polarity, dotted || hatched);
    return fill;
}

std::unique_ptr<Command> makeCorners(int subId, UnitsEnum units)
{
    // The sub id is the enumerator's value itself and is not checked, so renumbering CornerStyle
    // changes what the actions make. Chamfer uses the second and third parameter, Round the first;
    // any other value becomes Round with a size of 0.
    const CornerStyle style{subId};
    const float size = Length{0.1F, UnitsEnum::Inch}.in(units);
    auto corners = std::make_unique<RoundCornersCommand>();
    corners->setUnits(units);
    if (style == CornerStyle::Chamfer)
        corners->setParameters(0, size, size, style);
    else
        corners->setParameters(style == CornerStyle::Round ? size : 0, 0, 0, CornerStyle::Round);
    return corners;
}

std::unique_ptr<Command> makeScript(const ActionContext& context)
{
    auto script = makeOnLayers<RunScriptCommand>(context.units, context.layerFilter);
    script->setValues({.scriptLocation = ScriptLocation::SystemScripts});
    return script;
}

} // namespace

// makeMoat goes through here as well, so a moat brought back starts with the same values as a new
// one. The 2 mm become about 0.0787 in inches.
void setUpMoat(CreateMoatCommand& moat, UnitsEnum units)
{
    moat.setUnits(units);
    moat.setLayerFilter(LayerFilterSpec(routFilter));
    moat.setParameters((2_mm).in(units), CapEnding::Round, false);
}

std::unique_ptr<Command> makeActionCommand(ActionId action, int subId, const ActionContext& context)
{
    switch (action) {
    case ActionId::MechanicalFeature:
        return isMoatAction(action, subId) ? makeMoat(context.units) : makeVCuts(subId, context.units);
    case ActionId::BreakTab:
        return makeBreakTabs(subId, context);
    case ActionId::Feature:
        return makeFeature(subId, context);
    case ActionId::PatternFill:
        return makeFill(subId, context);
    case ActionId::PanelCorners:
        return makeCorners(subId, context.units);
    case ActionId::Script:
        return makeScript(context);
    default:
        return nullptr;
    }
}

} // namespace Tilvane
