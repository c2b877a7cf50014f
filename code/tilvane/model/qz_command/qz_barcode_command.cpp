/*
 * Describes a barcode to the host twice: as a layout request for the preview and as arguments for
 * the feature that is finally added. update() builds the first and featureArguments() the second,
 * both from mBarcode, so a setting that alters the look has to reach both. The property methods
 * expose the same values for editing and pass names they do not handle to LetteringCommand.
 */
#include "model/qz_command/qz_barcode_command.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

constexpr OptionSet<2> textSides{"textSide", {{"Top"}, {"Bottom"}}};

// Shared by the preview and the host's arguments, so that both use the same ratio.
constexpr int widthFactor = 2;
constexpr Length barWidth = 0.008_inch;
/// In the command's units, whichever they are.
constexpr double characterSize = 0.1;
/// The preview's x size is this fraction of its height.
constexpr int heightPerXSize = 100;

} // namespace

AddBarcodeComm::AddBarcodeComm(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::AddBarcode)
{
    mBarcode.barcodeType = QZ_TEXT(7492, "UPC39");
}

// Like the other setters here, this just stores; the preview stays as it was until update() runs.
void AddBarcodeComm::setBarcodeParameters(float height, bool addBackground)
{
    mBarcode.height = height;
    mBarcode.addBackground = addBackground;
}

void AddBarcodeComm::setCaption(bool showText, TextSide side, const QString& fontFamily)
{
    mBarcode.showText = showText;
    mBarcode.textSide = side;
    mBarcode.fontFamily = fontFamily;
}

int AddBarcodeComm::update()
{
    const int height = pixels(mBarcode.height);
    // A side outside the enumeration has no word to send. The layout is then asked for with an
    // empty string, and the check at the end reports the bad value.
    const bool hasSide = textSides.contains(mBarcode.textSide);
    // With heightPerXSize at 100, a height of 5000 pixels gives an x size of 50 and a y size of
    // 5000.
    QZ_TRY(layOut({
        .text = hasSide ? mBarcode.text : QString(),
        .fontFamily = mBarcode.fontFamily,
        .emptyBox = {0, 0, height, height},
        .xSize = height / heightPerXSize,
        .ySize = height,
        .widthFactor = widthFactor,
        .barcode = flags(),
    }));
    return textSides.check(mBarcode.textSide);
}

// Used for the preview and for checking a new string. These flags mirror bar_char_set,
// bar_background, bar_add_string and bar_add_string_pos in featureArguments() and must change
// together with them.
dml_barcode_flags AddBarcodeComm::flags() const
{
    return {.fullAscii = true,
            .background = mBarcode.addBackground,
            .showText = mBarcode.showText,
            .textBelow = mBarcode.textSide == TextSide::Bottom};
}

int AddBarcodeComm::featureArguments(Arguments& arguments, UnitsEnum hostUnits) const
{
    const double size = converted(characterSize, hostUnits);
    // This assignment replaces whatever the list held, so it has to precede the appended
    // arguments.
    arguments = placeArguments("text", hostUnits);
    appendOrientation(arguments);
    arguments.emplace_back("text_type", "barcode");
    arguments.emplace_back("text", mBarcode.text);
    arguments.emplace_back("x_size", size);
    arguments.emplace_back("y_size", size);
    arguments.emplace_back("w_factor", widthFactor);
    arguments.emplace_back("fontname", mBarcode.fontFamily);
    arguments.emplace_back("bar_char_set", "full_ascii");
    arguments.emplace_back("bar_checksum", false);
    arguments.emplace_back("bar_background", mBarcode.addBackground);
    arguments.emplace_back("bar_add_string", mBarcode.showText);
    arguments.emplace_back("bar_add_string_pos", textSides.word(mBarcode.textSide));
    // The bar width carries its own unit and does not depend on the command's: it is 0.008 inch,
    // or 0.2032 mm, in either case. The height beside it is in the command's units and goes
    // through converted().
    arguments.emplace_back("bar_width", Units::units2Units(barWidth.value, barWidth.units, hostUnits));
    arguments.emplace_back("bar_height", converted(mBarcode.height, hostUnits));
    return 0;
}

void AddBarcodeComm::getProperties(QList<BaseProperty*>& list)
{
    // The inherited properties come first. The names given below are the keys that the other
    // property methods compare with, so renaming one here means renaming it there.
    LetteringCommand::getProperties(list);
    PropertyListBuilder add =
        PropertyListBuilder(list, *this).group("barcode", QZ_TEXT(7522, "Barcode Parameters"));
    add.textWithOptions("text", QZ_TEXT(7527, "String"), mBarcode.text)
        .description(QZ_TEXT(7528, "The string to encode as barcode"));
    add.text("barcodeType", QZ_TEXT(7533, "Barcode Type"), mBarcode.barcodeType)
        .description(QZ_TEXT(7534, "Quemora Brask support only one barcode type: UPC39"))
        .readOnly();
    add.length("barcodeHeight", QZ_TEXT(7539, "Height"), mBarcode.height, 1_mil, 99_inch);
    add.flag("addBackground", QZ_TEXT(7546, "Add background"), mBarcode.addBackground)
        .description(QZ_TEXT(7548, "If yes, a bacground surface will be added\n"
                                   ",and the barcode will be cut out from the surface."));
    add.flag("showText", QZ_TEXT(7553, "Show text"), mBarcode.showText)
        .description(QZ_TEXT(7554, "If yes, text will be added above or below the barcode."));
    add.textWithOptions("fontFamily", QZ_TEXT(7559, "Font Family"), mBarcode.fontFamily);
    add.options(textSides.property, QZ_TEXT(7564, "Text side"), mBarcode.textSide)
        .description(QZ_TEXT(7564, "Set the text above or below the barcode"));
}

QStringList AddBarcodeComm::getPropertyOptions(const QString& name, bool fullList) const
{
    return sameName(name, textSides.property) ? textSides.texts()
                                              : LetteringCommand::getPropertyOptions(name, fullList);
}

bool AddBarcodeComm::isPropertyEnabled(const QString& name) const
{
    // Font and side concern just the caption, so they follow showText.
    return isOneOf(name, "fontFamily", textSides.property) ? mBarcode.showText
                                                           : LetteringCommand::isPropertyEnabled(name);
}

// Tests the proposed string rather than the stored one, together with the flags now in force.
bool AddBarcodeComm::isValidProperyValue(const QString& name, const QVariant& value) const
{
    // Nothing but the string decides whether it can be encoded. Asked at no size and in the standard font,
    // the host has no other reason to refuse it.
    if (sameName(name, "text"))
        return canLayOut({.text = value.toString(), .fontFamily = standardFont, .barcode = flags()});
    return LetteringCommand::isValidProperyValue(name, value);
}

void AddBarcodeComm::postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue)
{
    // A new height changes the size of the preview, so the layout is done again here and the base
    // class is not called.
    if (sameName(name, "barcodeHeight"))
        update();
    else
        LetteringCommand::postCB(name, newValue, oldValue);
}

} // namespace Tilvane
