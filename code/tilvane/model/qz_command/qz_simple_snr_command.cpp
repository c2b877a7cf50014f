#include "model/qz_command/qz_simple_snr_command.h"

#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"
#include "model/qz_properties/qz_shape_property.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {

SimpleSnRCommand::SimpleSnRCommand(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::SimpleSnR)
{}

SimpleSnRCommand::SimpleSnRCommand(float xOffset, float yOffset, int numX, int numY, float xSpacing,
                                   float ySpacing, Polygon boardProfile)
    : Copyable(nullptr, CommandType::SimpleSnR)
    , mValues{xOffset, yOffset, numX, numY, xSpacing, ySpacing, std::move(boardProfile)}
{}

void SimpleSnRCommand::getProperties(QList<BaseProperty*>& list)
{
    PropertyListBuilder add =
        PropertyListBuilder(list, *this).group("Snr_Entry", QZ_TEXT(1326, "Step and Repeat"));
    add.length("xOffset", QZ_TEXT(1334, "x Offset"), mValues.xOffset, -100_inch, 100_inch)
        .description(QZ_TEXT(1335, "horizontal offset from lower left"));
    add.length("yOffset", QZ_TEXT(1341, "y Offset"), mValues.yOffset, -100_inch, 100_inch)
        .description(QZ_TEXT(1342, "vertical offset from lower left"));
    add.integer("numX", QZ_TEXT(1350, "num X"), mValues.numX, 1, 4)
        .description(QZ_TEXT(1351, "Number of horizontal repeates"));
    add.integer("numY", QZ_TEXT(1357, "num Y"), mValues.numY, 1, 4)
        .description(QZ_TEXT(1358, "Number of vertical repeates"));
    add.length("xSpacings", QZ_TEXT(1363, "x spacing"), mValues.xSpacing, 0_inch, 200_inch)
        .description(QZ_TEXT(1364, "horizontal spacing between repeats"));
    add.length("ySpacings", QZ_TEXT(1370, "y spacing"), mValues.ySpacing, 0_inch, 200_inch)
        .description(QZ_TEXT(1371, "vertical spacing between repeats"));
    add.property<ShapeProperty>("boardProfile", QZ_TEXT(1377, "Board profile"), &mValues.boardProfile)
        .description(QZ_TEXT(1378, "The 1UP board profile"));
}

} // namespace Tilvane
