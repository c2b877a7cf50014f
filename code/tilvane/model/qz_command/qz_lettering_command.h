#pragma once

#include "model/qz_command/qz_feature_command.h"

#include <quemora/dml_feature.h>

namespace Tilvane {

/// What texts and barcodes share: a string and a font in place of the pad's symbol, and a preview that the
/// host lays out.
class LetteringCommand : public AddFeatureCommand
{
public:
    static constexpr const char* standardFont = "standard";

    /// Also builds the preview. A file loads even when that fails.
    int readXml(XmlHelper& xml) override;

    QStringList getPropertyOptions(const QString& name, bool fullList) const override;
    bool isPropertyEnabled(const QString& name) const override;

protected:
    /// What the host is asked to lay out. Lengths are host units.
    struct Layout
    {
        QString text;
        QString fontFamily;
        ShapeRect emptyBox = {}; ///< the preview outline when there is nothing to show
        int xSize = 0;
        int ySize = 0;
        float widthFactor = 0;
        int penWidth = 0; ///< of a text; each stroke of a barcode has its own
        std::optional<dml_barcode_flags> barcode = {};
    };

    LetteringCommand(TilvaneTemplate* parent, CommandType type)
        : AddFeatureCommand(parent, type)
    {}

    /// Replaces the preview.
    int layOut(const Layout& layout);
    /// Whether the host can lay the layout out; when it cannot, it has logged why. Leaves the preview alone.
    bool canLayOut(const Layout& layout) const;

private:
    int describe(const Layout& layout, dml_feature& feature) const;
    static int limitsOf(const Layout& layout, const dml_feature& feature, mat_limits& limits);
};

} // namespace Tilvane
