/*
 * Declares the host's classes and enums without defining them, then brings their names into
 * Tilvane. Headers can thus use them by pointer or reference without including the host's larger
 * headers. Units and UnitsSensitiveEntity_Interface are not declared here, so they have to come
 * from the units header above.
 */
#pragma once

#include <quemora/units.h>

// The host's names that the module uses everywhere, without their namespaces.

namespace QuemoraGenerics {
// These types are incomplete: code that derives from one, creates or deletes it, or calls its
// members must include the host's header that defines it.
class IUndoDataPair;
class IUndoOperationData;
class LineModeCommandRunner;
class UndoDataProvider_Inteface;
class UndoImplementor_Inteface;
class XML_Interface;
class XmlHelper;
// An enum declared with its underlying type can be passed by value even before its values are
// known. The type must be the one in the host's definition, or the two will not compile together.
enum class UndoOperation : int;

namespace Entities {
// The nesting has to follow the host's own namespaces; the same name declared elsewhere would be a
// different type.
class ACBaseEntity;
class IBaseEntity;
} // namespace Entities

namespace Properties {
class BaseProperty;
class BoolProperty;
class FloatProperty;
class IntProperty;
class OptionsProperty;
class PropertiesAccess_Interface;
class PropertiesProvider_Interface;
class Property;
class PropertyGroup;
class PropertyList;
class TextProperty;
class TextWithOptionsProperty;
struct PropertyCallbacksData;
// As with UndoOperation, the int must agree with the host's definition.
enum class Types_Enum : int;
} // namespace Properties
} // namespace QuemoraGenerics

namespace Tilvane {

namespace Units = QuemoraGenerics::Units;

using QuemoraGenerics::IUndoDataPair;
using QuemoraGenerics::IUndoOperationData;
using QuemoraGenerics::LineModeCommandRunner;
using QuemoraGenerics::UndoDataProvider_Inteface;
using QuemoraGenerics::UndoImplementor_Inteface;
using QuemoraGenerics::UndoOperation;
using QuemoraGenerics::UnitsSensitiveEntity_Interface;
using QuemoraGenerics::XML_Interface;
using QuemoraGenerics::XmlHelper;
using QuemoraGenerics::Entities::ACBaseEntity;
using QuemoraGenerics::Entities::IBaseEntity;
using QuemoraGenerics::Properties::BaseProperty;
using QuemoraGenerics::Properties::BoolProperty;
using QuemoraGenerics::Properties::FloatProperty;
using QuemoraGenerics::Properties::IntProperty;
using QuemoraGenerics::Properties::OptionsProperty;
using QuemoraGenerics::Properties::PropertiesAccess_Interface;
using QuemoraGenerics::Properties::PropertiesProvider_Interface;
using QuemoraGenerics::Properties::Property;
using QuemoraGenerics::Properties::PropertyCallbacksData;
using QuemoraGenerics::Properties::PropertyGroup;
using QuemoraGenerics::Properties::PropertyList;
using QuemoraGenerics::Properties::TextProperty;
using QuemoraGenerics::Properties::TextWithOptionsProperty;
using QuemoraGenerics::Properties::Types_Enum;
using Units::UnitsEnum;

} // namespace Tilvane
