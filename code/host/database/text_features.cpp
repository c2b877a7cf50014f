/*
 * Manages the text data of features and turns texts and barcodes into limits and line strokes.
 * Limits and strokes both start from layoutOf, which checks the feature and lays it out in
 * coordinates of its own. The function placed then carries points of that layout to the feature's
 * position. Parameters, name lists, expanded strings and strokes are allocated with the gen__
 * functions and pass to the caller; dml__f_free releases the string and parameters of texts.
 */
#include "database/fonts.h"
#include "database/text_layout.h"
#include "geometry/plane.h"
#include "system/length_units.h"
#include "system/log.h"

#include <quemora/dml_text.h>
#include <quemora/gen_memory.h>
#include <quemora/gen_units.h>
#include <quemora/mat_transform.h>

#include <QDate>

using namespace Quemora;

namespace {

/// The stroke of a text with the width factor 1.
constexpr double standardPenWidth = 12 * lengthUnit(gen_units_kind::Mil)->hostUnits;

/// Far more than a panel has room for; it bounds the memory of the strokes.
constexpr int maxTextLength = 4096;

// Just the list offered to callers. dml__f_text_string spells out the variables it replaces, so a
// new one has to be added in both places.
constexpr const char* variableNames[] = {"job", "step", "layer", "date"};

bool isText(const dml_feature& feature)
{
    // Also makes sure that the parameters exist, so callers may dereference them after this test.
    return feature.kind == dml_feature_kind::Text && feature.text.param;
}

/// Where a point of the layout lies.
QPointF placed(const dml_feature& feature, QPointF point)
{
    // The order matters: turn, mirror, then shift. Turned by 90 degrees, (10, 0) becomes (0, -10)
    // and mirroring leaves it there; mirrored first, it would end at (0, 10).
    point = turnedClockwise(point, feature.text.param->rotation);
    if (feature.mirrored)
        point.rx() = -point.x();
    return point + exact(feature.text.param->origin);
}

std::array<QPointF, 4> placedCorners(const dml_feature& feature, QSizeF size)
{
    // All four are needed, because after a turn any of them may be the outermost.
    return {placed(feature, {0, 0}), placed(feature, {size.width(), 0}),
            placed(feature, {size.width(), size.height()}), placed(feature, {0, size.height()})};
}

// Lets a function that returns any kind of optional log and fail in one statement.
std::nullopt_t refuse(const QString& message)
{
    fail(message);
    return std::nullopt;
}

std::optional<TextLayout> layoutOf(const dml_feature& feature)
{
    if (!isText(feature))
        return refuse("The feature is not a text");

    const dml_text_param& param = *feature.text.param;
    const QString text = QString::fromUtf8(feature.text.string);
    // Tested before the layout, so that an overlong text costs no stroke memory.
    if (text.size() > maxTextLength)
        return refuse(
            QString("A text has %1 characters; the most is %2").arg(text.size()).arg(maxTextLength));
    // NaN is not less than 0, so the width factor needs the test for a finite number as well.
    if (param.xSize < 0 || param.ySize < 0 || !std::isfinite(param.widthFactor) || param.widthFactor < 0)
        return refuse(QString("The sizes of the text \"%1\" must not be negative").arg(text));

    const Font* font = Font::byId(param.fontId);
    if (!font)
        return std::nullopt;

    // A barcode takes its measures from the parameters. For a plain text the pen follows the width
    // factor: 1 gives 12 mil, 0.5 gives 6 mil.
    std::optional<TextLayout> layout =
        feature.barcode
            ? layOutBarcode(text, *font, param)
            : layOutText(text, *font, QSizeF(param.xSize, param.ySize), standardPenWidth * param.widthFactor);
    // Callers round these corners to integer coordinates, so a layout that reaches beyond the
    // range of int is refused here.
    if (layout && !std::ranges::all_of(placedCorners(feature, layout->size), fitsInt))
        return refuse(QString("The text \"%1\" is too large").arg(text));
    return layout;
}

} // namespace

int dml__f_alloc_text_param(dml_feature* feature)
{
    if (feature->kind != dml_feature_kind::Text)
        return fail("Only a text has text parameters");

    // Taken from this allocator because dml__f_free returns it with gen__mem_free; the constructor
    // is then run in place.
    void* memory = gen__mem_malloc(sizeof(dml_text_param));
    if (!memory)
        return fail("Out of memory");

    // Both pointers are overwritten, so the feature must not own a string or parameters at this
    // point.
    feature->text = {nullptr, new (memory) dml_text_param};
    return 0;
}

void dml__f_free(dml_feature* features, int count)
{
    // A null array is accepted and nothing is done.
    for (int i = 0; features && i < count; ++i) {
        if (features[i].kind != dml_feature_kind::Text)
            continue;
        gen__mem_free(features[i].text.string);
        gen__mem_free(features[i].text.param);
        // Cleared so that no freed pointer stays in the feature. The array itself remains the
        // caller's.
        features[i].text = {};
    }
}

void dml__f_set_rotation(dml_feature* feature, double degrees)
{
    // Features that are not texts, or have no parameters, are left alone without an error.
    if (isText(*feature))
        feature->text.param->rotation = mat__trans_mod_rot(degrees);
}

int dml__f_text_get_names(int /*jobId*/, char*** names, int* count)
{
    *names = static_cast<char**>(gen__mem_calloc(std::size(variableNames), sizeof(char*)));
    if (!*names)
        return fail("Out of memory");

    // Each name is a copy of its own, so the caller owns the strings as well as the array.
    std::ranges::transform(variableNames, *names, gen__str_dup_fn);
    *count = int(std::size(variableNames));
    return 0;
}

int dml__f_text_string(const dml_feature& feature, const char* job, const char* step, char** expanded)
{
    *expanded = nullptr;
    if (!isText(feature))
        return fail("The feature is not a text");

    const QByteArray original(static_cast<const char*>(feature.text.string));
    // A result of 0 with expanded left null means that nothing was replaced and the feature's own
    // string still applies.
    if (!original.contains("$$"))
        return 0;

    // A feature that is on no layer yet has no value for "$$layer".
    QByteArray text = original;
    text.replace("$$date", QDate::currentDate().toString(Qt::ISODate).toLatin1());
    // Without a job, "$$job" stays in the text as it is; the same goes for the step.
    if (job)
        text.replace("$$job", job);
    if (step)
        text.replace("$$step", step);

    // A text whose "$$" begins none of the variables replaced here comes out unchanged and gives
    // no new string.
    if (text != original)
        *expanded = gen__str_dup_fn(text.constData());
    return 0;
}

int dml__f_limits_text_mode(const dml_feature& feature, dml_text_mode, mat_limits* limits)
{
    const std::optional<TextLayout> layout = layoutOf(feature);
    if (!layout)
        return 1;

    *limits = {};
    // The limits were reset just before, so they cover these corners and nothing from an earlier
    // call.
    for (const QPointF corner : placedCorners(feature, layout->size))
        mat__trans_expand_limits_p(limits, rounded(corner));
    return 0;
}

int dml__f_limits(const dml_feature& feature, mat_limits* limits)
{
    return dml__f_limits_text_mode(feature, dml_text_mode::Cells, limits);
}

int dml__f_text_break(const dml_feature& feature, dml_text_mode, dml_feature** strokes, int* count)
{
    *strokes = nullptr;
    *count = 0;
    const std::optional<TextLayout> layout = layoutOf(feature);
    if (!layout)
        return 1;
    // A text that draws nothing succeeds with a null array and a count of 0.
    if (layout->strokes.empty())
        return 0;

    *strokes = static_cast<dml_feature*>(gen__mem_calloc(layout->strokes.size(), sizeof(dml_feature)));
    if (!*strokes)
        return fail("Out of memory");

    for (const TextStroke& stroke : layout->strokes) {
        // The memory is raw until the feature is constructed in it; the count goes up with each
        // one and serves as the index.
        dml_feature& line = *new (*strokes + (*count)++) dml_feature(dml_feature_kind::Line);
        line.pen = stroke.pen;
        line.width = rounded(stroke.width);
        // Ends go through the same placement as the corners used for the limits, so strokes and
        // limits are turned, mirrored and shifted alike.
        line.stroke = {rounded(placed(feature, stroke.start)), rounded(placed(feature, stroke.end)), {}};
    }
    return 0;
}
