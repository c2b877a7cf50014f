#pragma once

#include <quemora/mat_types.h>

#include <memory>
#include <source_location>

// Polygons and contours. Every int result is a status, 0 for success. A function that takes the address of a
// handle may put another handle there; the caller owns whatever is there afterwards, also after a failure.

/// Both free either kind of handle, and take null.
void mat__poly_free(mat_poly* polygon);
void mat__cont_free(mat_cont* contour);

struct mat_cont_deleter
{
    void operator()(mat_cont* contour) const { mat__cont_free(contour); }
};

using mat_cont_ptr = std::unique_ptr<mat_cont, mat_cont_deleter>;
using mat_poly_ptr = mat_cont_ptr;

/// An open polygon without edges. It grows beyond `capacity` when it has to; a failure names `caller`.
int mat__poly_create_fn(int capacity, mat_poly** polygon,
                        std::source_location caller = std::source_location::current());

/// Append to an open polygon. A gap between two edges is bridged by a line; a line of no length is left out.
int mat__poly_add_edges(mat_poly** polygon, const mat_edge* edges, int count);
int mat__poly_add_mat_shapes(mat_poly** polygon, const mat_poly_shape* shapes, int count);

/// Joins the end to the start, sets `closed`, and sets `island` from the direction in which the edges run.
int mat__poly_close(mat_poly* polygon);

/// Reverses a closed polygon, which turns an island into a hole and a hole into an island.
int mat__poly_change_dir(mat_poly* polygon);

/// The edges are the lines and arcs, counted from 0; the Start element is not among them.
int mat__poly_get_nedges(const mat_poly* polygon, int* count);
int mat__poly_get_edge(const mat_poly* polygon, int index, mat_edge* edge);

enum class mat_cont_type : int { Empty = 1, Simple = 2, Compound = 3 };

/// A contour without polygons.
int mat__cont_create_fn(int capacity, mat_cont** contour,
                        std::source_location caller = std::source_location::current());
int mat__cont_dup_fn(const mat_cont* contour, mat_cont** copy);

/// A new contour of one polygon: the outline of a stroke (see mat_width_word). It has no area when the width
/// is 0, and overlaps itself where the ends of an arc meet, so it is to be filled by the winding rule.
int mat__cont_line(mat_point start, mat_point end, int widthWord, mat_cont** contour);
int mat__cont_arc(const mat_curve& curve, int widthWord, mat_cont** contour);

/// Adds a copy of a closed polygon.
int mat__cont_add_phys_poly(mat_cont** contour, const mat_poly* polygon);

/// Nests the polygons: puts them into their sorted order. Fails, without a log line and without a change,
/// when a hole lies in no island.
int mat__cont_make_inh(mat_cont** contour);

/// Grows a contour or closed polygon by `amount`, or shrinks it by a negative one: islands grow as holes
/// shrink. Corners are mitred, arcs stay arcs, and the result is nested and within 1 micron of the true
/// offset. When nothing would be left, `hasResult` is false and the handle stays as it was.
int mat__cont_enlarge(mat_cont** contour, int amount, bool* hasResult);

int mat__cont_get_type(const mat_cont* contour, mat_cont_type* type);
int mat__cont_count_poly(const mat_cont* contour, int* count);

/// The polygon stays the contour's.
int mat__cont_get_poly(const mat_cont* contour, int index, const mat_poly** polygon);
int mat__cont_get_first_poly(const mat_cont* contour, const mat_poly** polygon);

/// The polygons' indices in drawing order: the largest island first, and each polygon before those inside it.
/// The caller frees the array with gen__mem_free.
int mat__cont_get_sorted_poly(const mat_cont* contour, int** indices, int* count);
