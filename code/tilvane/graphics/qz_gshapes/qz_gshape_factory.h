#pragma once

#include "model/qz_gen/qz_host_types.h"

class QGraphicsItem;
class QGraphicsScene;

namespace Tilvane {

class GShape;

/// Makes the item that the current element describes. The parent owns it or, without one, the scene; with
/// neither, the caller. `out` is null after a failure, and for "BreakTab", which has no item.
int createGShapeFromXml(XmlHelper& xml, QGraphicsScene* scene, QGraphicsItem* parent, GShape*& out);

} // namespace Tilvane
