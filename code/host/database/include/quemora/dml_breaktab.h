#pragma once

#include <QString>

#include <array>

// Break tabs. Lengths are host units, and every int result is a status, 0 for success.

enum class dml_brktab_type : int {
    Simple = 0,
    Perforated = 1,
    MultiPerforated = 2,
    Inverted = 3,
    InvertedPerforated = 4,
    Angled = 5,
    AngledPerforated = 6
};

/// The values of one break tab. Each type uses some of them and carries the others along.
struct dml_brktab_params
{
    dml_brktab_type type = dml_brktab_type::Simple;
    int length = 0;
    int exitEntryLength = 0;
    int exitEntryAngle = 0; ///< degrees
    int holeCount = 0;
    int holeDiameter = 0;
    int holeSpacing = 0; ///< from centre to centre
    int holeOffset = 0;  ///< from the board's profile
    int edgeDiameter = 0;
    int edgeEntry = 0;

    bool operator==(const dml_brktab_params&) const = default;
};

/// The symbol of a break tab: a name that says all of its values.
using dml_brktab_symbol = std::array<char, 160>;

/// The caller sets `symbol`, and dml__brktab_get_breaktab_info fills `params`.
struct dml_brktab_info
{
    dml_brktab_symbol symbol = {};
    dml_brktab_params params = {};
};

/// Fails, without a log line, for a symbol that is no break tab's.
int dml__brktab_get_breaktab_info(dml_brktab_info* info);

/// Refuses what cannot be cut, and logs the reason when `report` is set. `width` is that of the rout path,
/// 0 while it is not known.
int dml__brktab_validate_brk_params(dml_brktab_type type, int length, int width, int exitLength, int angle,
                                    int holeCount, int holeDiameter, int holeSpacing, int edgeDiameter,
                                    int entryLength, bool report);

/// A break tab of the library, or one that the user made from it.
class Breaktab
{
public:
    /// By type code; also the words of the line-mode commands.
    static constexpr std::array<const char*, 7> breaktabTypeToName = {
        "Simple_Break",           "Perforated_Break",          "Multi_Perforated_Break",
        "Inverted_Break",         "Inverted_Perforated_Break", "Angled_Break",
        "Angled_Perforated_Break"};

    /// No break tab: its names are empty.
    Breaktab() = default;
    Breaktab(const QString& userName, const dml_brktab_params& params);

    QString getUserName() const { return mUserName; }
    QString getSymbolName() const { return QString::fromLatin1(mSymbol.data()); }
    const dml_brktab_symbol& getBreaktabSymbol() const { return mSymbol; }
    const dml_brktab_params& params() const { return mParams; }

private:
    QString mUserName;
    dml_brktab_params mParams;
    dml_brktab_symbol mSymbol = {};
};
