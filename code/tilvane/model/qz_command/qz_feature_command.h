#pragma once

#include "model/qz_command/qz_command_ext.h"
#include "model/qz_command/qz_dml_symbol.h"
#include "model/qz_command/qz_feature_reference.h"
#include "model/qz_command/qz_line_mode.h"
#include "model/qz_shapes/qz_polygon.h"

#include <QVector>

namespace Tilvane {

/// Has the host add a pad at an offset from a reference point. Surfaces, texts and barcodes derive from it
/// and are placed in the same way.
class AddFeatureCommand : public Copyable<AddFeatureCommand, CommandExt>
{
public:
    struct Values
    {
        RefElement refElement = RefElement::ReferToPanel;
        RefPoint refPoint = RefPoint::BottomLeft;
        float x = 0; ///< from the reference point, in the command's units
        float y = 0;
        float rotation = 0; ///< degrees clockwise
        bool mirrored = false;
        Polarity polarity = Polarity::Positive;
        DmlSymbol symbol;

        bool operator==(const Values&) const = default;
    };

    explicit AddFeatureCommand(TilvaneTemplate* parent = nullptr);

    // No setter rebuilds the preview; update does.
    const Values& values() const { return mValues; }
    RefElement refElement() const { return mValues.refElement; }
    void setRefElement(RefElement element) { mValues.refElement = element; }
    RefPoint refPoint() const { return mValues.refPoint; }
    void setRefPoint(RefPoint point) { mValues.refPoint = point; }
    void setOffset(float x, float y);
    void setOrientation(float rotation, bool mirrored);
    void setPolarity(Polarity polarity) { mValues.polarity = polarity; }
    void setSymbol(DmlSymbol symbol) { mValues.symbol = std::move(symbol); }

    /// The outline of a pad or surface, or the box of a text or barcode, in host units from the origin.
    const Polygon& previewShape() const { return mPreviewShape; }
    /// The strokes of a text or barcode, likewise.
    const QVector<Segment>& previewShapes() const { return mPreviewShapes; }
    int update() override;

    /// The host's text variables and the library's attributes, each after "$$".
    static QStringList dynamicTextNames();

    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;
    bool isValidProperyValue(const QString& name, const QVariant& value) const override;
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;

    /// Compares the preview outline too, but nothing that a subclass adds.
    bool operator==(const AddFeatureCommand& other) const;

protected:
    static constexpr const char* symbolGroupKey = "Symbol add feature params";

    AddFeatureCommand(TilvaneTemplate* parent, CommandType type);

    /// Fills the arguments of "qzt_add_feature".
    virtual int featureArguments(Arguments& arguments, UnitsEnum hostUnits) const;
    /// The kind of feature and its place, which come first.
    Arguments placeArguments(const char* feature, UnitsEnum hostUnits) const;
    /// The angle, the mirroring and the polarity.
    void appendOrientation(Arguments& arguments) const;

    Polygon mPreviewShape;
    QVector<Segment> mPreviewShapes;

private:
    Values mValues;
};

} // namespace Tilvane
