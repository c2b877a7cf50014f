#pragma once

#include <quemora/dml_feature.h>

#include <array>

// The symbol library. Every int result is a status, 0 for success. A name gives its sizes in micron when
// `metric`, else in mil; every other length here is in host units.

/// A name of up to 64 characters with its terminator.
using dml_symbol_name = char[65];

enum class dml_fsym_kind : int {
    Round = 0,
    Square = 1,
    Rectangle = 2,
    Diamond = 3,
    Donut = 4,
    RoundButterfly = 5,
    SquareButterfly = 6,
    Cross = 7,
    Moire = 8
};

/// A symbol by its parameters.
struct dml_fsymlib_struc
{
    dml_fsym_kind kind = dml_fsym_kind::Round;

    /// In the order of the name, so a rectangle has its width, then its height. Sizes are host units, with
    /// fractions so that renaming rounds only once.
    std::array<double, 6> values = {};
};

/// Both fail, without a log line, for what is no symbol of the library.
int dml__fsymlib_name2struc(const char* name, bool metric, dml_fsymlib_struc* symbol);
int dml__fsymlib_struc2name(const dml_fsymlib_struc& symbol, bool metric, dml_symbol_name& name);

/// A new contour, centred on the origin; it has no polygon when the symbol has no area.
int dml__fsym_name2cont(const char* name, bool metric, mat_cont** contour);

/// Finds a symbol among those in use, and enters it there when `create` is set.
/// The two results are the `pad` of a feature of the kind Pad.
int dml__fsym_name2fsym(int jobId, const char* name, bool metric, bool create, int* padJobId,
                        int* padSymbolId);

/// A new contour of the symbols of pads, all at the origin.
int dml__fsym_contourize_flist(const dml_feature* features, int count, mat_cont** contour);

enum class dml_hatch_type : int {
    Vertical = 0,
    Horizontal = 1,
    Slash = 2,
    BackSlash = 3,
    Cross = 4,
    DiagCross = 5
};

/// Name the pattern symbol of a fill; the name says all of its parameters. `spacing` is from centre to
/// centre, at a right angle to hatch lines. `pitch` is the side of the square tile: the spacing, times the
/// root of 2 for diagonal lines. Pattern symbols are stored nowhere, so there is no record to hand back after
/// the name.
int dml__fsym_create_dot_pattern_symbol(int stepId, bool metric, int diameter, int spacing, bool halfStart,
                                        dml_symbol_name& name, std::nullptr_t);
int dml__fsym_create_hatch_pattern_symbol(int stepId, bool metric, int lineWidth, int spacing,
                                          dml_hatch_type type, dml_symbol_name& name, std::nullptr_t,
                                          int* pitch);

/// The one or two lines (see `stroke`) of the hatch tile that reaches from (0, 0) to (pitch, pitch).
int dml__fsym_hatch_pattern2flist(int lineWidth, int spacing, dml_hatch_type type, dml_feature (&lines)[2],
                                  int* count);
