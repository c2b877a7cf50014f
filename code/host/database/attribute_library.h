#pragma once

#include <quemora/dml_attributes.h>

#include <QStringList>

#include <span>

namespace Quemora {

/// The attributes of the library job, by number.
std::span<const dml_attribute> attributeLibrary();

/// Null for an unknown name.
const dml_attribute* findAttribute(const QString& name);

/// None unless it is an option attribute.
QStringList optionsOf(const dml_attribute& attribute);

} // namespace Quemora
