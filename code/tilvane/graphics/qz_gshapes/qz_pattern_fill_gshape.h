#pragma once

#include "graphics/qz_gshapes/qz_outline_gshape.h"
#include "graphics/qz_gshapes/qz_shown_command.h"

#include <vector>

namespace Tilvane {

class PatternFillCommand;

/// Shows a pattern fill by tiling the command's symbol over an area: the panel's outline, with a sub-polygon
/// for each board.
class PatternFillGShape : public OutlineGShape
{
public:
    explicit PatternFillGShape(QGraphicsItem* parent = nullptr);
    ~PatternFillGShape() override;

    /// The gradients and the clip are worked out here only, for the area as it is now.
    bool setCommand(Command* command) override;
    Command* getCommand() const override;

    /// Takes the symbol from the command's rebuilt preview; none after a failure.
    void updateContour();

    ClassType classType() const override { return ClassType::PatternFill; }
    void runPostCallback(const QString& name, PropertiesProvider_Interface* provider) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    int readChildXml(const QString& elementName, XmlHelper& xml) override;
    int writeChildrenXml(XmlHelper& xml) override;

private:
    /// The area's box less its margin, then each board's box with its margin; none for an empty area.
    std::vector<QRectF> marginRects() const;
    void updateClip();
    QSizeF tileSteps() const;
    QBrush gradientBrush() const;
    QBrush tileBrush() const;
    void paintTiles(QPainter& painter, const QSizeF& steps) const;

    Polygon mSymbolContour;
    QLinearGradient mNormalGradient;
    QLinearGradient mSelectedGradient;
    QPainterPath mClip; ///< where symbols may be drawn; anywhere when it is empty
    ShownCommand<PatternFillCommand> mCommand;
};

} // namespace Tilvane
