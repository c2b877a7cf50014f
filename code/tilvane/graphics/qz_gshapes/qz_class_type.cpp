/*
 * Translates item types to names and back through one table indexed by the enum's value.
 */
#include "graphics/qz_gshapes/qz_class_type.h"

#include "model/qz_gen/qz_text.h"

namespace Tilvane {
namespace {

// The order must follow the values of ClassType, from 0 for Undefined to 12 for Segment.
constexpr const char* classTypeNames[] = {"Undefined", "Panel",       "Board",  "Moat",        "Feature",
                                          "BreakTab",  "Circle",      "Vertex", "PatternFill", "VCut",
                                          "Group",     "ToolingHole", "Segment"};

} // namespace

const char* classTypeName(ClassType type)
{
    // The unsigned cast makes a negative code a huge index, so one comparison catches both -1 and
    // 13, which give "Undefined".
    const auto index = static_cast<std::size_t>(type);
    return classTypeNames[index < std::size(classTypeNames) ? index : 0];
}

ClassType classTypeFromName(const QString& name)
{
    for (std::size_t index = 0; index < std::size(classTypeNames); ++index) {
        if (sameName(name, classTypeNames[index]))
            return static_cast<ClassType>(index);
    }
    return ClassType::Undefined;
}

} // namespace Tilvane
