#pragma once

#include "model/qz_command/qz_option_set.h"
#include "model/qz_gen/qz_host_types.h"

#include <QString>

class QVariant;

namespace Tilvane {

class Polygon;

/// A symbol of the host's library. An imperial name gives its sizes in mil, a metric one in micron.
class DmlSymbol : public UnitsSensitiveEntity_Interface
{
public:
    static constexpr OptionSet<2> systems{"symUnits", {{"Imperial"}, {"Metric"}}};

    DmlSymbol() = default;
    DmlSymbol(QString name, bool metric)
        : mMetric(metric)
        , mName(std::move(name))
    {}

    const QString& name() const { return mName; }
    bool isMetric() const { return mMetric != 0; }

    /// Mm or inch.
    UnitsEnum units() const override { return isMetric() ? UnitsEnum::Mm : UnitsEnum::Inch; }
    /// Says which system the name is in; convertTo translates it.
    void setUnits(UnitsEnum units) override { mMetric = Units::isMetric(units); }

    bool existsInLibrary() const { return existsInLibrary(mName, isMetric()); }
    static bool existsInLibrary(const QString& name, bool metric);

    /// Null when the name is empty, or has to be translated and the host does not know it.
    QString nameInUnits(bool fromMetric, bool toMetric) const;
    /// Becomes the same symbol in that system. One that cannot be translated stays as it is.
    void convertTo(bool metric);

    /// Centred on the origin; empty for an empty name and after a failure.
    int contour(Polygon& outline) const;

    /// Adds "symUnits" and "symName" to a group, which may be null.
    virtual void addProperties(PropertyGroup* group, const PropertyCallbacksData& callbacks);
    /// For the owner's isValidProperyValue: the symbol must stay one of the library. True for other keys.
    bool acceptsProperty(const QString& key, const QVariant& value) const;
    /// For the owner's postCB: translates the name after "symUnits" has changed.
    void followProperty(const QString& key, const QVariant& newValue, const QVariant& oldValue);
    /// Logs and fails when a file gave "symUnits" a value that is neither system.
    int checkSystem() const;

    bool operator==(const DmlSymbol& other) const { return mMetric == other.mMetric && mName == other.mName; }

private:
    int mMetric = 0; ///< an option index
    QString mName = QStringLiteral("r0");
};

} // namespace Tilvane
