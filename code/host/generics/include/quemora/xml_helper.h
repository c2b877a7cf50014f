#pragma once

#include <quemora/units.h>

#include <QString>

#include <memory>

namespace QuemoraGenerics {

/// Writes or reads one XML document from front to back, standing on one element at a time.
///
/// Operations give 0 for success. A failure is logged once, with the file and, when reading, the line.
class XmlHelper
{
public:
    XmlHelper();
    ~XmlHelper();
    Q_DISABLE_COPY_MOVE(XmlHelper)

    /// The units in which lengths are written.
    Units::UnitsEnum getGlobalUnits() const { return mGlobalUnits; }
    void setGlobalUnits(Units::UnitsEnum units) { mGlobalUnits = units; }

    static const char* getATTR_NAME() { return "name"; }
    static const char* getATTR_VAL() { return "value"; }

    /// Drops the document being written or read.
    void closeDoc();

    int createNewDoc(const char* rootName);
    /// Replaces the file atomically. The user folder is made when the path lies in it.
    int saveAndCloseDoc(const QString& path);

    int openChild(const char* name);
    int closeChild();

    // An element's attributes come before its children.
    int writeAttribute(const char* name, const QString& value);
    int writeAttribute(const char* name, const char* value);
    int writeAttribute(const char* name, bool value);
    int writeAttribute(const char* name, int value);
    int writeAttribute(const char* name, float value);
    int writeAttribute(const char* name, double value);

    /// Opens a child, lets `write` fill it and closes it.
    template <class Write>
    int writeChild(const char* name, Write&& write)
    {
        int status = openChild(name);
        if (status == 0)
            status = write();
        return status == 0 ? closeChild() : status;
    }

    int openExitingFile(const QString& path);
    /// Enters the root element, which must have that name in any letter case.
    int startTraversion(const char* rootName);
    /// Fails when the rest of the document is not well-formed.
    int endTraversionAndCloseDoc();

    /// Enters the next child of the current element, or sets `end` and stays.
    int nextChild(QString& name, bool& end);
    /// Skips what is left of the current element and returns to its parent.
    int leaveChild();

    /// Calls `read(name)` on each child of the current element and leaves it again.
    template <class Read>
    int forEachChild(Read&& read)
    {
        QString name;
        for (bool end = false;;) {
            int status = nextChild(name, end);
            if (status != 0 || end)
                return status;
            status = read(std::as_const(name));
            if (status == 0)
                status = leaveChild();
            if (status != 0)
                return status;
        }
    }

    /// Calls `read()` on each child with that name, in any letter case, and skips the others.
    template <class Read>
    int forEachChild(const char* wanted, Read&& read)
    {
        return forEachChild([&](const QString& name) {
            return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0 ? read() : 0;
        });
    }

    bool hasAttribute(const char* name) const;
    /// An absent attribute reads as the empty text.
    int readAttribute(const char* name, QString& value);
    // An absent attribute leaves the value as it is; a malformed or non-finite one fails.
    int readAttribute(const char* name, bool& value);
    int readAttribute(const char* name, int& value);
    int readAttribute(const char* name, float& value);
    int readAttribute(const char* name, double& value);
    /// An absent or empty attribute leaves the units as they are; an unknown name fails.
    int readAttribute(const char* name, Units::UnitsEnum& value);

    /// Logs what is wrong with the document at the current place and gives the status 1.
    int reportError(const QString& message) const;

private:
    struct Writer;
    struct Reader;

    template <class Number>
    int readNumber(const char* name, Number& value);
    template <class Number>
    int writeNumber(const char* name, Number value);
    QStringRef attribute(const char* name) const;
    int advance();

    Units::UnitsEnum mGlobalUnits = Units::UnitsEnum::Pixel;
    std::unique_ptr<Writer> mWriter;
    std::unique_ptr<Reader> mReader;
};

/// Something that writes itself into, and reads itself from, the helper's current element.
class XML_Interface
{
public:
    virtual ~XML_Interface() = default;

    virtual int readXml(XmlHelper& xml) = 0;
    virtual int writeXml(XmlHelper& xml) = 0;
};

} // namespace QuemoraGenerics
