/*
 * Gives the yes/no, text and option properties their XML form and their display text, and turns
 * typed text back into a value. Options are stored as an index but shown as text, so both
 * directions look the index up in the list of the property's provider. The setters from text
 * return false and change nothing when no choice matches.
 */
#include <quemora/properties.h>
#include <quemora/xml_helper.h>

namespace QuemoraGenerics::Properties {
namespace {

QStringList providerOptions(const BaseProperty& property, bool fullList)
{
    // A property may have no provider; its list is then empty.
    const PropertiesProvider_Interface* provider = property.getDataPropertyProvider();
    return provider ? provider->getPropertyOptions(property.name(), fullList) : QStringList();
}

// Used for both showing and parsing, so a shown text can always be read back. The XML form is
// separate and uses true and false.
QString yesOrNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

BoolProperty::BoolProperty(QString name, QString displayName, QString description, bool editable,
                           bool& member, PropertyCallbacksData callbacks)
    : Property(std::move(name), std::move(displayName), std::move(description), editable,
               std::move(callbacks))
    , mMember(member)
{}

int BoolProperty::readPropertyFromXml(XmlHelper& xml)
{
    return xml.readAttribute(XmlHelper::getATTR_VAL(), mMember);
}

int BoolProperty::writeValue(XmlHelper& xml)
{
    return xml.writeAttribute(XmlHelper::getATTR_VAL(), mMember);
}

QString BoolProperty::valueAsString(Units::UnitsEnum /*units*/) const
{
    return yesOrNo(mMember);
}

// Compares with both display texts, ignoring case, so "YES" is accepted but "true" is not.
bool BoolProperty::setValueFromString(const QString& text)
{
    for (const bool value : {true, false}) {
        if (text.compare(yesOrNo(value), Qt::CaseInsensitive) == 0) {
            mMember = value;
            return true;
        }
    }
    return false;
}

TextProperty::TextProperty(QString name, QString displayName, QString description, bool editable,
                           QString& member, PropertyCallbacksData callbacks)
    : Property(std::move(name), std::move(displayName), std::move(description), editable,
               std::move(callbacks))
    , mMember(member)
{}

int TextProperty::readPropertyFromXml(XmlHelper& xml)
{
    // Reading a missing attribute into a string would clear it, unlike the bool and number
    // overloads, so the check is what keeps the current text.
    return xml.hasAttribute(XmlHelper::getATTR_VAL()) ? xml.readAttribute(XmlHelper::getATTR_VAL(), mMember)
                                                      : 0;
}

// Any text is valid, the empty one included.
bool TextProperty::setValueFromString(const QString& text)
{
    mMember = text;
    return true;
}

QStringList TextWithOptionsProperty::options(bool fullList) const
{
    return providerOptions(*this, fullList);
}

QStringList OptionsProperty::options(bool fullList) const
{
    return providerOptions(*this, fullList);
}

int OptionsProperty::readPropertyFromXml(XmlHelper& xml)
{
    // Starts from the current index, so a file without the attribute, or with one that is no whole
    // number, sets the same index again.
    int index = currentIndex();
    const int status = xml.readAttribute(XmlHelper::getATTR_VAL(), index);
    setCurrentIndex(index);
    return status;
}

int OptionsProperty::writeValue(XmlHelper& xml)
{
    return xml.writeAttribute(XmlHelper::getATTR_VAL(), currentIndex());
}

QString OptionsProperty::valueAsString(Units::UnitsEnum /*units*/) const
{
    // An index outside the list, or a missing provider, shows the bare number: index 7 in a list
    // of three gives "7".
    return options(true).value(currentIndex(), QString::number(currentIndex()));
}

bool OptionsProperty::setValueFromString(const QString& text)
{
    // Must ask for the same full list as valueAsString, or a position found here could mean
    // another entry there.
    const QStringList texts = options(true);
    for (int index = 0; index < texts.size(); ++index) {
        // With duplicate texts the first one wins.
        if (texts[index].compare(text, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

} // namespace QuemoraGenerics::Properties
