#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <quemora/properties.h>

namespace Tilvane::Properties {

/// A layer-filter text, which has a cell editor of its own.
class LayerProperty : public TextProperty
{
public:
    using TextProperty::TextProperty;

    Types_Enum getPropertyType() const override { return Types_Enum::Layer; }
};

} // namespace Tilvane::Properties
