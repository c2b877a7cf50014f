#pragma once

#include "database/job.h"

#include <quemora/dml_layer_filter.h>

#include <QRegularExpression>

#include <array>

namespace Quemora {

/// The words of a filter key such as "side", from its lowest bit up; none for an unknown key.
QStringList layerWords(const QString& key);

/// A choice of layers by their properties and names.
class LayerChoice
{
public:
    /// Reads "key=word|word&key=word", with or without parentheses around it. Nothing, after a log line, for
    /// a bad text.
    static std::optional<LayerChoice> parse(const QString& text);

    bool matches(const Layer& layer) const;
    /// All but the names, which a record has no place for.
    void fill(dml_lst_filter& record) const;

private:
    /// Gives what is wrong with the term, or the empty text.
    QString addTerm(const QString& key, const QString& value);

    std::array<int, 6> mBits = {dml_layer::Any, dml_layer::Any, dml_layer::Any,
                                dml_layer::Any, dml_layer::Any, dml_layer::Any};
    std::vector<QRegularExpression> mNames;
};

} // namespace Quemora
