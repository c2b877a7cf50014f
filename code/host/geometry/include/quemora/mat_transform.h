#pragma once

#include <quemora/mat_types.h>

// Limits, angles and distances. Every int result is a status, 0 for success.
// A coordinate beyond the range of int is saturated.

/// The box of a shape, with the width of a stroke.
void mat__trans_shape_limits(const mat_shape& shape, mat_limits* limits);
void mat__trans_edge_limits(const mat_edge& edge, mat_limits* limits);

/// Grow `limits` to hold another box or a point.
void mat__trans_expand_limits(mat_limits* limits, const mat_limits& other);
void mat__trans_expand_limits_p(mat_limits* limits, mat_point point);

/// Replaces `limits` by the box of its four corners, turned.
void mat__trans_limits_local2world(mat_limits* limits, const mat_transform& transform);

enum class mat_curve_mode : int {
    ToAngles = 0,  ///< fills the angles from the curve
    FromAngles = 1 ///< fills the curve's start, end and direction from its centre and the angles
};

/// Fails, without a log line, for an arc without a radius.
int mat__trans_curve_representation(mat_curve* curve, mat_curve_mode mode, mat_curve_angles* angles);

/// The same angle in degrees from 0 up to, but not including, 360.
double mat__trans_mod_rot(double degrees);

/// Where two shapes come closest: a point of the first and a point of the second.
struct mat_closest_points
{
    mat_point first = {};
    mat_point second = {};
};

/// One shape is a point and the other a contour, of which the boundary counts, also from inside.
/// `distance` may be null. Fails, without a log line, for other shapes and for a contour without edges.
int mat__dist(const mat_shape& first, const mat_shape& second, mat_closest_points* points, double* distance);
