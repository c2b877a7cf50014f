#pragma once

#include <cstddef>

// Layer filters and their text form. Every int result is a status, 0 for success.

/// The bits of a filter's fields.
namespace dml_layer {

/// A field that restricts nothing.
inline constexpr int Any = -1;

enum Context : int { Board = 1, Misc = 2 };
enum Type : int {
    Signal = 1,
    PowerGround = 2,
    Mixed = 4,
    SolderMask = 8,
    SilkScreen = 16,
    SolderPaste = 32,
    Drill = 64,
    Rout = 128,
};
enum Side : int { Top = 1, Bottom = 2, Inner = 4, NoSide = 8 };
enum Parity : int { Odd = 1, Even = 2 };
enum Polarity : int { Positive = 1, Negative = 2 };
enum DrillType : int { Through = 1, Blind = 2, Buried = 4 };

} // namespace dml_layer

/// A layer passes when it has a bit of each field.
struct dml_lst_filter
{
    int reserved1 = 0;
    int context = dml_layer::Any;
    int types = dml_layer::Any;
    int side = dml_layer::Any;
    int parity = dml_layer::Any;
    int polarity = dml_layer::Any;
    int drill = dml_layer::Any; ///< restricts drill layers only
    char reserved2[23916] = {};
};
static_assert(offsetof(dml_lst_filter, context) == 4 && offsetof(dml_lst_filter, drill) == 24);
static_assert(sizeof(dml_lst_filter) == 23944);

/// The size of the buffer that dml__lst_filter_to_text writes into.
inline constexpr std::size_t dml_lst_filter_text_size = 1401;

/// Makes the filter restrict nothing.
int dml__lst_filter_init_default(dml_lst_filter* filter);

/// The job and the step are -1: a filter's text depends on neither. It has no parentheses around it.
int dml__lst_filter_to_text(const dml_lst_filter* filter, int jobId, int stepId, char** buffer);
/// The empty text, a layer name, a pattern and a "~" text restrict nothing.
int dml__lst_filter_from_text(const char* text, int jobId, dml_lst_filter* filter);

/// One of the host's own filters, such as "top_copper".
int dml__lst_get_fixed_filter_by_name(const char* name, dml_lst_filter* filter, bool* found);
