#pragma once

#include <quemora/gen_units.h>

#include <cstddef>

// The attributes of the library job. Every int result is a status, 0 for success.

enum class dml_attr_type : int { Flag = 0, Text = 1, Option = 2, Integer = 3, Float = 4 };

/// The bits of dml_attribute::entities: what an attribute may be given to.
enum dml_attr_entity : int {
    dml_entity_job = 1,
    dml_entity_step = 2,
    dml_entity_layer = 8,
    dml_entity_feature = 16
};

/// The definition of an attribute. It is the host's and lasts as long as the process.
struct dml_attribute
{
    dml_attr_type type;
    char name[65];
    char prompt[65]; ///< the label that users see
    char group[65];
    int entities;
    const char* const* options = nullptr; ///< of an option attribute; ends with null
    int reserved[6] = {};
    gen_units_kind unitsKind = gen_units_kind::None; ///< of a float that is a length
};
static_assert(offsetof(dml_attribute, name) == 4 && offsetof(dml_attribute, prompt) == 69);
static_assert(offsetof(dml_attribute, group) == 134 && offsetof(dml_attribute, entities) == 200);
static_assert(offsetof(dml_attribute, unitsKind) == 240);

/// An unknown name is no failure, and gives the number -1.
int dml__atr_name2num(int libraryId, const char* name, int* number);
/// Fails for a number that is no attribute's.
int dml__atr_num2attr(int libraryId, int number, const dml_attribute** attribute);
int dml__atr_name2type(const char* name, dml_attr_type* type, bool* exists);

/// Gives the next definition that has one of those entity bits, or null after the last. `position` starts
/// at 0.
int dml__atr_next(int libraryId, int entities, int* position, const dml_attribute** attribute);
