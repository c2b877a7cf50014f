/*
 * Lays out texts and barcodes for the preview with the host's own text functions. describe turns a
 * Layout into a host text feature, limitsOf measures it, and layOut keeps the box and breaks the
 * feature into strokes. canLayOut goes through the same first two steps without touching the
 * preview, so it can judge a layout before it is taken over.
 */
#include "model/qz_command/qz_lettering_command.h"

#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_library_job.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <quemora/dml_text.h>

#include <QScopeGuard>

#include <span>

namespace Tilvane {
namespace {

QStringList fontOptions()
{
    // The standard font comes first and is there even without a library. If the library has it
    // too, removeDuplicates keeps this first entry.
    QStringList fonts = {QLatin1String(LetteringCommand::standardFont)};
    if (LibraryJob library; library.find() == 0 && library.isUsable())
        fonts += library.fontNames();
    fonts.removeDuplicates();
    return fonts;
}

/// Nothing for a feature that is neither a line nor an arc.
std::optional<Segment> segmentOf(const dml_feature& feature)
{
    if (feature.kind != dml_feature_kind::Line && feature.kind != dml_feature_kind::Arc)
        return std::nullopt;
    const Point start(feature.stroke.start);
    const Point end(feature.stroke.end);
    if (feature.kind == dml_feature_kind::Line)
        return Segment(start, end);
    return Segment(start, end, Point(feature.stroke.centre), feature.clockwise);
}

} // namespace

int LetteringCommand::layOut(const Layout& layout)
{
    // Set before anything can fail, so an empty text or a failed description leaves the empty box
    // and no strokes.
    mPreviewShape = Polygon::fromBox(layout.emptyBox);
    mPreviewShapes.clear();
    if (layout.text.isEmpty())
        return 0;

    dml_feature feature(dml_feature_kind::Text);
    // Set up ahead of describe, which may fail after it has allocated part of the feature.
    const auto freeFeature = qScopeGuard([&feature] { dml__f_free(&feature, 1); });
    QZ_TRY(describe(layout, feature));

    mat_limits limits;
    QZ_TRY(limitsOf(layout, feature, limits));
    mPreviewShape = Polygon::fromBox(ShapeRect::fromLimits(limits));

    HostMemory<dml_feature> strokes;
    int count = 0;
    QZ_TRY(dml__f_text_break(feature, dml_text_mode::Cells, inOut(strokes), &count));
    mPreviewShapes.reserve(count);
    for (const dml_feature& stroke : std::span(strokes.get(), count)) {
        if (std::optional<Segment> segment = segmentOf(stroke)) {
            // The bars of a barcode each have their own width, while all strokes of a text are
            // drawn with the layout's pen.
            segment->setLineWidth(layout.barcode ? stroke.width : layout.penWidth);
            segment->setPenFlag(!layout.barcode || stroke.pen == dml_pen::Round);
            mPreviewShapes.append(*segment);
        }
    }
    // Frees what the strokes themselves own. The array around them belongs to HostMemory and must
    // still exist at this point.
    dml__f_free(strokes.get(), count);
    return 0;
}

bool LetteringCommand::canLayOut(const Layout& layout) const
{
    if (layout.text.isEmpty())
        return true;

    dml_feature feature(dml_feature_kind::Text);
    const auto freeFeature = qScopeGuard([&feature] { dml__f_free(&feature, 1); });
    mat_limits limits;
    return describe(layout, feature) == 0 && limitsOf(layout, feature, limits) == 0;
}

int LetteringCommand::limitsOf(const Layout& layout, const dml_feature& feature, mat_limits& limits)
{
    // Text is measured in the same mode in which layOut breaks it, so that box and strokes agree.
    return layout.barcode ? dml__f_limits(feature, &limits)
                          : dml__f_limits_text_mode(feature, dml_text_mode::Cells, &limits);
}

int LetteringCommand::describe(const Layout& layout, dml_feature& feature) const
{
    LibraryJob library;
    QZ_TRY(library.find());
    int fontId = 0;
    QZ_TRY(library.findFont(layout.fontFamily, fontId));
    // Allocates the parameters that are filled in below; it has to come before feature.text.param
    // is dereferenced.
    QZ_TRY(dml__f_alloc_text_param(&feature));

    feature.barcode = layout.barcode.has_value();
    feature.mirrored = values().mirrored;
    feature.libraryFont = true;
    dml__f_set_rotation(&feature, values().rotation);

    dml_text_param& param = *feature.text.param;
    param.fontId = fontId;
    param.jobId = library.id;
    param.xSize = layout.xSize;
    param.ySize = layout.ySize;
    param.widthFactor = layout.widthFactor;
    param.barcode = layout.barcode.value_or(dml_barcode_flags());

    // Copied into host memory because the feature owns its string and it is released by the host's
    // functions.
    feature.text.string = gen__str_dup_fn(layout.text.toLocal8Bit().constData());
    char* expanded = nullptr;
    // Puts the expanded text in place of the raw one, which is freed first. If the expansion
    // fails, the raw text stays and is laid out as it is.
    if (dml__f_text_string(feature, nullptr, nullptr, &expanded) == 0 && expanded) {
        gen__mem_free(feature.text.string);
        feature.text.string = expanded;
    }
    return 0;
}

int LetteringCommand::readXml(XmlHelper& xml)
{
    QZ_TRY(AddFeatureCommand::readXml(xml));
    // The preview is derived, so it is rebuilt from the values just read. Its result is not passed
    // on: a text that cannot be laid out does not make reading fail.
    update();
    return 0;
}

QStringList LetteringCommand::getPropertyOptions(const QString& name, bool fullList) const
{
    if (sameName(name, "fontFamily"))
        return fontOptions();
    if (sameName(name, "text"))
        return dynamicTextNames();
    return AddFeatureCommand::getPropertyOptions(name, fullList);
}

bool LetteringCommand::isPropertyEnabled(const QString& name) const
{
    // Hides the group for the pad's symbol, which the base class lists but a text or barcode does
    // not use.
    return !sameName(name, symbolGroupKey);
}

} // namespace Tilvane
