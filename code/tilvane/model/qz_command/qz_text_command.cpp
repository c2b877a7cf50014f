/*
 * Hands one set of text values to two users. update() turns them into whole pixels and lays the
 * text out for the preview, while featureArguments() converts them to the host's units for the
 * host's own text feature. Both give the pen as a ratio to basicPen, and the two must stay in step
 * for the preview to match what the host draws.
 */
#include "model/qz_command/qz_text_command.h"

#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

/// The host takes a pen as a multiple of this one.
constexpr Length basicPen = 12_mil;

} // namespace

AddTextComm::AddTextComm(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::AddText)
{}

void AddTextComm::setTextParameters(float charWidth, float charHeight, float penWidth,
                                    const QString& fontFamily)
{
    // The string is kept: the new value is built in full, with the old text copied into it, before
    // it replaces mText.
    mText = {charWidth, charHeight, penWidth, fontFamily, mText.text};
}

int AddTextComm::update()
{
    const int width = pixels(mText.charWidth);
    const int height = pixels(mText.charHeight);
    const int pen = pixels(mText.penWidth);
    // The cast comes before the division because both pen sizes are whole pixels. A 6 mil pen
    // gives about 0.5 here, where an integer division would give 0.
    return layOut({
        .text = mText.text,
        .fontFamily = mText.fontFamily,
        .emptyBox = {0, 0, width, height},
        .xSize = width,
        .ySize = height,
        .widthFactor = static_cast<float>(pen) / static_cast<float>(basicPen.pixels()),
        .penWidth = pen,
    });
}

int AddTextComm::featureArguments(Arguments& arguments, UnitsEnum hostUnits) const
{
    // The basic pen is converted to the same units as the pen width, so their ratio has no units:
    // a 24 mil pen gives 2 in inches and in millimetres alike.
    const double hostPen = Units::units2Units(basicPen.value, basicPen.units, hostUnits);
    arguments = placeArguments("text", hostUnits);
    appendOrientation(arguments);
    arguments.emplace_back("text_type", "string");
    arguments.emplace_back("text", mText.text);
    arguments.emplace_back("x_size", converted(mText.charWidth, hostUnits));
    arguments.emplace_back("y_size", converted(mText.charHeight, hostUnits));
    arguments.emplace_back("w_factor", narrowed(converted(mText.penWidth, hostUnits) / hostPen));
    arguments.emplace_back("fontname", mText.fontFamily);
    return 0;
}

void AddTextComm::getProperties(QList<BaseProperty*>& list)
{
    LetteringCommand::getProperties(list);
    PropertyListBuilder add =
        PropertyListBuilder(list, *this).group("textParams", QZ_TEXT(7100, "Text Parameters"));
    add.length("charWidth", QZ_TEXT(7105, "Character width"), mText.charWidth, 1_mil, 10_inch);
    add.length("charHeight", QZ_TEXT(7112, "Character height"), mText.charHeight, 1_mil, 10_inch);
    add.length("penWidth", QZ_TEXT(7119, "Pen width"), mText.penWidth, 1_mil, 1_inch);
    add.textWithOptions("fontFamily", QZ_TEXT(7126, "Font Family"), mText.fontFamily);
    add.textWithOptions("text", QZ_TEXT(7131, "String"), mText.text)
        .description(QZ_TEXT(7132, "The string to add"));
}

void AddTextComm::postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue)
{
    // A new character size is laid out again here. The other names, pen width and string included,
    // are left to the base class.
    if (isOneOf(name, "charWidth", "charHeight"))
        update();
    else
        LetteringCommand::postCB(name, newValue, oldValue);
}

} // namespace Tilvane
