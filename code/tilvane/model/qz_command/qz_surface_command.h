#pragma once

#include "model/qz_command/qz_feature_command.h"

namespace Tilvane {

/// A pad whose symbol is the rectangle of a given size.
class AddRectangleSurfaceComm : public Copyable<AddRectangleSurfaceComm, AddFeatureCommand>
{
public:
    /// In the command's units.
    struct SurfaceValues
    {
        float width = 0;
        float height = 0;

        bool operator==(const SurfaceValues&) const = default;
    };

    explicit AddRectangleSurfaceComm(TilvaneTemplate* parent = nullptr);

    const SurfaceValues& surfaceValues() const { return mSurface; }
    /// The symbol follows at the next update.
    void setSurfaceSize(float width, float height) { mSurface = {width, height}; }

    /// Renews the symbol and the preview, which is neither turned nor mirrored.
    int update() override;

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    void getProperties(QList<BaseProperty*>& list) override;
    bool isPropertyEnabled(const QString& name) const override;
    bool isValidProperyValue(const QString& name, const QVariant& value) const override;
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;

    bool operator==(const AddRectangleSurfaceComm& other) const
    {
        return AddFeatureCommand::operator==(other) && mSurface == other.mSurface;
    }

private:
    SurfaceValues mSurface;
};

} // namespace Tilvane
