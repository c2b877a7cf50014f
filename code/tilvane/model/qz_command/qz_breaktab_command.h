#pragma once

#include "model/qz_command/qz_breaktab_symbol.h"
#include "model/qz_command/qz_command_ext.h"
#include "model/qz_shapes/qz_polygon.h"

namespace Tilvane {

enum class TabSide : int { TopSide = 0, BottomSide = 1, LeftSide = 2, RightSide = 3, AllSides = 4 };
enum class TabStart : int { LeftToRight = 0, RightToLeft = 1, BottomUp = 2, TopDown = 3, CenterOut = 4 };
enum class TabFollow : int { FollowBoardProfile = 0, FollowSide = 1 };
enum class TabPlacement : int { MultiplePlacements = 0, SinglePlacement = 1 };
enum class UnderComponents : int { Yes = 0, No = 1 };
enum class SpacingType : int { InWorkingUnits = 0, InPercentage = 1 };

/// A length in the command's units, or a share of the board's size, which no change of units scales.
struct TabSpacing
{
    SpacingType type = SpacingType::InWorkingUnits;
    float value = 0;

    bool operator==(const TabSpacing&) const = default;
};

/// Has the host put break tabs on the profile of each board.
class AddBreakTabCommand : public Copyable<AddBreakTabCommand, CommandExt>
{
public:
    struct Values
    {
        TabPlacement placement = TabPlacement::MultiplePlacements;
        TabSide side = TabSide::AllSides;
        TabStart startPoint = TabStart::LeftToRight;
        TabFollow follow = TabFollow::FollowBoardProfile; ///< of multiple placement
        TabSpacing cornerSpacing;
        TabSpacing minSpacing;
        TabSpacing maxSpacing;
        TabSpacing singleDistance; ///< from the start point
        UnderComponents underComponents = UnderComponents::Yes;

        bool operator==(const Values&) const = default;
    };

    explicit AddBreakTabCommand(TilvaneTemplate* parent = nullptr);

    const Values& values() const { return mValues; }
    void setMultiplePlacement(TabSide side, TabStart startPoint, TabFollow follow, TabSpacing cornerSpacing,
                              TabSpacing minSpacing, TabSpacing maxSpacing, UnderComponents underComponents);
    void setSinglePlacement(TabSide side, TabStart startPoint, TabSpacing cornerSpacing,
                            TabSpacing minSpacing, TabSpacing distance, UnderComponents underComponents);

    const BreakTabSymbol& breakTabSymbol() const { return mSymbol; }
    void setBreakTabSymbol(const BreakTabSymbol& symbol);

    /// Roughly where the host will put the tabs on that board. None when an option is outside its list.
    QList<Point> previewTabPositions(const Polygon& boardProfile) const;
    int update() override;

    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;
    int writeXml(XmlHelper& xml) override;

    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;
    bool isPropertyEnabled(const QString& name) const override;
    bool isValidProperyValue(const QString& name, const QVariant& value) const override;
    /// The values of "symName" are pointers to const BreakTabSymbols, and the new one becomes the tab.
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;

    bool operator==(const AddBreakTabCommand& other) const;

private:
    Values mValues;
    BreakTabSymbol mSymbol;
    Polygon mPreviewOutline;
    bool mWriting = false;
};

} // namespace Tilvane
