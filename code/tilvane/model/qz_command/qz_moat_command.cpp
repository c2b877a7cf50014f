#include "model/qz_command/qz_moat_command.h"

#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

constexpr OptionSet<2> capEndings{"capEnding", {{"round"}, {"square"}}};

} // namespace

CreateMoatCommand::CreateMoatCommand(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::CreateMoat)
{}

void CreateMoatCommand::setParameters(float lineWidth, CapEnding capEnding, bool allowOverlap)
{
    mValues = {capEnding, allowOverlap, lineWidth};
}

int CreateMoatCommand::run(const TemplateRunParams& params, LineModeCommandRunner& runner)
{
    QZ_TRY(CommandExt::run(params, runner));
    UnitsEnum hostUnits;
    QZ_TRY(queryHostUnits(runner, hostUnits));
    return send(runner, "qzt_create_moat",
                {
                    {"line_width", converted(mValues.lineWidth, hostUnits)},
                    {"line_cap", capEndings.word(mValues.capEnding)},
                    {"allow_overlap", mValues.allowOverlap},
                });
}

void CreateMoatCommand::getProperties(QList<BaseProperty*>& list)
{
    CommandExt::getProperties(list);
    PropertyListBuilder add(list, *this);
    add.length("lineWidth", QZ_TEXT(3008, "Moat line width"), mValues.lineWidth, 1_micron, 1_inch);
    add.flag("allowOverlap", QZ_TEXT(3015, "Allow overlapping moat lines ?"), mValues.allowOverlap);
    add.options("capEnding", QZ_TEXT(3020, "Moat line ending"), mValues.capEnding);
}

QStringList CreateMoatCommand::getPropertyOptions(const QString& name, bool fullList) const
{
    return sameName(name, capEndings.property) ? capEndings.texts()
                                               : CommandExt::getPropertyOptions(name, fullList);
}

} // namespace Tilvane
