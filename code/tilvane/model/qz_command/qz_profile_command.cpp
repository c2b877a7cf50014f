#include "model/qz_command/qz_profile_command.h"

#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"
#include "model/qz_properties/qz_shape_property.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {

SetProfileCommand::SetProfileCommand(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::SetProfile)
{}

void SetProfileCommand::setOutline(const Polygon& outline)
{
    mValues.outline = outline;
    takeNumbersFromOutline();
}

void SetProfileCommand::setOutlineToBoundingRect(const Shape& shape)
{
    mValues.outline.setToBoundingRect(shape);
    takeNumbersFromOutline();
}

int SetProfileCommand::update()
{
    if (isOutlineEmpty())
        mValues.outline = Polygon::fromBox(
            {pixels(mValues.llx), pixels(mValues.lly), pixels(mValues.width), pixels(mValues.height)});
    else
        takeNumbersFromOutline();
    return 0;
}

void SetProfileCommand::takeNumbersFromOutline()
{
    const auto length = [&](int pixels) { return narrowed(Units::pixels2Units(pixels, units())); };
    const ShapeRect box = mValues.outline.boundingRect();
    mValues.llx = length(box.x);
    mValues.lly = length(box.y);
    mValues.width = length(box.width);
    mValues.height = length(box.height);
}

void SetProfileCommand::getProperties(QList<BaseProperty*>& list)
{
    PropertyListBuilder add = PropertyListBuilder(list, *this).group("profile", QZ_TEXT(1094, "Profile"));
    add.length("llx", QZ_TEXT(1098, "lower left X"), mValues.llx, -100_inch, 100_inch).readOnly();
    add.length("lly", QZ_TEXT(1106, "lower left Y"), mValues.lly, -100_inch, 100_inch).readOnly();
    add.length("width", QZ_TEXT(1114, "width"), mValues.width, 0_inch, 200_inch).readOnly();
    add.length("height", QZ_TEXT(1121, "height"), mValues.height, 0_inch, 200_inch).readOnly();
    add.property<ShapeProperty>("outline", QZ_TEXT(1128, "Panel profile"), &mValues.outline)
        .description(QZ_TEXT(1129, "The Panel profile"))
        .readOnly();
}

} // namespace Tilvane
