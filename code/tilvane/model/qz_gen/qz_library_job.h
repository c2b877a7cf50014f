#pragma once

#include <QStringList>

namespace Tilvane {

/// The host's job that has the symbols, the fonts and the attribute definitions.
struct LibraryJob
{
    bool exists = false;
    int id = -1;

    /// A host without the job is no failure.
    int find();
    bool isUsable() const { return exists && id != -1; }

    /// Fails, with an internal error, when the job or the font is missing.
    int findFont(const QString& name, int& fontId) const;
    /// In the host's order; empty when they cannot be read.
    QStringList fontNames() const;
    /// The attributes that a text can quote, sorted within each kind of entity.
    QStringList attributeNames(bool withObsolete) const;
};

} // namespace Tilvane
