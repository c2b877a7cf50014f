/*
 * Turns a command type, or the type name found in an XML element, into a new command object. One
 * table pairs each type with a function that constructs its class, and both lookups walk that
 * table, so a type without a row can be made neither way. Reading from XML goes from name to type
 * to an object with default values, which then reads its own data from the same element.
 */
#include "model/qz_command/qz_command_factory.h"

#include "model/qz_command/qz_add_snr_command.h"
#include "model/qz_command/qz_auto_snr_command.h"
#include "model/qz_command/qz_barcode_command.h"
#include "model/qz_command/qz_breaktab_command.h"
#include "model/qz_command/qz_corners_command.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_command/qz_null_command.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_command/qz_script_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "model/qz_command/qz_surface_command.h"
#include "model/qz_command/qz_text_command.h"
#include "model/qz_command/qz_vcuts_command.h"
#include "model/qz_gen/qz_status.h"

namespace Tilvane {
namespace {

// Gives the constructors one common signature, so that their addresses fit into the table. A class
// can be listed only if it can be built from the parent alone.
template <class Class>
std::unique_ptr<Command> make(TilvaneTemplate* parent)
{
    return std::make_unique<Class>(parent);
}

// AddRoutLayer is listed with NullCommand, so it yields an object. CommandType::Null has no row
// and yields a null pointer.
constexpr struct
{
    CommandType type;
    std::unique_ptr<Command> (*make)(TilvaneTemplate* parent);
} makers[] = {
    {CommandType::AddSNR, make<AddSnrComm>},
    {CommandType::SetProfile, make<SetProfileCommand>},
    {CommandType::AutoSNR, make<AutomaticSnR>},
    {CommandType::AddRoutLayer, make<NullCommand>},
    {CommandType::CreateMoat, make<CreateMoatCommand>},
    {CommandType::AddVCuts, make<AddVCutsCommand>},
    {CommandType::AddBreakTab, make<AddBreakTabCommand>},
    {CommandType::AddFeature, make<AddFeatureCommand>},
    {CommandType::PatternFill, make<PatternFillCommand>},
    {CommandType::SimpleSnR, make<SimpleSnRCommand>},
    {CommandType::AddRectSurface, make<AddRectangleSurfaceComm>},
    {CommandType::AddText, make<AddTextComm>},
    {CommandType::AddBarcode, make<AddBarcodeComm>},
    {CommandType::RoundCorners, make<RoundCornersCommand>},
    {CommandType::RunScript, make<RunScriptCommand>},
};

// Ignores case. A name that matches no row becomes Null, for which createCommand then returns
// null, and that is how createCommandFromXml notices an unknown name.
CommandType typeFromName(const QString& name)
{
    for (const auto& maker : makers) {
        if (name.compare(Command::typeName(maker.type), Qt::CaseInsensitive) == 0)
            return maker.type;
    }
    return CommandType::Null;
}

} // namespace

std::unique_ptr<Command> createCommand(CommandType type, TilvaneTemplate* parent)
{
    for (const auto& maker : makers) {
        if (maker.type == type)
            return maker.make(parent);
    }
    return nullptr;
}

int createCommandFromXml(XmlHelper& xml, TilvaneTemplate* parentTemplate, std::unique_ptr<Command>& out)
{
    QZ_REQUIRE_AS(parentTemplate, "dynamic_cast< TilvaneTemplate* >(parentTemplate) != 0");
    QString name;
    QZ_TRY(xml.readAttribute("commType", name));
    std::unique_ptr<Command> command = createCommand(typeFromName(name), parentTemplate);
    if (!command) {
        xml.reportError(QStringLiteral("unknown commType \"%1\"").arg(name));
        return QZ_INTERNAL_ERROR("commType != commType");
    }
    QZ_TRY(command->readXml(xml));
    // Handed over only after readXml has succeeded. On an earlier return the half-read command is
    // destroyed with the local pointer.
    out = std::move(command);
    return 0;
}

} // namespace Tilvane
