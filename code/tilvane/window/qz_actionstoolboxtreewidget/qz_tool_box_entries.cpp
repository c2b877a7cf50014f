/*
 * Holds the table behind the tool box and derives the names of commands from it. The table lists
 * the rows in display order, and the rows after a header belong to its group. An action is
 * identified by its pair of numbers: rowText() searches the table for the pair to get the label,
 * and actionDescription() puts words around the label according to the kind of action. Whoever
 * renumbers a feature must also adapt the ranges in featureSuffix(), which repeat the grouping of
 * the table.
 */
#include "window/qz_actionstoolboxtreewidget/qz_tool_box_entries.h"

#include "graphics/qz_gview/qz_gview_codes.h"
#include "model/qz_gen/qz_text.h"
#include "window/qz_actionstoolboxtreewidget/qz_actions_tool_box.h"

#define QZ_CATALOG "qz_actionstoolboxtreewidget"

namespace Tilvane {
namespace {

// The numbers keep their defaults, 0 and -1, since a header makes no action.
ToolBoxEntry header(const QString& text)
{
    return {false, text, {}};
}

// The sub id stays at -1, and the tree recognises a sub-header among the children by this negative
// number.
ToolBoxEntry subHeader(const QString& text)
{
    return {true, text, {}};
}

// The sub id must not be negative, or the tree would take the row for a sub-header and disable it.
ToolBoxEntry action(const QString& text, const char* icon, ActionId actionId, int subId)
{
    return {true, text, icon, static_cast<int>(actionId), subId};
}

/// Empty when no row has that action.
QString rowText(int actionId, int subId)
{
    // Headers are searched too, but their sub id of -1 cannot match an action, whose sub ids start
    // at 0.
    for (const ToolBoxEntry& entry : toolBoxEntries()) {
        if (entry.actionId == actionId && entry.subId == subId)
            return entry.text;
    }
    return {};
}

QString featureSuffix(int subId)
{
    // The sub ids of features, with both ends of a range included. They follow the sub-headers of
    // the table, whose labels repeat: "Round" stands for 0, 7, 8 and 11, and the suffix tells
    // these apart in a command's name.
    static const struct
    {
        int firstSubId;
        int lastSubId;
        QString text;
    } suffixes[] = {
        {0, 6, QZ_TEXT(317, " Global Fiducial")}, {7, 7, QZ_TEXT(320, " Tooling Hole")},
        {8, 10, QZ_TEXT(325, " Bad Board Mark")}, {11, 13, QZ_TEXT(330, " Good Board Mark")},
        {14, 15, QZ_TEXT(335, " Feature")},       {17, 17, QZ_TEXT(335, " Feature")},
    };
    // Sub id 9 passes over 0 to 6 and 7 to 7 and stops at 8 to 10, which gives " Bad Board Mark".
    for (const auto& suffix : suffixes) {
        if (subId >= suffix.firstSubId && subId <= suffix.lastSubId)
            return suffix.text;
    }
    // Sub id 16, the barcode, lies in the gap between 15 and 17 and gets no suffix, so its command
    // is "Add Barcode".
    return {};
}

} // namespace

std::span<const ToolBoxEntry> toolBoxEntries()
{
    using enum ActionId;
    // The array is static because the returned span points into it. It is built at the first call,
    // so the texts are looked up then and kept. A new action goes below the header of its group
    // with a pair of numbers that is still free; a label may occur more than once, as "Round" and
    // "Custom" do. The sub ids of the panel corners start at 1, not at 0.
    static const ToolBoxEntry entries[] = {
        header(QZ_TEXT(22, "Create Panel Layout")),
        action(QZ_TEXT(23, "1x1 Board"), "pnl_layout_1x1.png", PanelLayout, 0),
        action(QZ_TEXT(24, "2x1 Boards"), "pnl_layout_2x1.png", PanelLayout, 1),
        action(QZ_TEXT(25, "2x2 Boards"), "pnl_layout_2x2.png", PanelLayout, 2),
        action(QZ_TEXT(26, "Custom Layout"), "pnl_layout_custom.png", PanelLayout, 3),

        header(QZ_TEXT(28, "Add Pattern Fill")),
        action(QZ_TEXT(29, "Solid (positive)"), "pattern_solid.png", PatternFill, 0),
        action(QZ_TEXT(30, "Rasterized (positive)"), "pattern_rasterized.png", PatternFill, 1),
        action(QZ_TEXT(31, "No Pattern (solid negative)"), "pattern_none.png", PatternFill, 2),
        action(QZ_TEXT(32, "Dots (positive)"), "pattern_dots.png", PatternFill, 3),
        action(QZ_TEXT(33, "Dots (negative)"), "pattern_dots_neg.png", PatternFill, 4),
        action(QZ_TEXT(34, "Vertical Lines"), "pattern_vertical_lines.png", PatternFill, 5),
        action(QZ_TEXT(35, "Horizontal Lines"), "pattern_horizontal_lines.png", PatternFill, 6),
        action(QZ_TEXT(36, "Backward Diagonal"), "pattern_slash.png", PatternFill, 7),
        action(QZ_TEXT(37, "Forward Diagonal"), "pattern_backslash.png", PatternFill, 8),
        action(QZ_TEXT(38, "Cross"), "pattern_cross_lines.png", PatternFill, 9),
        action(QZ_TEXT(39, "Diagonal Cross"), "pattern_diag_cross.png", PatternFill, 10),
        action(QZ_TEXT(40, "Custom"), "pattern_custom.png", PatternFill, 11),

        header(QZ_TEXT(42, "Add Features")),
        subHeader(QZ_TEXT(43, "Global Fiducials")),
        action(QZ_TEXT(44, "Round"), "jxv_fsym_round", Feature, 0),
        action(QZ_TEXT(45, "Donut"), "jxv_fsym_donut_r", Feature, 1),
        action(QZ_TEXT(46, "Square"), "jxv_fsym_square", Feature, 2),
        action(QZ_TEXT(47, "Diamond"), "jxv_fsym_diamond", Feature, 3),
        action(QZ_TEXT(48, "Cross"), "jxv_fsym_cross", Feature, 4),
        action(QZ_TEXT(49, "Square butterfly"), "jxv_fsym_bfs", Feature, 5),
        action(QZ_TEXT(50, "Round butterfly"), "jxv_fsym_bfr", Feature, 6),
        subHeader(QZ_TEXT(51, "Tooling Hole")),
        action(QZ_TEXT(52, "Round"), "jxv_fsym_round", Feature, 7),
        subHeader(QZ_TEXT(53, "Bad Board Marks")),
        action(QZ_TEXT(54, "Round"), "jxv_fsym_round", Feature, 8),
        action(QZ_TEXT(55, "Square"), "jxv_fsym_square", Feature, 9),
        action(QZ_TEXT(56, "Rectangle"), "jxv_fsym_rect", Feature, 10),
        subHeader(QZ_TEXT(57, "Good Board Marks")),
        action(QZ_TEXT(58, "Round"), "jxv_fsym_round", Feature, 11),
        action(QZ_TEXT(59, "Square"), "jxv_fsym_square", Feature, 12),
        action(QZ_TEXT(60, "Rectangle"), "jxv_fsym_rect", Feature, 13),
        subHeader(QZ_TEXT(61, "Other Features")),
        action(QZ_TEXT(62, "Rectangle Surface"), "jxv_fsym_rect", Feature, 14),
        action(QZ_TEXT(63, "Text"), "edt_text", Feature, 15),
        action(QZ_TEXT(64, "Barcode"), "barcode", Feature, 16),
        action(QZ_TEXT(65, "Custom"), "jxv_fsym_moire", Feature, 17),

        header(QZ_TEXT(67, "Add Mechanical Feature")),
        action(QZ_TEXT(68, "Moat"), "moat.png", MechanicalFeature, 0),
        action(QZ_TEXT(69, "Horizontal vScore"), "vcut_horizontal.png", MechanicalFeature, 1),
        action(QZ_TEXT(70, "Vertical vScore"), "vcut_vertival.png", MechanicalFeature, 2),
        action(QZ_TEXT(71, "Horizontal & Vertical vScore"), "vcut_h_v.png", MechanicalFeature, 3),

        header(QZ_TEXT(73, "Add Break Tabs")),
        action(QZ_TEXT(74, "Angled exit/entry"), "BT_Angledexitentry.jpg", BreakTab, 0),
        action(QZ_TEXT(75, "Perforated Angled exit/entry"), "BT_Perfangledexitentry.jpg", BreakTab, 1),
        action(QZ_TEXT(76, "Simple"), "BT_Simple.jpg", BreakTab, 2),
        action(QZ_TEXT(77, "Perforated"), "BT_Perforated.jpg", BreakTab, 3),
        action(QZ_TEXT(78, "Inverted exit/entry"), "BT_Invertexitentry.jpg", BreakTab, 4),
        action(QZ_TEXT(79, "Perforated Inverted exit/entry"), "BT_Perfinvertexitentry.jpg", BreakTab, 5),
        action(QZ_TEXT(80, "Multi-Perforated"), "BT_Multiperf.jpg", BreakTab, 6),

        header(QZ_TEXT(82, "Panel Corners")),
        action(QZ_TEXT(83, "Round"), "Rectangle.png", PanelCorners, 1),
        action(QZ_TEXT(84, "Chamfer"), "Rectangle.png", PanelCorners, 2),

        header(QZ_TEXT(86, "Add Script")),
        action(QZ_TEXT(87, "CShell or Perl Script"), "apple_script.png", Script, 0),
    };
    return entries;
}

QString ActionsToolBoxTreeWidget::actionDescription(int actionId, int subId)
{
    // A pair that is not in the table gives an empty label, and the words around it are returned
    // all the same.
    const QString row = rowText(actionId, subId);
    // The number may come from outside the enumeration; it then ends in the default branch with an
    // empty name.
    switch (static_cast<ActionId>(actionId)) {
    case ActionId::PanelLayout:
        // Sub id 1 gives "Create Panel Layout: 2x1 Boards".
        return QZ_TEXT(271, "Create Panel Layout: ") + row;
    case ActionId::MechanicalFeature:
        return QZ_TEXT(281, "Add ") + row;
    case ActionId::BreakTab:
        return QZ_TEXT(291, "Add Break-Tab type: ") + row;
    case ActionId::Feature:
        // The row "Square" with sub id 12 gives "Add Square Good Board Mark".
        return QZ_TEXT(301, "Add ") + row + featureSuffix(subId);
    case ActionId::PatternFill:
        // Sub id 3 gives "Add Dots (positive) Pattern Fill".
        return QZ_TEXT(340, "Add ") + row + QZ_TEXT(348, " Pattern Fill");
    case ActionId::PanelCorners:
        // The label comes first here: sub id 2 gives "Chamfer Panel Corners".
        return row + QZ_TEXT(359, " Panel Corners");
    case ActionId::Script:
        // The label is not used, so the name does not depend on the sub id.
        return QZ_TEXT(363, "Run Script");
    default:
        return {};
    }
}

} // namespace Tilvane
