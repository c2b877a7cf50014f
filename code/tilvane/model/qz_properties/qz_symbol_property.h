#pragma once

#include "model/qz_command/qz_dml_symbol.h"

#include <quemora/properties.h>

namespace Tilvane::Properties {

/// The name of a symbol or a break tab, which has a cell editor of its own.
class DmlSymbolProperty : public TextProperty
{
public:
    /// The symbol may be null.
    DmlSymbolProperty(QString name, QString displayName, QString description, bool editable, QString& member,
                      DmlSymbol* symbol, PropertyCallbacksData callbacks)
        : TextProperty(std::move(name), std::move(displayName), std::move(description), editable, member,
                       std::move(callbacks))
        , mSymbol(symbol)
    {}

    Types_Enum getPropertyType() const override { return Types_Enum::Symbol; }

    UnitsEnum symbolUnits() const { return mSymbol ? mSymbol->units() : UnitsEnum::None; }

    void setSymbolUnits(UnitsEnum units)
    {
        if (mSymbol)
            mSymbol->setUnits(units);
    }

private:
    DmlSymbol* mSymbol;
};

} // namespace Tilvane::Properties
