#pragma once

#include "graphics/qz_gshapes/qz_gshape.h"
#include "model/qz_shapes/qz_segment.h"

namespace Tilvane {

/// Shows one line or arc at its width. Moat and V-cut items are made of these.
class SegmentGShape : public GShape
{
public:
    explicit SegmentGShape(QGraphicsItem* parent = nullptr);
    SegmentGShape(int x1, int y1, int x2, int y2, QGraphicsItem* parent = nullptr);
    SegmentGShape(int x1, int y1, int x2, int y2, int xc, int yc, bool clockwise,
                  QGraphicsItem* parent = nullptr);

    /// Gives the parent a child in its own brush and pen that stands at `origin` and shows the segment. Both
    /// are in the parent's coordinates.
    static void addTo(GShape& parent, Segment segment, const Point& origin, int width);

    /// A negative width counts as 0.
    void setWidth(int width);

    /// Takes any command.
    bool setCommand(Command* command) override;
    Command* getCommand() const override { return mCommand; }

    ClassType classType() const override { return ClassType::Segment; }
    Shape* getShape() override { return &mSegment; }
    void setShape(const Shape* shape) override;
    void runPostCallback(const QString& name, PropertiesProvider_Interface* provider) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void setSegment(const Segment& segment);

    Segment mSegment;
    Command* mCommand = nullptr;
};

} // namespace Tilvane
