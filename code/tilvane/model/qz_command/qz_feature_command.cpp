/*
 * Has the host add a library symbol as a pad, placed relative to a point of the panel or of a
 * board, on the layers that the base class chooses. The run lets the base choose layers, asks for
 * the host's units, checks the stored options and only then builds the arguments, since words and
 * lengths depend on those steps. A separate preview shape is derived from the symbol and its
 * orientation, and changes only when update is called. Symbol properties and their callbacks are
 * passed on to the symbol itself.
 */
#include "model/qz_command/qz_feature_command.h"

#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_library_job.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#include <quemora/dml_text.h>
#include <quemora/gen_config.h>
#include <quemora/mat_transform.h>

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

// Each row pairs a property text with the host's word for it. Commands store the row's index, so
// changing the order would change what stored values mean.
constexpr OptionSet<3> refElements{
    "RefElement", {{"ReferToPanel", "panel"}, {"ReferToSnR", "board"}, {"ReferToSnRLimits", "board_limit"}}};
constexpr OptionSet<9> refPoints{"RefPoint",
                                 {{"TopLeft", "top_left"},
                                  {"TopCenter", "top_center"},
                                  {"TopRight", "top_right"},
                                  {"CenterLeft", "center_left"},
                                  {"CenterCenter", "center"},
                                  {"CenterRight", "center_right"},
                                  {"BottomLeft", "bottom_left"},
                                  {"BottomCenter", "bottom_center"},
                                  {"BottomRight", "bottom_right"}}};
constexpr OptionSet<2> polarities{"Polarity", {{"Positive", "positive"}, {"Negative", "negative"}}};

} // namespace

AddFeatureCommand::AddFeatureCommand(TilvaneTemplate* parent)
    : AddFeatureCommand(parent, CommandType::AddFeature)
{}

AddFeatureCommand::AddFeatureCommand(TilvaneTemplate* parent, CommandType type)
    : Copyable(parent, type)
{}

void AddFeatureCommand::setOffset(float x, float y)
{
    mValues.x = x;
    mValues.y = y;
}

// Does not touch the preview; call update afterwards to turn or mirror it.
void AddFeatureCommand::setOrientation(float rotation, bool mirrored)
{
    mValues.rotation = rotation;
    mValues.mirrored = mirrored;
}

int AddFeatureCommand::update()
{
    // Starts from a fresh outline each time, so repeated updates do not add up their rotations.
    QZ_TRY(mValues.symbol.contour(mPreviewShape));
    // The shape is turned by the opposite angle: a rotation of 90 is applied as 270. Turning comes
    // before mirroring, and swapping the two would give a different shape for most angles.
    if (mValues.rotation != 0)
        mPreviewShape.rotateInPlace(360 - mValues.rotation, true);
    if (mValues.mirrored)
        mPreviewShape.flipHorizontal(true);
    return 0;
}

QStringList AddFeatureCommand::dynamicTextNames()
{
    char** variables = nullptr;
    int count = 0;
    if (dml__f_text_get_names(-1, &variables, &count) != 0)
        return {};
    QStringList names = takeHostTexts(variables, count);

    LibraryJob library;
    bool withObsolete = false;
    bool configured = false;
    // The library's attribute names are an extra. If the library or the setting is not available,
    // the text names found above are still returned.
    if (library.find() == 0 && library.isUsable()
        && gen__cfg_get("edt_show_obsolete_attrs", &withObsolete, &configured) == 0 && configured)
        names += library.attributeNames(withObsolete);

    // A name can come from both sources. Duplicates go first, then each remaining name gets its
    // prefix, so "abc" becomes "$$abc".
    names.removeDuplicates();
    for (QString& name : names)
        name.prepend(QLatin1String("$$"));
    return names;
}

int AddFeatureCommand::run(const TemplateRunParams& params, LineModeCommandRunner& runner)
{
    // Has to come first: it sets the layer count tested below and the host's current attributes.
    QZ_TRY(CommandExt::run(params, runner));
    // Choosing no layer is a success, and no feature is sent.
    if (affectedLayersCount() < 1)
        return 0;
    UnitsEnum hostUnits;
    QZ_TRY(queryHostUnits(runner, hostUnits));

    // The indices are checked before placeArguments looks up their words, so a value outside the
    // options ends the run here.
    QZ_TRY(refElements.check(mValues.refElement));
    QZ_REQUIRE_AS(refPoints.check(mValues.refPoint) == 0,
                  "pos_index >= 0 && pos_index < (sizeof(pos_opt_names)/sizeof((pos_opt_names)[0]))");
    Arguments arguments;
    QZ_TRY(featureArguments(arguments, hostUnits));
    return send(runner, "qzt_add_feature", arguments);
}

int AddFeatureCommand::featureArguments(Arguments& arguments, UnitsEnum hostUnits) const
{
    const DmlSymbol& symbol = mValues.symbol;
    QZ_TRY(symbol.checkSystem());
    // This assigns the whole list, so it must come before the arguments that are appended.
    arguments = placeArguments("pad", hostUnits);
    // The symbol's name carries its sizes, so it is translated to the host's system just as the
    // coordinates are converted. A metric symbol reaches an inch host under its imperial name.
    arguments.emplace_back("symbol", symbol.nameInUnits(symbol.isMetric(), Units::isMetric(hostUnits)));
    appendOrientation(arguments);
    return 0;
}

// Builds the part that does not depend on the symbol. The offsets are converted from the command's
// units to the host's. The caller must have checked both reference options.
Arguments AddFeatureCommand::placeArguments(const char* feature, UnitsEnum hostUnits) const
{
    return {
        {"feature", feature},
        {"attributes", true},
        {"ref_type", refElements.word(mValues.refElement)},
        {"ref_pos", refPoints.word(mValues.refPoint)},
        {"x", converted(mValues.x, hostUnits)},
        {"y", converted(mValues.y, hostUnits)},
    };
}

void AddFeatureCommand::appendOrientation(Arguments& arguments) const
{
    arguments.emplace_back("angle", mat__trans_mod_rot(mValues.rotation));
    arguments.emplace_back("mirror", mValues.mirrored);
    arguments.emplace_back("polarity", polarities.word(mValues.polarity));
}

void AddFeatureCommand::getProperties(QList<BaseProperty*>& list)
{
    // The base adds the title, layer filter and attributes, so these come before the groups below.
    CommandExt::getProperties(list);
    PropertyListBuilder add(list, *this);

    PropertyListBuilder reference =
        add.group("Reference add feature params", QZ_TEXT(5308, "Add feature - reference parameters"));
    reference.options(refElements.property, QZ_TEXT(5313, "Reference to element"), mValues.refElement);
    reference.options(refPoints.property, QZ_TEXT(5318, "Reference point"), mValues.refPoint);

    PropertyListBuilder location =
        add.group("Location add feature params", QZ_TEXT(5324, "Add feature - location parameters"));
    // The limits are 100 inches either way, whatever units the command uses.
    location.length("X", QZ_TEXT(5329, "Coordinate X"), mValues.x, -100_inch, 100_inch);
    location.length("Y", QZ_TEXT(5336, "Coordinate Y"), mValues.y, -100_inch, 100_inch);
    location.number("Rotation", QZ_TEXT(5343, "Rotation"), mValues.rotation, -360, 360);
    location.flag("Mirrored", QZ_TEXT(5349, "Mirroring"), mValues.mirrored);
    location.options(polarities.property, QZ_TEXT(5354, "Polarity"), mValues.polarity);

    const PropertyListBuilder symbol =
        add.group(symbolGroupKey, QZ_TEXT(5360, "Add feature - symbol parameters"));
    mValues.symbol.addProperties(symbol.currentGroup(), symbol.callbacks());
}

QStringList AddFeatureCommand::getPropertyOptions(const QString& name, bool fullList) const
{
    // Answers for the three option sets of this command. Any other name goes to the base class.
    if (const auto texts = optionTexts(name, refElements, refPoints, polarities))
        return *texts;
    return CommandExt::getPropertyOptions(name, fullList);
}

bool AddFeatureCommand::isValidProperyValue(const QString& name, const QVariant& value) const
{
    // Only "symName" and "symUnits" can be refused here; the symbol accepts every other name.
    return mValues.symbol.acceptsProperty(name, value);
}

void AddFeatureCommand::postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue)
{
    mValues.symbol.followProperty(name, newValue, oldValue);
}

bool AddFeatureCommand::operator==(const AddFeatureCommand& other) const
{
    // The preview counts too, so two commands with equal values differ if only one of them has
    // been updated since its symbol or orientation changed.
    return CommandExt::operator==(other) && mValues == other.mValues && mPreviewShape == other.mPreviewShape;
}

} // namespace Tilvane
