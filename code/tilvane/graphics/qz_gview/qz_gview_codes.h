#pragma once

namespace Tilvane {

/// What the user did to a command or to a scene item. Any other code refreshes the row.
enum class EntityChange : int {
    Refresh = 0,
    Show = 1,
    Hide = 2,
    Select = 3,
    Deselect = 4,
    Delete = 7, ///< the command stays in memory, hidden
    Restore = 8,
    MakeCurrent = 12,
    Paste = 13, ///< for a list of commands only
};

enum class FeatureEditEvent : int {
    StartReferenceEditing = 9,
    HotspotChosen = 10,
    RowsReordered = 11,
};

enum class MouseMode : int {
    None = 0,
    ReferenceEditing = 1, ///< the next marker clicked becomes the reference of the selected features
    ZoomArea = 2,
    SelectFeatures = 3,
    SelectByArea = 4,
};

enum class GridMode : int { Hidden = 0, Shown = 1, Snapping = 2 };

/// A group of the tool box. A sub id tells the group's actions apart.
enum class ActionId : int {
    None = 0,
    PanelLayout = 1,
    MechanicalFeature = 2,
    BreakTab = 3,
    Feature = 4,
    PatternFill = 5,
    PanelCorners = 6,
    Script = 7,
};

} // namespace Tilvane
