#include <quemora/gen_catalog.h>

#include <string_view>

const char* gen__nls_nlst(const char* literal)
{
    constexpr std::string_view marker = "@$@#";
    constexpr int markersBeforeText = 4;

    // The catalogs are English, which each literal carries after its last field.
    std::string_view rest = literal;
    if (!rest.starts_with(marker))
        return literal;
    for (int i = 0; i < markersBeforeText; ++i) {
        const std::size_t place = rest.find(marker);
        if (place == std::string_view::npos)
            return literal;
        rest.remove_prefix(place + marker.size());
    }
    return rest.data();
}
