/*
 * Saves an item as attributes, properties and a Shape element, and reads it back. Reading handles
 * child elements by name, in whatever order they come, and gets nested items from the factory,
 * which calls readXml again for each. Parent and command are read as ids only, and the position is
 * set last, once the properties are in.
 */
#include "graphics/qz_gshapes/qz_gshape.h"
#include "graphics/qz_gshapes/qz_gshape_factory.h"
#include "model/qz_command/qz_command.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_shapes/qz_shape_factory.h"

namespace Tilvane {

int GShape::writeXml(XmlHelper& xml)
{
    QZ_TRY(writeHeaderXml(xml));
    QZ_TRY(BaseProperty::writePropertiesToXML(xml, getOwnProperties().get()));
    QZ_TRY(writeChildrenXml(xml));
    return 0;
}

int GShape::writeHeaderXml(XmlHelper& xml)
{
    QZ_TRY(xml.writeAttribute("id", UID()));
    QZ_TRY(xml.writeAttribute("classType", typeName()));
    // At most one of the two ids is written, and neither when the parent is not a GShape.
    if (const auto* owner = dynamic_cast<const GShape*>(parentItem()))
        QZ_TRY(xml.writeAttribute(owner->classType() == ClassType::Group ? "parentGroupId" : "parentId",
                                  owner->UID()));
    if (const Command* command = getCommand())
        QZ_TRY(xml.writeAttribute("commandId", command->UID()));
    return 0;
}

int GShape::writeChildrenXml(XmlHelper& xml)
{
    if (Shape* shape = getShape())
        QZ_TRY(xml.writeChild("Shape", [&] { return shape->writeXml(xml); }));
    return 0;
}

int GShape::readXml(XmlHelper& xml)
{
    QZ_TRY(readHeaderXml(xml));
    QZ_TRY(xml.forEachChild([&](const QString& name) {
        if (sameName(name, BaseProperty::getNODE_PROPS()))
            return BaseProperty::readPropertiesFromXML(xml, getOwnProperties().get());
        if (!sameName(name, "Items"))
            return readChildXml(name, xml);
        return xml.forEachChild("Item", [&] {
            // The factory makes this item the owner, so the pointer is not needed; it stays null
            // for a BreakTab without ending the loop.
            GShape* child = nullptr;
            return createGShapeFromXml(xml, scene(), this, child);
        });
    }));

    // Reading a property runs no callback, so nothing else would move the item to the position read.
    const Updating updating(*this);
    setPos(mTransformation.x, mTransformation.y);
    return 0;
}

int GShape::readHeaderXml(XmlHelper& xml)
{
    int id = -1;
    QZ_TRY(xml.readAttribute("id", id));
    setUID(id);
    QZ_TRY(xml.readAttribute("parentGroupId", mLinks.parentGroupId));
    QZ_TRY(xml.readAttribute("parentId", mLinks.parentId));
    QZ_TRY(xml.readAttribute("commandId", mLinks.commandId));
    return 0;
}

int GShape::readChildXml(const QString& elementName, XmlHelper& xml)
{
    // Other elements are passed over without a failure.
    if (!sameName(elementName, "Shape"))
        return 0;
    std::unique_ptr<Shape> shape;
    QZ_TRY(createShapeFromXml(xml, shape));
    // The shape ends with this call, so setShape has to copy what it keeps, as GShapeGroup and
    // OutlineGShape do.
    setShape(shape.get());
    return 0;
}

} // namespace Tilvane
