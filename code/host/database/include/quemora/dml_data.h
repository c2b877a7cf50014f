#pragma once

#include <quemora/gen_units.h>
#include <quemora/mat_types.h>

#include <QString>

#include <cstdint>

// Jobs, their steps and reports. Every int result is a status, 0 for success. Lengths are host units.

/// The name of the built-in job that holds the attributes, symbols and fonts.
inline constexpr const char* dml_library_job = "kelganlib";

enum class dml_kind : int { Job = 0, Step = 1, Font = 5, Report = 26 };

/// Looks for a job (the parent is -1), a step of a job, a font of the library job or a report of a step.
/// Not finding it is no failure, and gives the id -1. A job whose file is bad fails.
int dml__data_exists(dml_kind kind, const char* name, int parentId, bool* exists, int* id);

/// The names of the library job's fonts. The caller frees them with gen__str_list_text_free.
int dml__data_list(int parentId, dml_kind kind, char*** names, int* count);

int dml__data_lib_get_id(int* id);

/// One line of a step's step-and-repeat table.
struct dml_sr_entry
{
    int stepId = -1;
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int nx = 0;
    int ny = 0;
    int rotation = 0; ///< as in mat_transform
    double angle = 0;
    int reserved[2] = {};
};
static_assert(offsetof(dml_sr_entry, rotation) == 28 && offsetof(dml_sr_entry, angle) == 32);
static_assert(sizeof(dml_sr_entry) == 48);

/// Asks for one item of a step; "sr" is its step-and-repeat table. The entries stay the host's, and last
/// until the next request.
struct dml_getv_request
{
    const char* name;
    const dml_sr_entry** entries;
    int* count;
};

int dml__data_getv(int stepId, const dml_getv_request* requests, int count);

/// All 0 for a step without a profile. Step -1 is the first repeated step of the selected editor group's.
int dml__stp_prf_limits(int stepId, mat_limits* limits);

/// A new contour of the step's profile, turned when there is a transform.
int dml__stp_prf_get_poly_no_simplify(int stepId, const mat_transform* transform, mat_cont** contour,
                                      bool* found);

enum class dml_undo_kind : int { Open = 0, Close = 10 };

struct dml_undo_record
{
    std::int64_t reserved1[3] = {};
    std::int64_t openingId = 0; ///< in a closing record
    std::int64_t reserved2 = 0;
};
static_assert(offsetof(dml_undo_record, openingId) == 24 && sizeof(dml_undo_record) == 40);

/// The identifier of the present state of an editor group's step.
int dml__data_undo_id(int group, int* id);
int dml__data_undo_push(int stepId, int group, int id, dml_undo_kind kind, const dml_undo_record* record);
/// Takes back what was done to the group's step since the bracket of that identifier opened.
int dml__data_undo_pop(int group, int id);

int dml__rep_create(int stepId, const char* name, const char* title, int categoryCount,
                    const char* const* categories);
int dml__rep_clear(int reportId);

/// A length as it is shown to users, in inch or mm, and back. A text that is no number fails, without a
/// log line.
QString dml__data_pixels_to_val_str(int pixels, gen_units_enum units);
int dml__data_val_to_pixels(const QString& text, gen_units_enum units, int* pixels);
