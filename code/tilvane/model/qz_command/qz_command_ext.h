#pragma once

#include "model/qz_command/qz_command.h"
#include "model/qz_command/qz_dml_attributes.h"

namespace Tilvane {

/// A choice of layers: none when empty, "~" and a name expression, a filter expression in parentheses, a
/// name pattern with "*", or one layer's name.
class LayerFilterSpec
{
public:
    LayerFilterSpec() = default;
    explicit LayerFilterSpec(QString text)
        : mText(std::move(text))
    {}

    const QString& text() const { return mText; }

    bool operator==(const LayerFilterSpec&) const = default;

private:
    friend class CommandExt; // binds a property to the text

    QString mText;
};

/// A command that adds something to chosen layers, with chosen attributes.
class CommandExt : public Command
{
public:
    const DmlAttributes& attributes() const { return mAttributes; }
    /// Unless an equal one is in the list.
    void addAttribute(const DmlAttribute& attribute) { mAttributes.addAttribute(attribute); }

    const LayerFilterSpec& layerFilter() const { return mLayerFilter; }
    void setLayerFilter(const LayerFilterSpec& filter) { mLayerFilter = filter; }

    /// How many layers the host chose in the last run; 0 in a copy.
    int affectedLayersCount() const { return mAffectedLayers; }

    /// What each subclass's run begins with: chooses the layers and sets the host's current attributes.
    /// With an empty filter it does neither.
    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    /// The title, the layer filter and the attributes.
    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;

    bool operator==(const CommandExt& other) const;

protected:
    CommandExt(TilvaneTemplate* parent, CommandType type);
    CommandExt(const CommandExt& other);
    CommandExt& operator=(const CommandExt& other);

    int setAffectedLayers(LineModeCommandRunner& runner);

private:
    DmlAttributes mAttributes;
    LayerFilterSpec mLayerFilter;
    int mAffectedLayers = 0;
};

/// Tells the host that no layer is affected.
int clearAffectedLayers(LineModeCommandRunner& runner);

} // namespace Tilvane
