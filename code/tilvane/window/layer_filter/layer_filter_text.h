#pragma once

#include <QString>

#include <optional>

struct dml_lst_filter;

namespace Tilvane {

/// Fills the host's record from a filter text, with or without its enclosing parentheses.
int parseLayerFilter(QString text, dml_lst_filter& filter);

/// The record's text in parentheses. After a failure `text` is as it was.
int formatLayerFilter(const dml_lst_filter& filter, QString& text);

/// Whether a layer could pass both filters, drill types aside. Nothing when either cannot be read.
std::optional<bool> filtersOverlap(const QString& first, const QString& second);

} // namespace Tilvane
