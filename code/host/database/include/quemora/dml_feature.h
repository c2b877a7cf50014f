#pragma once

#include <quemora/mat_types.h>

/// How a text is written as a barcode.
struct dml_barcode_flags
{
    unsigned type : 3 = 0; ///< 0 is Code 39, the only one
    unsigned fullAscii : 1 = 0;
    unsigned checksum : 1 = 0;
    unsigned background : 1 = 0;
    unsigned showText : 1 = 0;
    unsigned textBelow : 1 = 0;
};

/// The parameters of a text feature. Lengths are host units.
struct dml_text_param
{
    double rotation = 0; ///< degrees clockwise; set by dml__f_set_rotation
    int reserved1 = 0;
    mat_point origin = {}; ///< the lower left corner, before turning and mirroring
    int fontId = 0;
    int jobId = 0; ///< the job that has the font
    int reserved2 = 0;
    int xSize = 0;         ///< the width of a character's cell; times `widthFactor`, that of a narrow bar
    int ySize = 0;         ///< the height of a character's cell, or of the bars
    float widthFactor = 0; ///< the stroke of a text is 12 mil times this
    dml_barcode_flags barcode = {};
};
static_assert(offsetof(dml_text_param, origin) == 12 && offsetof(dml_text_param, fontId) == 20);
static_assert(offsetof(dml_text_param, jobId) == 24 && offsetof(dml_text_param, xSize) == 32);
static_assert(offsetof(dml_text_param, ySize) == 36 && offsetof(dml_text_param, widthFactor) == 40);
static_assert(offsetof(dml_text_param, barcode) == 44);

enum class dml_feature_kind : unsigned { Line = 0, Pad = 1, Arc = 3, Text = 4 };
enum class dml_pen : unsigned { Round = 0, Square = 1 };

#pragma pack(push, 4)
/// Both are host memory that dml__f_free releases. They are not aligned: bind no reference to them.
struct dml_text_data
{
    char* string; ///< UTF-8, from gen__str_dup_fn
    dml_text_param* param;
};

struct dml_stroke_data
{
    mat_point start;
    mat_point end;
    mat_point centre; ///< of an arc
};

/// The two values that dml__fsym_name2fsym gives.
struct dml_pad_data
{
    int jobId;
    int symbolId;
};

/// A line, arc, pad or text. All of it starts as zero: `dml_feature text{dml_feature_kind::Text}`.
struct dml_feature
{
    dml_feature() {} // The union cannot default it.
    explicit dml_feature(dml_feature_kind featureKind)
        : kind(featureKind)
    {}

    dml_feature_kind kind : 4 = dml_feature_kind::Line;
    dml_pen pen : 2 = dml_pen::Round; ///< bits 4 and 5
    unsigned negative : 1 = 0;        ///< bit 6
    unsigned reserved1 : 3 = 0;
    unsigned mirrored : 1 = 0;  ///< bit 10: in x, after the rotation
    unsigned clockwise : 1 = 0; ///< bit 11, of an arc
    unsigned reserved2 : 17 = 0;
    unsigned barcode : 1 = 0;     ///< bit 29: the text is written as a barcode
    unsigned libraryFont : 1 = 0; ///< bit 30: the font is one of the library job's
    int width = 0;                ///< of a line or arc
    int reserved3[3] = {};
    union {
        int words[7] = {};
        dml_text_data text;
        dml_stroke_data stroke;
        dml_pad_data pad;
    };
};
#pragma pack(pop)
static_assert(offsetof(dml_feature, width) == 4 && offsetof(dml_feature, stroke.start) == 20);
static_assert(offsetof(dml_feature, text.string) == 20 && offsetof(dml_feature, text.param) == 28);
static_assert(offsetof(dml_feature, stroke.centre) == 36 && sizeof(dml_feature) == 48);
