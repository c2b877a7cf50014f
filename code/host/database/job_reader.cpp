/*
 * Turns the bytes of a job file into a Job, or logs one line and gives nothing. The readers take
 * the document apart through Nodes, which check the kind and range of a value when it is asked
 * for. The first bad value throws BadValue from wherever it lies, and parseJob catches it, so a
 * half-read Job never gets out. The names of the steps are gathered before the steps are read, so
 * a repeat may name a step that comes later in the list.
 */
#include "database/job.h"
#include "database/layer_filter.h"
#include "system/json_text.h"
#include "system/log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>
#include <limits>

namespace Quemora {
namespace {

namespace Units = QuemoraGenerics::Units;

/// Thrown to parseJob from any depth of the document.
struct BadValue
{
    QString message;
};

/// A JSON value that knows its place in the document, such as steps[1].repeats[0].nx.
class Node
{
public:
    explicit Node(QJsonValue value, QString place = {})
        : mValue(std::move(value))
        , mPlace(std::move(place))
    {}

    // Does not return, so a getter may use the value right after its check. The quote is cut
    // because the value may be a whole list.
    [[noreturn]] void refuse(const QString& wanted) const
    {
        constexpr int longestQuote = 60;
        const QString place = mPlace.isEmpty() ? QStringLiteral("the document") : mPlace;
        if (!exists())
            throw BadValue{place + " is missing; it must be " + wanted};
        throw BadValue{place + " is " + QString(jsonText(mValue)).left(longestQuote) + "; it must be "
                       + wanted};
    }

    // A key with the JSON value null does exist: it gets no default, and the getters refuse it.
    bool exists() const { return !mValue.isUndefined(); }

    QJsonObject object() const
    {
        if (!mValue.isObject())
            refuse("an object");
        return mValue.toObject();
    }

    // A missing key gives a Node that does not exist, which the caller may test or leave to a
    // getter to refuse. A parent that is no object is refused here.
    Node operator[](const QString& key) const
    {
        return Node(object().value(key), mPlace.isEmpty() ? key : mPlace + '.' + key);
    }

    /// An absent list is an empty one.
    QJsonArray array() const
    {
        if (exists() && !mValue.isArray())
            refuse("a list");
        return mValue.toArray();
    }

    std::vector<Node> elements() const
    {
        std::vector<Node> nodes;
        // The size before the new element is added is that element's index.
        for (const QJsonArray list = array(); const QJsonValue& element : list)
            nodes.emplace_back(element, mPlace + '[' + QString::number(nodes.size()) + ']');
        return nodes;
    }

    QString text() const
    {
        if (!mValue.isString())
            refuse("a text");
        return mValue.toString();
    }

    /// One that is also in the range of an int when it is multiplied by `scale`.
    double number(double scale = 1) const
    {
        // Written as a negated "less than" so that a product which overflows to infinity is
        // refused too.
        if (!mValue.isDouble() || !(std::abs(mValue.toDouble() * scale) < std::numeric_limits<int>::max()))
            refuse("a number within range");
        return mValue.toDouble();
    }

    int length(UnitsEnum units) const
    {
        // Converting 1 gives the host units in one unit of the job. With that as the scale,
        // number() refuses a length whose conversion would not fit an int, before it is converted.
        return Units::units2Pixels(number(Units::units2Pixels(1, units)), units);
    }

    int count() const
    {
        // 0 and 3.0 pass, 2.5 and -1 do not. number() has checked the range by then, so the cast
        // below cannot overflow.
        if (number() < 0 || number() != std::trunc(number()))
            refuse("a whole number that is not negative");
        return static_cast<int>(number());
    }

private:
    QJsonValue mValue;
    QString mPlace;
};

/// The bit of a layer's word for that key; `absent` is 0 for a key that the layer must have.
int readWord(const Node& layer, const char* key, int absent = 0)
{
    const Node word = layer[key];
    if (!word.exists() && absent != 0)
        return absent;
    const QStringList words = layerWords(key);
    // A missing word that has no default ends up here as -1 and is refused as missing.
    const int index = word.exists() ? words.indexOf(word.text()) : -1;
    if (index < 0)
        word.refuse("one of " + words.join(", "));
    // The place in the list makes the bit: "inner" is the third word of "side", so it gives 1 << 2
    // = 4.
    return 1 << index;
}

Layer readLayer(const Node& node, std::size_t index)
{
    const QString name = node["name"].text();
    if (name.isEmpty() || name.contains(';'))
        node["name"].refuse("a name without a semicolon");
    // Parity is not read but follows from the place in the list: index 0 is Odd, index 1 Even.
    // Type and side have no default, so a layer must name them.
    return {
        .name = name,
        .context = readWord(node, "context", dml_layer::Board),
        .type = readWord(node, "type"),
        .side = readWord(node, "side"),
        .parity = index % 2 == 0 ? dml_layer::Odd : dml_layer::Even,
        .polarity = readWord(node, "polarity", dml_layer::Positive),
        .drill = readWord(node, "drill", dml_layer::Through),
    };
}

mat_edge readArc(const Node& node, mat_point start, mat_point end, mat_point centre, const Node& direction)
{
    // Hand-written coordinates are rounded.
    const int tolerance = Units::units2Pixels(25, UnitsEnum::Micron);

    if (direction.text() != "cw" && direction.text() != "ccw")
        direction.refuse("cw or ccw");
    const auto radius = [&](mat_point point) {
        // Taken in doubles, since the difference of two int coordinates may not fit an int.
        return std::hypot(double(point.x) - centre.x, double(point.y) - centre.y);
    };
    // From [0, 0], the corner [1, 1, 1, 0, "cw"] has its centre at [1, 0], and both radii are 1. A
    // start on the centre has no direction to turn from.
    if (radius(start) == 0 || std::abs(radius(start) - radius(end)) > tolerance)
        node.refuse("an arc whose ends are equally far from its centre");
    return arcEdge(start, end, centre, direction.text() == "cw");
}

Outline readOutline(const Node& node, UnitsEnum units)
{
    constexpr std::size_t lineSize = 2;
    constexpr std::size_t arcSize = 5;

    Outline outline;
    // Empty until the first corner, which only sets the start: [0, 0], [4, 0], [4, 3] append two
    // edges before closeOutline. An arc needs that start, so it cannot come first.
    std::optional<mat_point> last;
    for (const Node& corner : node.elements()) {
        const std::vector<Node> values = corner.elements();
        if (values.size() != lineSize && (values.size() != arcSize || !last))
            corner.refuse(last ? "[x, y] or [x, y, cx, cy, direction]" : "[x, y]");
        // The end is in values 0 and 1, an arc's centre in 2 and 3.
        const auto pointAt = [&](int i) {
            return mat_point{values[i].length(units), values[i + 1].length(units)};
        };
        const mat_point end = pointAt(0);
        if (values.size() == arcSize)
            appendEdge(outline, readArc(corner, *last, end, pointAt(2), values[4]));
        else if (last)
            appendEdge(outline, lineEdge(*last, end));
        last = end;
    }
    closeOutline(outline);
    return outline;
}

Repeat readRepeat(const Node& node, UnitsEnum units)
{
    const auto length = [&](const char* key) { return node[key].exists() ? node[key].length(units) : 0; };
    const auto count = [&](const char* key) { return node[key].exists() ? node[key].count() : 1; };
    // Without its pitch, a row of boards would lie on top of each other.
    const auto pitch = [&](const char* key, const char* countKey, int count) {
        if (count > 1 && !node[key].exists())
            node[key].refuse(QStringLiteral("a number, since %1 is %2").arg(countKey).arg(count));
        return length(key);
    };
    // The counts come first because pitch depends on them: without "dx", an nx of 3 is refused,
    // while an nx of 1 gets a pitch of 0.
    const int nx = count("nx");
    const int ny = count("ny");
    return {
        .step = node["step"].text(),
        .origin = {length("x"), length("y")},
        .pitch = {pitch("dx", "nx", nx), pitch("dy", "ny", ny)},
        .nx = nx,
        .ny = ny,
        .angle = node["angle"].exists() ? node["angle"].number() : 0,
    };
}

Step readStep(const Node& node, UnitsEnum units, const QSet<QString>& stepNames)
{
    Step step;
    step.name = node["name"].text();
    if (!isValidEntityName(step.name))
        node["name"].refuse("made of a-z 0-9 + - _ . and not start with a dot");
    step.profile = readOutline(node["profile"], units);
    for (const Node& hole : node["holes"].elements())
        step.holes.push_back(readOutline(hole, units));
    for (const Node& line : node["repeats"].elements()) {
        const Repeat& repeat = step.repeats.emplace_back(readRepeat(line, units));
        // The names cover the whole job, so the order of the steps does not matter.
        if (!stepNames.contains(repeat.step) || repeat.step == step.name)
            line["step"].refuse("another step of the job");
    }
    // Only the number of saved entries is kept here. The entries stay in the job's document, to
    // which the writer appends the new ones.
    step.savedEntryCount = node["entries"].array().size();
    if (node["reports"].exists())
        step.reports = node["reports"].object();
    return step;
}

QSet<QString> uniqueNames(const std::vector<Node>& nodes)
{
    QSet<QString> names;
    for (const Node& node : nodes) {
        if (names.contains(node["name"].text()))
            node["name"].refuse("a name of its own");
        names.insert(node["name"].text());
    }
    return names;
}

Job readJob(const Node& root)
{
    Job job;
    job.document = root.object();
    const Node units = root["units"];
    if (!units.exists() || (units.text() != "inch" && units.text() != "mm"))
        units.refuse("inch or mm");
    job.units = units.text() == "inch" ? UnitsEnum::Inch : UnitsEnum::Mm;

    const std::vector<Node> layers = root["layers"].elements();
    // Called for its check alone: a second layer of the same name is refused.
    uniqueNames(layers);
    for (const Node& layer : layers)
        job.layers.push_back(readLayer(layer, job.layers.size()));

    const std::vector<Node> steps = root["steps"].elements();
    const QSet<QString> stepNames = uniqueNames(steps);
    for (const Node& step : steps)
        job.steps.push_back(readStep(step, job.units, stepNames));
    return job;
}

} // namespace

std::optional<Job> parseJob(const QByteArray& bytes, const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = bytes.left(error.offset).count('\n') + 1;
        fail(QStringLiteral("%1:%2: %3").arg(path, QString::number(line), error.errorString()));
        return std::nullopt;
    }
    try {
        // A list at the top is passed on as well, so that object() refuses it with a message that
        // quotes it.
        return readJob(Node(document.isObject() ? QJsonValue(document.object()) : document.array()));
    } catch (const BadValue& bad) {
        fail(path + ": " + bad.message);
        return std::nullopt;
    }
}

} // namespace Quemora
