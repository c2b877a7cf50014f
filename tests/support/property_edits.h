#pragma once

#include <quemora/properties.h>

#include <gtest/gtest.h>

namespace Testing {

/// Commits a value as the property editor does: a number in the provider's own units, a text, or an
/// option's index. False when the provider refuses it.
inline bool commitProperty(QuemoraGenerics::Properties::PropertiesProvider_Interface& provider,
                           const QString& key, const QVariant& value)
{
    using namespace QuemoraGenerics::Properties;
    const PropertyList list(provider);
    BaseProperty* property = list.find(key);
    EXPECT_TRUE(property) << qPrintable(key);
    if (!property || !property->isValidCB(value))
        return false;

    QVariant old = property->valueAsString(QuemoraGenerics::Units::UnitsEnum::None);
    if (auto* option = dynamic_cast<OptionsProperty*>(property)) {
        old = option->currentIndex();
        option->setCurrentIndex(value.toInt());
    } else {
        EXPECT_TRUE(property->setValueFromString(value.toString())) << qPrintable(key);
    }
    property->postCB(value, old);
    return true;
}

} // namespace Testing
