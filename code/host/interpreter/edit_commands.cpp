/*
 * Records editing commands as entries of the group's step instead of carrying them out. The tables
 * of rules describe the arguments, and the command table at the end ties each name to its rules
 * and to a function. Those functions differ in whether the entry takes the group's affected layers
 * and current attributes, and all of them end in addEntry. Break tabs are also checked for their
 * geometry before they are recorded.
 */
#include "database/breaktab_library.h"
#include "interpreter/host_command.h"

#include <algorithm>

namespace Quemora {
namespace {

using enum ValueKind;
using Rule = ArgumentRule;

// The type of the second item picks the constructor: a ValueKind sets the kind, while a text is a
// list of allowed words. A rule is required unless it says otherwise.
constexpr Rule stepAndRepeatRules[] = {
    {"line", Count}, {"x", Number},  {"y", Number},     {"nx", Count},     {"ny", Count},
    {"dx", Number},  {"dy", Number}, {"angle", Number}, {"flip", yesOrNo},
};

// The conditions lift the requirement, not the check: with gold_plate="no", gold_side may be left
// out, but if given it must still be one of its words.
constexpr Rule automaticRules[] = {
    {"num_mode", "multiple"},
    {"xmin", Number},
    {"ymin", Number},
    {"width", Size},
    {"height", Size},
    {"gold_plate", yesOrNo},
    Rule("gold_side", "top|bottom|left|right").neededWith("gold_plate", "yes"),
    {"orientation", "any|horizontal|vertical"},
    {"active_margins", yesOrNo},
    Rule("top_active", Number).neededWith("active_margins", "yes"),
    Rule("bottom_active", Number).neededWith("active_margins", "yes"),
    Rule("left_active", Number).neededWith("active_margins", "yes"),
    Rule("right_active", Number).neededWith("active_margins", "yes"),
    {"step_xy_margin", yesOrNo},
    Rule("step_margin_x", Number).neededWith("step_xy_margin", "yes"),
    Rule("step_margin_y", Number).neededWith("step_xy_margin", "yes"),
};

// Size accepts 0, so a radius of 0 passes these rules.
constexpr Rule cornerRules[] = {{"radius_x", Size}, {"radius_y", Size}, {"style", "round|chamfer"}};

constexpr Rule moatRules[] = {{"line_width", Size}, {"line_cap", "round|square"}, {"allow_overlap", yesOrNo}};

constexpr Rule vCutRules[] = {
    {"line_width", Size},
    {"min_board_spacing", Size},
    {"min_panel_spacing", Size},
    {"cut_between", yesOrNo},
    {"cut_option", "GridCuts|HorizontalCuts|VerticalCuts"},
};

// Tells how the length beside it is meant. That length is checked as a plain number, whichever of
// the two is given.
constexpr const char* valueTypes = "InWorkingUnits|InPercentage";

// The symbol is plain text here, because addBreakTabs looks it up itself. Conditions are found by
// key, so placement_type may stand below the rules that depend on it. The words of
// under_components are capitalised, and "yes" is refused there.
constexpr Rule breakTabRules[] = {
    {"brktab_symbol"},
    {"length", Size},
    {"mousebite_num", Count},
    {"mousebite_diam", Size},
    {"mousebite_spacing", Size},
    {"mousebite_offset", Number},
    {"mousebite_edge_diam", Size},
    {"mousebite_edge_entry", Size},
    {"ee_length", Size},
    {"ee_angle", Count},
    {"corner_spacing", Size},
    {"corner_spacing_val_type", valueTypes},
    {"min_brktab_spacing", Size},
    {"min_brktab_spacing_val_type", valueTypes},
    {"max_brktab_spacing", Size},
    {"max_brktab_spacing_val_type", valueTypes},
    Rule("single_distance", Number).neededWith("placement_type", "SinglePlacement"),
    Rule("single_distance_val_type", valueTypes).neededWith("placement_type", "SinglePlacement"),
    Rule("follow_mode", "FollowBoardProfile|FollowSide").neededWith("placement_type", "MultiplePlacements"),
    {"side", "TopSide|BottomSide|LeftSide|RightSide|AllSides"},
    {"start_from", "LeftToRight|RightToLeft|BottomUp|TopDown|CenterOut"},
    {"placement_type", "MultiplePlacements|SinglePlacement"},
    {"under_components", "Yes|No"},
};

// The conditions form a chain: feature="text" calls for text_type, and text_type="barcode" calls
// for the bar arguments. The latter look at text_type alone, whatever the feature is.
constexpr Rule featureRules[] = {
    {"feature", "pad|text"},
    {"attributes", yesOrNo},
    {"ref_type", "panel|board|board_limit"},
    {"ref_pos", "top_left|top_center|top_right|center_left|center|center_right|bottom_left|bottom_center|"
                "bottom_right"},
    {"x", Number},
    {"y", Number},
    Rule("symbol", Symbol).neededWith("feature", "pad"),
    {"angle", Number},
    {"mirror", yesOrNo},
    {"polarity", "positive|negative"},
    Rule("text_type", "string|barcode").neededWith("feature", "text"),
    Rule("text").neededWith("feature", "text"),
    Rule("x_size", Size).neededWith("feature", "text"),
    Rule("y_size", Size).neededWith("feature", "text"),
    Rule("w_factor", Size).neededWith("feature", "text"),
    Rule("fontname", Font).neededWith("feature", "text"),
    Rule("bar_char_set", "full_ascii").neededWith("text_type", "barcode"),
    Rule("bar_checksum", yesOrNo).neededWith("text_type", "barcode"),
    Rule("bar_background", yesOrNo).neededWith("text_type", "barcode"),
    Rule("bar_add_string", yesOrNo).neededWith("text_type", "barcode"),
    Rule("bar_add_string_pos", "Top|Bottom").neededWith("text_type", "barcode"),
    Rule("bar_width", Size).neededWith("text_type", "barcode"),
    Rule("bar_height", Size).neededWith("text_type", "barcode"),
};

// These are the types of fill_params other than solid. A new pattern type has to be added both
// here and to the words of "type", or its symbol and spacing would not be demanded.
constexpr const char* patternTypes = "dot_pos|dot_neg|hatch_pos|hatch_neg|pattern";

// Another chain: type="solid" calls for solid_type, and solid_type="fill" calls for min_brush and
// use_arcs.
constexpr Rule fillStyleRules[] = {
    {"type", "solid|dot_pos|dot_neg|hatch_pos|hatch_neg|pattern"},
    Rule("solid_type", "surface|fill").neededWith("type", "solid"),
    Rule("min_brush", Size).neededWith("solid_type", "fill"),
    Rule("use_arcs", yesOrNo).neededWith("solid_type", "fill"),
    Rule("symbol", Symbol).neededWith("type", patternTypes),
    Rule("dx", Size).neededWith("type", patternTypes),
    Rule("dy", Size).neededWith("type", patternTypes),
    Rule("origin_type", "datum|limits").neededWith("type", patternTypes),
    Rule("break_partial", yesOrNo).neededWith("type", patternTypes),
    Rule("cut_prims", yesOrNo).neededWith("type", patternTypes),
    Rule("outline_draw", yesOrNo).neededWith("type", patternTypes),
    Rule("outline_width", Size).optional(),
    Rule("outline_invert", yesOrNo).optional(),
};

// A margin is demanded only when its kind of object is considered. Without the optional
// "attributes" the entry gets none.
constexpr Rule fillRules[] = {
    {"nest_sr", yesOrNo},
    {"polarity", "positive|negative"},
    {"dest", "affected_layers"},
    {"consider_feat", yesOrNo},
    Rule("feat_margin", Size).neededWith("consider_feat", "yes"),
    Rule("consider_brd_feat", yesOrNo).neededWith("consider_feat", "yes"),
    {"consider_drill", yesOrNo},
    Rule("drill_margin", Size).neededWith("consider_drill", "yes"),
    Rule("consider_brd_drill", yesOrNo).neededWith("consider_drill", "yes"),
    {"sr_margin", Size},
    {"step_margin", Size},
    {"step_max_dist", Size},
    Rule("attributes", yesOrNo).optional(),
};

// Returns 1 and records nothing when the group's step can't be found. The units go into the entry
// because the line is kept as text: a width of "0.5" means nothing without them.
int addEntry(const Call& call, const QStringList& layers, const AttributeValues& attributes)
{
    Step* step = JobStore::instance().step(call.group->step);
    if (step)
        step->newEntries.push_back({call.line.text(), call.units, layers, attributes});
    return step ? 0 : 1;
}

// For commands that concern the step as a whole: the entry names no layers and carries no
// attributes.
int editStep(const Call& call)
{
    return addEntry(call, {}, {});
}

// Takes the layers and attributes that the group has when the command runs, so they must be set
// beforehand.
int editLayers(const Call& call)
{
    return addEntry(call, call.group->affectedLayers, call.group->attributes);
}

/// For the commands that take the current attributes only when they are told to.
int editLayersAsTold(const Call& call)
{
    // Anything but "yes" means no attributes. The rules of fill_params have no such argument, so
    // its entries carry none.
    const bool withAttributes = call.line.value("attributes") == QLatin1String("yes");
    return addEntry(call, call.group->affectedLayers,
                    withAttributes ? call.group->attributes : AttributeValues());
}

// The rules judge one value at a time; this also has breaktabRefusal judge the measures together,
// and records the line only if that gives no objection.
int addBreakTabs(const Call& call)
{
    const Line& line = call.line;
    const auto& names = Breaktab::breaktabTypeToName;
    const auto type =
        std::ranges::find_if(names, [&](const char* name) { return line.value("brktab_symbol") == name; });
    // Must come before the cast below, which would otherwise turn the end position into a type.
    if (type == names.end())
        return line.refuse(QStringLiteral("there is no break tab \"%1\"").arg(line.value("brktab_symbol")));

    const auto length = [&](const char* key) {
        return QuemoraGenerics::Units::units2Pixels(line.value(key).toDouble(), call.units);
    };
    // The position of the name serves as the enum value, the third name giving 2, so the order of
    // breaktabTypeToName has to match dml_brktab_type. The angle and the hole count are whole
    // numbers without a unit and are not converted.
    const QString refusal = breaktabRefusal({
        .type = static_cast<dml_brktab_type>(type - names.begin()),
        .length = length("length"),
        .exitEntryLength = length("ee_length"),
        .exitEntryAngle = line.value("ee_angle").toInt(),
        .holeCount = line.value("mousebite_num").toInt(),
        .holeDiameter = length("mousebite_diam"),
        .holeSpacing = length("mousebite_spacing"),
        .holeOffset = length("mousebite_offset"),
        .edgeDiameter = length("mousebite_edge_diam"),
        .edgeEntry = length("mousebite_edge_entry"),
    });
    // The converted lengths serve the check alone; the entry keeps the line as it was written.
    return refusal.isEmpty() ? editLayers(call) : line.refuse(refusal);
}

// The functions use call.group without testing it, so a command listed here needs the Group scope.
constexpr HostCommand commands[] = {
    {"sr_tab_add", CommandScope::Group, stepAndRepeatRules, editStep},
    {"sr_auto", CommandScope::Group, automaticRules, editStep},
    {"qzt_round_profile_corners", CommandScope::Group, cornerRules, editStep},
    {"qzt_create_moat", CommandScope::Group, moatRules, editLayers},
    {"qzt_add_vcuts", CommandScope::Group, vCutRules, editLayers},
    {"qzt_add_breaktabs", CommandScope::Group, breakTabRules, addBreakTabs},
    {"qzt_add_feature", CommandScope::Group, featureRules, editLayersAsTold},
    {"fill_params", CommandScope::Group, fillStyleRules, editLayersAsTold},
    {"sr_fill", CommandScope::Group, fillRules, editLayersAsTold},
};

} // namespace

std::span<const HostCommand> editCommands()
{
    return commands;
}

} // namespace Quemora
