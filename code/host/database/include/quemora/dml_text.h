#pragma once

#include <quemora/dml_feature.h>

// Texts and barcodes. Every int result is a status, 0 for success.

/// Gives a feature of the kind Text its parameter block.
int dml__f_alloc_text_param(dml_feature* feature);

/// Frees what the features own (a text's string and block) and clears those pointers, so that a second call
/// does no harm. The records themselves stay the caller's. Takes null.
void dml__f_free(dml_feature* features, int count);

/// Degrees clockwise, about the text's origin. The feature must have its block.
void dml__f_set_rotation(dml_feature* feature, double degrees);

/// The names of the text variables, without their "$$"; they are the same for every job.
/// The caller frees the list with gen__str_list_text_free.
int dml__f_text_get_names(int jobId, char*** names, int* count);

/// The feature's string with its variables replaced, which the caller frees with gen__mem_free; null when
/// there is nothing to replace. A variable without a value, such as "$$job" with a null `job`, stays as it
/// is.
int dml__f_text_string(const dml_feature& feature, const char* job, const char* step, char** expanded);

/// The character cells of a text are a row of boxes of its x and y size, and hold its strokes.
enum class dml_text_mode : int { Cells = 1 };

/// The box of a text's cells, or of a barcode with its quiet zones and caption, turned and mirrored.
int dml__f_limits_text_mode(const dml_feature& feature, dml_text_mode mode, mat_limits* limits);
int dml__f_limits(const dml_feature& feature, mat_limits* limits);

/// The lines that draw a text or barcode. A barcode's background comes first, then its bars, both with a
/// square pen, then its caption. The caller frees the list, which is null when empty, with gen__mem_free.
int dml__f_text_break(const dml_feature& feature, dml_text_mode mode, dml_feature** strokes, int* count);
