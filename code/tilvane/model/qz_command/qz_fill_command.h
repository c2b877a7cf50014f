#pragma once

#include "model/qz_command/qz_command_ext.h"
#include "model/qz_command/qz_dml_symbol.h"
#include "model/qz_command/qz_line_mode.h"
#include "model/qz_shapes/qz_polygon.h"

#include <quemora/dml_symbols.h>

namespace Tilvane {

enum class FillType : int {
    SolidFill = 0,
    RasterFill = 1,
    PositiveDots = 2,
    NegativeDots = 3,
    PositiveHatch = 4,
    NegativeHatch = 5,
    UserDefined = 6,
};
enum class FillPolarity : int { PositiveFill = 0, NegativeFill = 1 };
enum class FillOrigin : int { Datum = 0, Limits = 1 };
using HatchType = dml_hatch_type;

/// Has the host fill the panel's free area: solid, rasterized, or with dots, hatch lines or a symbol.
class PatternFillCommand : public Copyable<PatternFillCommand, CommandExt>
{
public:
    /// Lengths are in the command's units.
    struct Values
    {
        FillType fillType = FillType::SolidFill;
        FillPolarity polarity = FillPolarity::PositiveFill;
        bool snrNesting = false;

        float featureSpacing = 0;
        float drillSpacing = 0;
        float profileSpacing = 0; ///< from the panel's profile
        float snrSpacing = 0;     ///< from the boards' profiles
        float stepMaxDistance = 0;
        bool nestedFeatures = false;
        bool nestedDrills = false;

        bool breakPartial = true;
        bool cutPrimitives = false;
        bool drawOutline = false;
        FillOrigin origin = FillOrigin::Datum;

        float minBrushSize = 0;
        bool useArcs = true;

        float dotDiameter = 0;
        float dotOffset = 0; ///< the gap between two dots
        bool startByHalfDiameter = false;

        float lineWidth = 0;
        float lineOffset = 0; ///< the gap between two hatch lines
        HatchType hatchType = HatchType::Vertical;

        DmlSymbol symbol;
        float stepX = 0;
        float stepY = 0;

        bool operator==(const Values&) const = default;
    };

    /// Copies of the command share the shapes, which never change.
    using Shapes = std::vector<std::shared_ptr<const Shape>>;

    explicit PatternFillCommand(TilvaneTemplate* parent = nullptr);

    const Values& values() const { return mValues; }
    bool isDotted() const;
    bool isHatched() const;

    // All but the two setters of spacings rebuild the preview.
    void setFillType(FillType type, FillPolarity polarity, bool snrNesting);
    void setSpacings(float feature, float drill, float profile, float snr, float stepMaxDistance);
    void setNestedSpacings(bool features, bool drills);
    void setRasterParameters(float minBrushSize, bool useArcs);
    void setUserSymbol(float stepX, float stepY, DmlSymbol symbol);
    void setSymbolDirectives(bool breakPartial, bool cutPrimitives, bool drawOutline, FillOrigin origin);
    void setDotParameters(float diameter, float offset, bool startByHalfDiameter);
    void setHatchParameters(float lineWidth, float lineOffset, HatchType type);
    /// Also renames the user symbol into the system of those units.
    void setUnits(UnitsEnum units) override;

    /// The outline of the user symbol.
    const Polygon& previewPolygon() const { return mPreviewPolygon; }
    /// One tile: two Circles for dots, one or two Segments for a hatch.
    const Shapes& previewShapes() const { return mPreviewShapes; }
    /// The side of a hatch tile, in host units.
    int hatchPitchPixels() const;
    /// The side of a dot or hatch tile, in host units; 0 for the other fills.
    int patternPitchPixels() const;
    /// Vertical for a hatch type outside the list.
    HatchType hostHatchType() const;
    int update() override;

    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;
    bool isPropertyEnabled(const QString& name) const override;
    bool isValidProperyValue(const QString& name, const QVariant& value) const override;
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;

    bool operator==(const PatternFillCommand& other) const;

private:
    void previewDots();
    int previewHatch();
    int previewSymbol();

    int appendStyle(Arguments& arguments, int panelId, UnitsEnum hostUnits) const;
    int appendTile(Arguments& arguments, int panelId, UnitsEnum hostUnits) const;
    void appendOutline(Arguments& arguments, UnitsEnum hostUnits) const;
    Arguments areaArguments(UnitsEnum hostUnits) const;

    Values mValues;
    Polygon mPreviewPolygon;
    Shapes mPreviewShapes;
};

} // namespace Tilvane
