#pragma once

#include <optional>
#include <utility>

namespace Tilvane {

/// Keeps the last value made, for as long as it is asked for with an equal key. With a key that holds all
/// that the value is made from, it cannot go stale.
template <class Key, class Value>
class Memo
{
public:
    template <class Make>
    const Value& get(const Key& key, Make make)
    {
        if (!mEntry || !(mEntry->first == key))
            mEntry.emplace(key, make());
        return mEntry->second;
    }

private:
    std::optional<std::pair<Key, Value>> mEntry;
};

} // namespace Tilvane
