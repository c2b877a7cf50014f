/*
 * Checks that command lines survive being written and parsed again, and that malformed ones are
 * refused with a logged message.
 */
#include "interpreter/line.h"
#include "support/printers.h"

#include <quemora/gen_log.h>

#include <gmock/gmock.h>

using Quemora::Line;

TEST(Line, QuotesOnlyTheValuesThatNeedItAndReadsThemBack)
{
    // Commas, quotes, backslashes, control characters and outer spaces need quoting; inner spaces,
    // semicolons and further equals signs do not.
    const struct
    {
        QString value;
        QString written;
    } cases[] = {
        {"", ""},
        {"JOB=a b;ü%1", "JOB=a b;ü%1"},
        {"x,polarity=negative", R"("x,polarity=negative")"},
        {"\"", R"("\"")"},
        {"c:\\", R"("c:\\")"},
        {"a\nunits", R"("a\nunits")"},
        {" a", R"(" a")"},
        {"a ", R"("a ")"},
    };
    for (const auto& [value, written] : cases) {
        // The value appears twice so that it is tried both before a comma and at the end of the
        // line.
        const Line line = Line::fromArguments("name", {"text=" + value, "last=" + value}).value();
        EXPECT_EQ(line.value("text"), value);
        EXPECT_EQ(line.text(), "name,text=" + written + ",last=" + written);
        EXPECT_TRUE(Line::parse(line.text()) == line) << written.toStdString();
    }
}

TEST(Line, AnIllFormedOneIsRefusedWithAMessage)
{
    for (const char* text : {"name,", "name,key", "name,=1", "name,a=1,,b=2", R"(name,a="open)",
                             R"(name,a="x\)", R"(name,a="x"y)", R"(name,a="\u12")"}) {
        // A new capture for each text keeps an earlier message from satisfying the check.
        const Quemora::LogCapture log;
        EXPECT_FALSE(Line::parse(text)) << text;
        EXPECT_TRUE(log.firstError().startsWith("name: ")) << text;
    }
}
