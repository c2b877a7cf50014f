/*
 * Sends one step-and-repeat table line to the host and keeps its values in XML. The parameter
 * table ties each XML name to a member of Values, and both the reader and the writer walk it, so
 * the two directions share one list of names. run() leaves the stored values as they are and
 * converts lengths while it builds the arguments.
 */
#include "model/qz_command/qz_add_snr_command.h"

#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <variant>

namespace Tilvane {
namespace {

using Values = AddSnrComm::Values;

struct Parameter
{
    const char* key;
    std::variant<float Values::*, int Values::*, bool Values::*> member;
};

// A new field needs one entry here to be both read and written. The variant holds a member
// pointer, so the field's own type picks the conversion.
constexpr Parameter parameters[] = {
    {"addSnr.DatumX", &Values::datumX},     {"addSnr.DatumY", &Values::datumY},
    {"addSnr.NumX", &Values::numX},         {"addSnr.NumY", &Values::numY},
    {"addSnr.DistX", &Values::distX},       {"addSnr.DistY", &Values::distY},
    {"addSnr.AnyAngle", &Values::anyAngle}, {"addSnr.AngleId", &Values::angleId},
    {"addSnr.Degrees", &Values::degrees},   {"addSnr.IsFlipped", &Values::isFlipped},
};

} // namespace

AddSnrComm::AddSnrComm(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::AddSNR)
{}

int AddSnrComm::run(const TemplateRunParams& /*params*/, LineModeCommandRunner& runner)
{
    // Stored lengths are taken as pixels and turned into the runner's units, not the command's.
    const auto length = [&](float pixels) {
        return Units::pixels2Units(truncated(pixels), hostUnitsFor(runner.units()));
    };
    // Without anyAngle the angle comes from quarter turns: an angleId of 3 gives 270 degrees.
    return send(runner, "sr_tab_add",
                {
                    {"line", 0},
                    {"x", length(mValues.datumX)},
                    {"y", length(mValues.datumY)},
                    {"nx", mValues.numX},
                    {"ny", mValues.numY},
                    {"dx", length(mValues.distX)},
                    {"dy", length(mValues.distY)},
                    {"angle", mValues.anyAngle ? mValues.degrees : mValues.angleId * 90.0},
                    {"flip", mValues.isFlipped},
                });
}

int AddSnrComm::readXml(XmlHelper& xml)
{
    QZ_TRY(readUnitsAttribute(xml));
    return QZ_LOG_FAILURE(xml.forEachChild("Parameters", [&] { return readParameters(xml); }));
}

int AddSnrComm::writeXml(XmlHelper& xml)
{
    QZ_TRY(writeTypeAndUnits(xml));
    return QZ_LOG_FAILURE(xml.writeChild("Parameters", [&] { return writeParameters(xml); }));
}

int AddSnrComm::readParameters(XmlHelper& xml)
{
    const auto read = [&](auto member) { return xml.readAttribute("value", mValues.*member); };
    return xml.forEachChild("Param", [&] {
        QString name;
        QZ_TRY(xml.readAttribute("name", name));
        // A name that matches no key is skipped, and a field without a Param keeps its present
        // value.
        for (const Parameter& parameter : parameters) {
            if (sameName(name, parameter.key))
                QZ_TRY(std::visit(read, parameter.member));
        }
        return 0;
    });
}

int AddSnrComm::writeParameters(XmlHelper& xml) const
{
    // The count follows the table's size; readParameters does not look at it.
    QZ_TRY(xml.writeAttribute("count", static_cast<int>(std::size(parameters))));
    for (const Parameter& parameter : parameters) {
        const auto write = [&](auto member) { return writeParam(xml, parameter.key, mValues.*member); };
        QZ_TRY(std::visit(write, parameter.member));
    }
    return 0;
}

} // namespace Tilvane
