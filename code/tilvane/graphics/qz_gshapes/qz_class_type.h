#pragma once

class QString;

namespace Tilvane {

/// The kinds of scene items.
enum class ClassType : int {
    Undefined = 0,
    Panel = 1,
    Board = 2,
    Moat = 3,
    Feature = 4,
    BreakTab = 5,
    Circle = 6,
    Vertex = 7,
    PatternFill = 8,
    VCut = 9,
    Group = 10,
    ToolingHole = 11,
    Segment = 12,
};

/// The name in an item's XML; "Undefined" for a code that is no type.
const char* classTypeName(ClassType type);
/// Ignores letter case. Undefined for an unknown name.
ClassType classTypeFromName(const QString& name);

} // namespace Tilvane
