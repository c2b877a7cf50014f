/*
 * Writes XML documents from memory and reads them as a stream, one element at a time. A helper
 * either writes or reads, since starting one closes the other. Writing runs from createNewDoc
 * through openChild, writeAttribute and closeChild to saveAndCloseDoc. Reading runs from
 * openExitingFile and startTraversion through pairs of nextChild and leaveChild to
 * endTraversionAndCloseDoc. Methods return 0 on success, and attributes are read from the element
 * entered last.
 */
#include "system/environment.h"
#include "system/files.h"
#include "system/log.h"
#include "system/numbers.h"

#include <quemora/xml_helper.h>

#include <QFile>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace QuemoraGenerics {
namespace {

// Holds for writing and reading alike, so a document is never saved deeper than it can be loaded.
constexpr std::size_t maxDepth = 200;

} // namespace

/// The document is built in memory, so that a failure on the way never touches the file.
struct XmlHelper::Writer
{
    // Must be declared before the stream, which keeps its address and has to be destroyed first.
    QByteArray bytes;
    QXmlStreamWriter stream{&bytes};
    // Counts the open elements, the root included.
    int depth = 0;
};

struct XmlHelper::Reader
{
    // Must outlive the stream that reads from it, hence the order of the members.
    QFile file;
    QXmlStreamReader stream;
    /// The attributes of each element from the root to the current one.
    std::vector<QXmlStreamAttributes> path;
    /// The current element's end tag has been read.
    bool atEnd = false;
};

// Defaulted here, where Writer and Reader are complete types that their owning pointers can
// delete.
XmlHelper::XmlHelper() = default;
XmlHelper::~XmlHelper() = default;

// Drops a document that has not been saved.
void XmlHelper::closeDoc()
{
    mWriter.reset();
    mReader.reset();
}

int XmlHelper::reportError(const QString& message) const
{
    // While a file is being read, the message gets its name and the line reached, so callers need
    // not add them.
    if (!mReader)
        return Quemora::fail(message);
    return Quemora::fail(
        QStringLiteral("%1:%2: %3")
            .arg(mReader->file.fileName(), QString::number(mReader->stream.lineNumber()), message));
}

int XmlHelper::createNewDoc(const char* rootName)
{
    closeDoc();
    mWriter = std::make_unique<Writer>();
    mWriter->stream.setAutoFormatting(true);
    mWriter->stream.setAutoFormattingIndent(2);
    mWriter->stream.writeStartDocument();
    return openChild(rootName);
}

int XmlHelper::saveAndCloseDoc(const QString& path)
{
    // Takes the writer out first, so the document is closed even if saving fails.
    const std::unique_ptr<Writer> writer = std::move(mWriter);
    if (!writer)
        return reportError(path + ": there is no document to save");
    writer->stream.writeEndDocument();
    // The stream's error status is never reset, so this one check covers everything written since
    // createNewDoc.
    if (writer->stream.hasError())
        return reportError(path + ": a text holds a character that XML cannot store");

    Quemora::prepareUserFolderFor(path);
    return Quemora::replaceFile(path, writer->bytes);
}

int XmlHelper::openChild(const char* name)
{
    if (!mWriter)
        return reportError("No document is being written");
    // The 200th level is still written and the 201st is refused.
    if (std::size_t(++mWriter->depth) > maxDepth)
        return reportError(QStringLiteral("The document would nest over %1 deep").arg(maxDepth));
    mWriter->stream.writeStartElement(QLatin1String(name));
    return 0;
}

int XmlHelper::closeChild()
{
    // The root cannot be closed here; saveAndCloseDoc ends it.
    if (!mWriter || mWriter->depth <= 1)
        return reportError("No child element is being written");
    --mWriter->depth;
    mWriter->stream.writeEndElement();
    return 0;
}

// Must follow openChild directly, before a child is opened or closed, because the stream can add
// attributes only while the start tag is still open.
int XmlHelper::writeAttribute(const char* name, const QString& value)
{
    if (!mWriter)
        return reportError("No document is being written");
    mWriter->stream.writeAttribute(QLatin1String(name), value);
    return 0;
}

// Without this overload a string literal would convert to bool rather than to QString, and the
// bool overload below would call itself forever.
int XmlHelper::writeAttribute(const char* name, const char* value)
{
    return writeAttribute(name, QString::fromUtf8(value));
}

int XmlHelper::writeAttribute(const char* name, bool value)
{
    return writeAttribute(name, value ? "true" : "false");
}

int XmlHelper::writeAttribute(const char* name, int value)
{
    return writeAttribute(name, QString::number(value));
}

template <class Number>
int XmlHelper::writeNumber(const char* name, Number value)
{
    // Such a file could not be read again.
    if (!std::isfinite(value))
        return reportError(QStringLiteral("A number to be written as \"%1\" is not finite").arg(name));
    return writeAttribute(name, Quemora::shortestText(value));
}

int XmlHelper::writeAttribute(const char* name, float value)
{
    return writeNumber(name, value);
}

int XmlHelper::writeAttribute(const char* name, double value)
{
    return writeNumber(name, value);
}

int XmlHelper::openExitingFile(const QString& path)
{
    closeDoc();
    // Installed as mReader only once the file is open, so a failure leaves no half-open document
    // and its message carries no line number.
    auto reader = std::make_unique<Reader>();
    reader->file.setFileName(path);
    if (!reader->file.open(QIODevice::ReadOnly))
        return reportError(path + ": cannot be read: " + reader->file.errorString());
    reader->stream.setDevice(&reader->file);
    // Prefixed names are taken as they stand, and a prefix need not be declared.
    reader->stream.setNamespaceProcessing(false);
    mReader = std::move(reader);
    return 0;
}

/// Reads up to the next start tag, which it enters, the next end tag or the document's end.
int XmlHelper::advance()
{
    if (!mReader)
        return reportError("No document is being read");
    for (;;) {
        switch (mReader->stream.readNext()) {
        case QXmlStreamReader::StartElement:
            if (mReader->path.size() >= maxDepth)
                return reportError(QStringLiteral("elements nest over %1 deep").arg(maxDepth));
            // Attributes are kept per level, so after leaveChild those of the parent can be read
            // again.
            mReader->path.push_back(mReader->stream.attributes());
            return 0;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
            // The element stays on the path until leaveChild removes it, so its attributes remain
            // readable.
            mReader->atEnd = true;
            return 0;
        case QXmlStreamReader::DTD:
            return reportError("a document type declaration is not allowed");
        case QXmlStreamReader::Invalid:
            return reportError(mReader->stream.errorString());
        // Text, comments and the XML declaration are skipped.
        default:
            break;
        }
    }
}

int XmlHelper::startTraversion(const char* rootName)
{
    if (const int status = advance())
        return status;
    // The root's name is compared without regard to case. On success the root is the current
    // element.
    const QStringRef name = mReader->stream.qualifiedName();
    if (name.compare(QLatin1String(rootName), Qt::CaseInsensitive) != 0)
        return reportError(
            QStringLiteral("the root element is <%1>, not <%2>").arg(name.toString(), rootName));
    return 0;
}

int XmlHelper::endTraversionAndCloseDoc()
{
    int status = 0;
    // Leaves whatever elements are still open, so the caller may stop anywhere.
    while (status == 0 && mReader && !mReader->path.empty())
        status = leaveChild();
    // Reads on past the root to the document's end, so that malformed content after it is still
    // reported.
    if (status == 0)
        status = advance();
    closeDoc();
    return status;
}

// Enters the next child of the current element, or sets end and leaves the name alone. Each child
// entered needs a leaveChild before the next call, which would otherwise descend into that child's
// own children.
int XmlHelper::nextChild(QString& name, bool& end)
{
    // Once the end tag has been read, asking again reads nothing more and reports the end again.
    if (!mReader || !mReader->atEnd) {
        if (const int status = advance())
            return status;
    }
    end = mReader->atEnd;
    if (!end)
        name = mReader->stream.qualifiedName().toString();
    return 0;
}

int XmlHelper::leaveChild()
{
    if (!mReader || mReader->path.empty())
        return reportError("No element is being read");
    // Runs until the path is shorter than at the start. From depth 2 with one unread child, it
    // enters the child at 3, pops it at its end tag, then reads its own end tag and stops at 1.
    for (const std::size_t depth = mReader->path.size(); mReader->path.size() >= depth;) {
        // Clears the flag along with the pop, because the parent's end tag has not been read yet.
        if (std::exchange(mReader->atEnd, false))
            mReader->path.pop_back();
        else if (const int status = advance())
            return status;
    }
    return 0;
}

// The result points into the attributes held on the path, so it must be used before the element is
// left. It is null for a missing attribute and when no element is open.
QStringRef XmlHelper::attribute(const char* name) const
{
    return mReader && !mReader->path.empty() ? mReader->path.back().value(QLatin1String(name)) : QStringRef();
}

bool XmlHelper::hasAttribute(const char* name) const
{
    return !attribute(name).isNull();
}

// A missing attribute gives an empty string; the other overloads keep the old value.
int XmlHelper::readAttribute(const char* name, QString& value)
{
    value = attribute(name).toString();
    return 0;
}

int XmlHelper::readAttribute(const char* name, bool& value)
{
    const QStringRef text = attribute(name);
    if (text.isNull())
        return 0;
    // Only the exact lower-case words count; "True" and "1" are errors that leave the value
    // unchanged.
    if (text != QLatin1String("true") && text != QLatin1String("false"))
        return reportError(QStringLiteral("%1=\"%2\" is not true or false").arg(name, text.toString()));
    value = text == QLatin1String("true");
    return 0;
}

template <class Number>
int XmlHelper::readNumber(const char* name, Number& value)
{
    const QStringRef text = attribute(name);
    if (text.isNull())
        return 0;
    // The value is assigned only after parsing succeeded, so an error keeps the old one.
    const std::optional<Number> number = Quemora::parseNumber<Number>(text);
    if (!number) {
        const char* kind = std::is_integral_v<Number> ? "a whole number" : "a finite number";
        return reportError(QStringLiteral("%1=\"%2\" is not %3").arg(name, text.toString(), kind));
    }
    value = *number;
    return 0;
}

int XmlHelper::readAttribute(const char* name, int& value)
{
    return readNumber(name, value);
}

int XmlHelper::readAttribute(const char* name, float& value)
{
    return readNumber(name, value);
}

int XmlHelper::readAttribute(const char* name, double& value)
{
    return readNumber(name, value);
}

int XmlHelper::readAttribute(const char* name, Units::UnitsEnum& value)
{
    const QStringRef text = attribute(name);
    // An empty unit counts as missing and keeps the caller's default.
    if (text.isEmpty())
        return 0;
    const std::optional<Units::UnitsEnum> units = Units::name2Enum(text);
    if (!units)
        return reportError(QStringLiteral("%1=\"%2\" is no known unit").arg(name, text.toString()));
    value = *units;
    return 0;
}

} // namespace QuemoraGenerics
