/*
 * Writes a list of properties to XML, reads it back and checks which documents and values are
 * refused. Sample offers its members as properties, and PropertyXml carries them to and from one
 * file in a temporary folder. A PropertyList is built anew from the sample for each pass, and what
 * is read lands in the sample's members. Expected messages name the file and line, so the layout
 * of the test documents matters. The last test takes a validator from the same list.
 */
#include "support/printers.h"

#include <quemora/gen_log.h>
#include <quemora/properties.h>
#include <quemora/xml_helper.h>

#include <QFile>
#include <QTemporaryDir>
#include <QValidator>

#include <gmock/gmock.h>

#include <cmath>

using namespace QuemoraGenerics;
using namespace QuemoraGenerics::Properties;
using testing::HasSubstr;
using Units::UnitsEnum;

namespace {

/// One property of each kind, with the width in inch.
struct Sample : PropertiesProvider_Interface
{
    void getProperties(QList<BaseProperty*>& list) override
    {
        const PropertyCallbacksData callbacks(nullptr, "sample", this);
        list << new TextProperty("title", "", "", false, title, callbacks);
        auto* group = new PropertyGroup("group", "", "", callbacks);
        list << group;
        // The width may run from 0.001 mm to one inch, both stated in inch here. Its place in a
        // group leaves no trace in the file, where the properties stand side by side.
        group->append(std::make_unique<FloatProperty>("width", "", "", true, width, UnitsEnum::Inch,
                                                      callbacks, float(0.001 / 25.4), 1.0f));
        group->append(
            std::make_unique<IntProperty>("count", "", "", true, count, UnitsEnum::None, callbacks, 1, 4));
        list << new BoolProperty("flag", "", "", true, flag, callbacks);
        list << new OptionsProperty("cap", "", "", true, cap, callbacks);
    }

    // Even with its properties disabled the list is written and read in full.
    bool isPropertyEnabled(const QString& /*name*/) const override { return false; }

    // The characters <, line break and quote must be escaped in an attribute, and ü takes two
    // bytes.
    QString title = "a<b\n\"ü\"";
    float width = 0.1f;
    int count = 3;
    bool flag = true;
    int cap = 1;
};

class PropertyXml : public testing::Test
{
protected:
    int write(UnitsEnum units)
    {
        XmlHelper xml;
        xml.setGlobalUnits(units);
        xml.createNewDoc("Root");
        const int status = BaseProperty::writePropertiesToXML(xml, PropertyList(sample).get());
        // The file is saved only if writing the list succeeded, so a failure leaves the earlier
        // file in place.
        return status != 0 ? status : xml.saveAndCloseDoc(file.fileName());
    }

    int read(const QByteArray& document)
    {
        // Replaces the file that write() made, as both use the same path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(document);
        file.close();

        XmlHelper xml;
        if (xml.openExitingFile(file.fileName()) != 0 || xml.startTraversion("Root") != 0)
            return 1;
        const int status = xml.forEachChild("Properties", [&] {
            return BaseProperty::readPropertiesFromXML(xml, PropertyList(sample).get());
        });
        return status != 0 ? status : xml.endTraversionAndCloseDoc();
    }

    QByteArray contents() const
    {
        QFile saved(file.fileName());
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }

    static QByteArray listOf(const QByteArray& properties)
    {
        return "<Root>\n<Properties>" + properties + "</Properties></Root>";
    }

    // Declared before the file because the file's path is made from it.
    QTemporaryDir folder;
    QFile file{folder.filePath("list.xml")};
    Sample sample;
};

} // namespace

TEST_F(PropertyXml, AListIsWrittenFlatInTheDocumentsUnitsAndReadBack)
{
    ASSERT_EQ(write(UnitsEnum::Mm), 0);
    const QByteArray written = contents();
    EXPECT_EQ(written, R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
  <Properties>
    <Property name="title" value="a&lt;b&#10;&quot;ü&quot;"/>
    <Property name="width" value="2.54" units="mm"/>
    <Property name="count" value="3"/>
    <Property name="flag" value="true"/>
    <Property name="cap" value="1"/>
  </Properties>
</Root>
)");

    // Clears the members first, so that the values found afterwards can only come from the
    // document.
    sample.title.clear();
    sample.width = 0;
    sample.flag = false;
    sample.count = sample.cap = 0;
    ASSERT_EQ(read(written), 0);
    // 0.1 inch was saved as 2.54 mm and must come back as the very same float.
    EXPECT_EQ(sample.width, 0.1f);
    ASSERT_EQ(write(UnitsEnum::Mm), 0);
    EXPECT_EQ(contents(), written);
}

TEST_F(PropertyXml, ReadingKeepsWhatIsAbsentSkipsWhatIsUnknownAndClampsNothing)
{
    // WIDTH is found in spite of its capitals, and 7 is kept although the property ends at 1. The
    // title has no value and stays. The count inside Other is not a direct child of the list, so
    // it stays 3.
    ASSERT_EQ(read(listOf(R"(<Property name="WIDTH" value="7"/><Property name="title"/><Property value="2"/>
                             <Other><Property name="count" value="9"/></Other>
                             <Property name="other" value="x"><Deep/></Property><Property name="cap" value="-5"/>)")),
              0);
    EXPECT_EQ(sample.width, 7);
    EXPECT_EQ(sample.title, Sample().title);
    EXPECT_EQ(sample.count, 3);
    EXPECT_EQ(sample.cap, -5);
}

TEST_F(PropertyXml, ABadDocumentFailsWithItsFileAndLine)
{
    // Some cases sit just past a limit: 2147483648 is one more than an int holds, and 1e39 is
    // beyond a float. Root, Properties and 199 nested elements make a depth of 201.
    const struct
    {
        QByteArray document;
        const char* message;
    } cases[] = {
        {listOf(R"(<Property name="width" value="1,5"/>)"), "list.xml:2: value=\"1,5\""},
        {listOf(R"(<Property name="width" value="inf"/>)"), "list.xml:2: value=\"inf\""},
        {listOf(R"(<Property name="width" value="1e39"/>)"), "list.xml:2: value=\"1e39\""},
        {listOf(R"(<Property name="width" value=""/>)"), "list.xml:2: value=\"\""},
        {listOf(R"(<Property name="width" value="1" units="ell"/>)"), "list.xml:2: units=\"ell\""},
        {listOf(R"(<Property name="count" value="2147483648"/>)"), "list.xml:2: value=\"2147483648\""},
        {listOf(R"(<Property name="flag" value="yes"/>)"), "list.xml:2: value=\"yes\""},
        {listOf(QByteArray("<a>").repeated(199) + QByteArray("</a>").repeated(199)), "over 200 deep"},
        {listOf("").chopped(3), "list.xml:2: "},
        {listOf("") + "<Root/>", "list.xml:2: "},
        {"<!DOCTYPE Root [<!ENTITY a 'b'>]><Root/>", "list.xml:1: a document type"},
        {"<Other/>", "<Other>, not <Root>"},
        {"", "list.xml:1: "},
    };
    for (const auto& [document, message] : cases) {
        const Quemora::LogCapture log;
        EXPECT_EQ(read(document), 1) << message;
        EXPECT_EQ(log.lines().size(), 1) << message;
        EXPECT_THAT(log.firstError().toStdString(), HasSubstr(message));
    }
}

TEST_F(PropertyXml, WhatCouldNotBeReadAgainIsNotSaved)
{
    ASSERT_EQ(write(UnitsEnum::Mm), 0);
    const QByteArray before = contents();

    // XML 1.0 has no place for the bell character, not even escaped.
    sample.title = "bell\a";
    EXPECT_EQ(write(UnitsEnum::Mm), 1);
    // Cleared so that the next failure is due to the width alone.
    sample.title.clear();
    sample.width = NAN;
    EXPECT_EQ(write(UnitsEnum::Mm), 1);
    EXPECT_EQ(contents(), before);
}

TEST(PropertyValidator, AcceptsOnlyNumbersInRangeWithADecimalPoint)
{
    // German writes a decimal comma, so a validator that followed the default locale would accept
    // 1,5 and not 1.5. The default holds for the whole process and is put back as soon as the
    // validator exists.
    QLocale::setDefault(QLocale::German);
    Sample sample;
    const PropertyList list(sample);
    const auto validator = list.find("width")->inputValidator(UnitsEnum::Mm);
    QLocale::setDefault(QLocale::c());

    // One inch is 25.4 mm, so 25.4 is just in range and 25.5 is not. Text that more typing or
    // deleting could mend is Intermediate, and a letter that fits no number is Invalid.
    const std::pair<QString, QValidator::State> cases[] = {
        {"1.5", QValidator::Acceptable},    {"0.001", QValidator::Acceptable},
        {"25.4", QValidator::Acceptable},   {"1,5", QValidator::Intermediate},
        {"25.5", QValidator::Intermediate}, {"", QValidator::Intermediate},
        {"1e", QValidator::Intermediate},   {"x", QValidator::Invalid},
    };
    // Taken by value, because validate() wants a text it may change.
    for (auto [text, state] : cases) {
        int cursor = 0;
        EXPECT_EQ(validator->validate(text, cursor), state) << text.toStdString();
    }
}
