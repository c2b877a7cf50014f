#pragma once

#include "model/qz_gen/qz_text.h"

#include <QStringList>

#include <optional>

namespace Tilvane {

/// One choice of an option property.
struct Option
{
    const char* text;        ///< what the user sees
    const char* word = text; ///< what the host is sent
};

/// The host's word for a stored index; null when a hand-edited file gave an index outside the list.
struct OptionWord
{
    const char* property;
    int index;
    const char* word;

    /// Logs the property and the index and gives 1 when there is no word.
    int check() const;
};

/// The choices of one option property, in the order of their stored indexes:
///
///     constexpr OptionSet<2> capEndings{"capEnding", {{"round"}, {"square"}}};
template <std::size_t Count>
struct OptionSet
{
    const char* property;
    Option options[Count];

    template <class Index>
    constexpr bool contains(Index value) const
    {
        return static_cast<std::size_t>(value) < Count;
    }

    template <class Index>
    constexpr OptionWord word(Index value) const
    {
        const int index = static_cast<int>(value);
        return {property, index, contains(value) ? options[index].word : nullptr};
    }

    template <class Index>
    int check(Index value) const
    {
        return word(value).check();
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Option& option : options)
            result.append(QLatin1String(option.text));
        return result;
    }
};

/// The texts of the set that belongs to the property; nothing when none of them does.
template <class... Sets>
std::optional<QStringList> optionTexts(const QString& property, const Sets&... sets)
{
    std::optional<QStringList> texts;
    ((sameName(property, sets.property) ? void(texts = sets.texts()) : void()), ...);
    return texts;
}

} // namespace Tilvane
