/*
 * Reads, writes and compares the margins and spacings by looping over one table that ties an
 * attribute name to its member, so a new value needs one more row to join in all three.
 */
#include "model/qz_shapes/qz_layout_margins.h"

#include "model/qz_gen/qz_status.h"

#include <algorithm>

namespace Tilvane {
namespace {

// Pointers to members let one constant table serve whichever object the loop runs on.
struct Field
{
    const char* attribute;
    int LayoutMargins::*member;
    bool (LayoutMargins::*isWritten)() const;
};

constexpr Field fields[] = {
    {"MarginsFromTop", &LayoutMargins::top, &LayoutMargins::hasMargins},
    {"MarginsFromBottom", &LayoutMargins::bottom, &LayoutMargins::hasMargins},
    {"MarginsFromLeft", &LayoutMargins::left, &LayoutMargins::hasMargins},
    {"MarginsFromRight", &LayoutMargins::right, &LayoutMargins::hasMargins},
    {"MarginsHorizontalItemSpacing", &LayoutMargins::horizontalItemSpacing, &LayoutMargins::hasSpacing},
    {"MarginsVerticalItemSpacing", &LayoutMargins::verticalItemSpacing, &LayoutMargins::hasSpacing},
};

} // namespace

// The initialisers follow the order of declaration, where the spacings come first, although the
// parameters begin with top.
LayoutMargins::LayoutMargins(int top, int bottom, int left, int right, int horizontalItemSpacing,
                             int verticalItemSpacing)
    : horizontalItemSpacing(horizontalItemSpacing)
    , verticalItemSpacing(verticalItemSpacing)
    , top(top)
    , bottom(bottom)
    , left(left)
    , right(right)
{}

int LayoutMargins::readXml(XmlHelper& xml)
{
    for (const Field& field : fields)
        QZ_TRY(xml.readAttribute(field.attribute, this->*field.member));
    return 0;
}

int LayoutMargins::writeXml(XmlHelper& xml)
{
    for (const Field& field : fields) {
        // The test covers a whole group: with top 5 and the other values 0, all four margins are
        // written, zeros included, and both spacings are left out.
        if ((this->*field.isWritten)())
            QZ_TRY(xml.writeAttribute(field.attribute, this->*field.member));
    }
    return 0;
}

bool LayoutMargins::operator==(const LayoutMargins& other) const
{
    return std::ranges::all_of(
        fields, [&](const Field& field) { return this->*field.member == other.*field.member; });
}

} // namespace Tilvane
