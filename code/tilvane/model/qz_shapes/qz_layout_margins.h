/*
 * Keeps four margins and two spacings, zero by default. Each group has a test that writeXml asks
 * before it stores that group's values.
 */
#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <quemora/xml_helper.h>

namespace Tilvane {

/// The room around and between the boards of a panel, in host units.
struct LayoutMargins : XML_Interface
{
    LayoutMargins() = default;
    LayoutMargins(int top, int bottom, int left, int right, int horizontalItemSpacing,
                  int verticalItemSpacing);

    // The test is for zero and not for size, so a single margin of -2 is enough to give true.
    bool hasMargins() const { return top != 0 || bottom != 0 || left != 0 || right != 0; }
    bool hasSpacing() const { return horizontalItemSpacing != 0 || verticalItemSpacing != 0; }

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    bool operator==(const LayoutMargins& other) const;

    int horizontalItemSpacing = 0;
    int verticalItemSpacing = 0;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

} // namespace Tilvane
