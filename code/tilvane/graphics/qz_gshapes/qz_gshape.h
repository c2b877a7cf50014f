#pragma once

#include "graphics/qz_gshapes/qz_class_type.h"
#include "model/qz_gen/qz_host_types.h"
#include "model/qz_shapes/qz_shape.h"

#include <quemora/base_property.h>
#include <quemora/entities.h>

#include <QBrush>
#include <QGraphicsItem>
#include <QPen>

class MainGraphicsView;

namespace Tilvane {

class Command;

/// How the kinds of items are stacked.
namespace ZValue {
inline constexpr qreal moat = 9;
inline constexpr qreal vCuts = 10;
inline constexpr qreal feature = 1000; ///< plus the index of a placed feature's command
inline constexpr qreal rubberBand = 1000000;
inline constexpr qreal hotspot = 1000001;
} // namespace ZValue

/// The opacity of the items that let what lies below show through.
inline constexpr qreal translucent = 0.75;

/// The key of an item's display name in QGraphicsItem::data.
inline constexpr int displayNameKey = 0;

int mmToPixels(float mm);

/// The canvas that shows the scene; null without one.
MainGraphicsView* canvasOf(const QGraphicsScene* scene);

/// Where an item stands in its parent. The angle and the mirror flag are only carried.
struct Transformation
{
    float x = 0;
    float y = 0;
    float angle = 0;
    bool mirrored = false;

    bool operator==(const Transformation&) const = default;
};

/// Something that can be turned, mirrored and moved. Angles are degrees, counter-clockwise.
class GShapeManipulationInterface
{
public:
    virtual ~GShapeManipulationInterface() = default;

    virtual void rotate(float angle, const QPointF& centre) = 0;
    /// About the centre of the box, or else about its corner with the smallest coordinates.
    virtual void rotateInPlace(float angle, bool aboutCentre) = 0;
    virtual void mirrorX(const QPointF& axisPoint) = 0;
    virtual void flipHorizontal(bool keepPosition) = 0;
    virtual void mirrorY(const QPointF& axisPoint) = 0;
    virtual void flipVertical(bool keepPosition) = 0;
    virtual void moveBy(float dx, float dy) = 0;
};

/// The base of the items of the panel scene: a graphics item with a geometry, properties and an XML form,
/// which keeps the canvas informed of its selection and of its place in the scene.
class GShape : public QGraphicsItem,
               public GShapeManipulationInterface,
               public PropertiesAccess_Interface,
               public PropertiesProvider_Interface,
               public ACBaseEntity
{
public:
    /// Sets an item's updating flag for as long as it lives.
    class Updating
    {
    public:
        explicit Updating(GShape& item)
            : mItem(item)
            , mWasUpdating(item.isUpdating())
        {
            item.setUpdating(true);
        }
        ~Updating() { mItem.setUpdating(mWasUpdating); }
        Q_DISABLE_COPY_MOVE(Updating)

    private:
        GShape& mItem;
        bool mWasUpdating;
    };

    /// The identifiers in the header of the XML that the item was read from.
    struct Links
    {
        QString parentId = QStringLiteral("-1");
        QString parentGroupId = QStringLiteral("-1");
        QString commandId = QStringLiteral("-1");
    };

    /// Both search the parent's direct children or, without a parent, the whole scene from the top down.
    /// For the item of a placed feature, PanelGShape::featureItem needs no search.
    static QList<GShape*> findByClassType(ClassType type, const QGraphicsScene* scene,
                                          const QGraphicsItem* parent = nullptr);
    static QList<GShape*> findByCommand(const Command* command, const QGraphicsScene* scene,
                                        const QGraphicsItem* parent = nullptr);

    virtual ClassType classType() const { return ClassType::Undefined; }
    const char* typeName() const { return classTypeName(classType()); }

    /// The item's geometry, in its own coordinates; null without one.
    virtual Shape* getShape() = 0;
    /// Takes a copy of a shape of a kind that the class accepts, and ignores any other and null.
    virtual void setShape(const Shape* shape) = 0;
    /// The box of the geometry; all zero without one or when it is an empty polygon.
    virtual ShapeRect shapeBoundingRect() const;
    QRectF boundingRect() const override;

    /// False for a command that the class cannot show.
    virtual bool setCommand(Command* /*command*/) { return false; }
    virtual Command* getCommand() const { return nullptr; }

    Transformation getTransformation() const { return mTransformation; }
    /// Also moves the item to (x, y).
    void setTransformation(float x, float y, float angle, bool mirrored);
    void applyTransformation(const Transformation& transformation);
    /// Changes the record only; the item stays where it is.
    void offsetTransformation(const QPointF& delta);

    void rotate(float angle, const QPointF& centre) override;
    void rotateInPlace(float angle, bool aboutCentre) override;
    void mirrorX(const QPointF& axisPoint) override;
    void flipHorizontal(bool keepPosition) override;
    void mirrorY(const QPointF& axisPoint) override;
    void flipVertical(bool keepPosition) override;
    void moveBy(float dx, float dy) override;

    /// While this is set the item reacts to none of its changes and reports none. See Updating.
    bool isUpdating() const { return mUpdating; }
    void setUpdating(bool updating) { mUpdating = updating; }

    QBrush brush() const { return mBrush; }
    void setBrush(const QBrush& brush) { mBrush = brush; }
    QPen pen() const { return mPen; }
    void setPen(const QPen& pen) { mPen = pen; }
    UnitsEnum units() const { return mUnits; }
    void setUnits(UnitsEnum units) { mUnits = units; }
    const Links& links() const { return mLinks; }

    /// Properties are made on request and belong to the caller, so that the item keeps none that could go
    /// stale. The own properties are those of the item's XML.
    PropertyList getOwnProperties();
    /// The properties of the command, for the classes that offer them.
    virtual PropertyList getCommandProperties() { return {}; }

    /// The own properties, then the command's.
    void getProperties(QList<BaseProperty*>& list) override;
    bool isValidProperyValue(const QString& name, const QVariant& value) const override;
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;
    void runPostCallback(const QString& name, PropertiesProvider_Interface* provider) override;
    /// See parsePostCallback, which also gives the fields.
    static bool isValidPropPostCB(const QString& name);

    /// An entity that is a graphics item also becomes the parent item.
    void setParent(IBaseEntity* parent) override;
    /// Takes the child out of the scene; the caller then owns it.
    bool removeChild(IBaseEntity* child) override;

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    /// Offers to delete, hide or show the item's command.
    virtual void showContextMenu(const QPoint& screenPos);

    /// The canvas of the item's scene, or the default canvas for an item in no scene; null without one.
    MainGraphicsView* canvas() const;

protected:
    /// The item reports its moves (ItemSendsGeometryChanges); setUpItem keeps that flag.
    explicit GShape(QGraphicsItem* parent);

    /// Sets the display name and the opacity, and adds the flags.
    void setUpItem(const QString& displayName, GraphicsItemFlags flags, qreal opacity = 1);

    /// The item's brush, in blue while the item is selected. A gradient keeps its look.
    QBrush selectionBrush() const;

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    /// Appends new own properties: "xPos" and "yPos".
    virtual void createProperties(QList<BaseProperty*>& list);

    virtual int readHeaderXml(XmlHelper& xml);
    virtual int readChildXml(const QString& elementName, XmlHelper& xml);
    virtual int writeHeaderXml(XmlHelper& xml);
    virtual int writeChildrenXml(XmlHelper& xml);

private:
    /// Changes the geometry and moves the item so that the geometry's box starts at the item's origin.
    template <class Change>
    void manipulate(Change change);

    QBrush mBrush;
    QPen mPen;
    Transformation mTransformation;
    bool mUpdating = false;
    Links mLinks;
    UnitsEnum mUnits = UnitsEnum::Pixel;
};

} // namespace Tilvane
