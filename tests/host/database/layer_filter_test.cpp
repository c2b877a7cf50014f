/*
 * Runs filter texts against the layers of the sample job and compares the names that pass, in the
 * order of the job. The texts are parsed by LayerChoice, or first stored in a dml_lst_filter
 * record and written out again. The fixed filters go the whole way: looked up by name, turned into
 * text, parsed and matched.
 */
#include "database/layer_filter.h"
#include "support/paths.h"
#include "support/printers.h"

#include <quemora/gen_log.h>

#include <QFile>

#include <gmock/gmock.h>

namespace {

/// The layers of the sample job that pass, separated by blanks.
QString chosenBy(const QString& filter)
{
    QFile file(Testing::projectPath("samples/jobs/demo.json"));
    file.open(QIODevice::ReadOnly);
    const Quemora::Job job = Quemora::parseJob(file.readAll(), file.fileName()).value();
    // A refused filter makes value() throw, so the test fails here and not with an empty list.
    const Quemora::LayerChoice choice = Quemora::LayerChoice::parse(filter).value();
    QStringList names;
    for (const Quemora::Layer& layer : job.layers) {
        if (choice.matches(layer))
            names.append(layer.name);
    }
    return names.join(' ');
}

QString textOf(const dml_lst_filter& record)
{
    char text[dml_lst_filter_text_size] = {};
    char* buffer = text;
    EXPECT_EQ(dml__lst_filter_to_text(&record, -1, -1, &buffer), 0);
    return text;
}

} // namespace

TEST(LayerFilterText, EachKeyRestrictsTheLayers)
{
    // Keys joined by & must all hold, while | separates choices within one key; an empty type=
    // lets nothing pass. After rname=~ these signs belong to the expression, which must match the
    // whole name: ~top|(in\d) takes top but not mask_top.
    const struct
    {
        const char* filter;
        const char* layers;
    } cases[] = {
        {"(type=signal|mixed&side=inner&context=board)", "in2 in3"},
        {"context=misc", ""},
        {"side=inner&parity=odd", "gnd in3"},
        {"polarity=negative", "gnd pwr"},
        {"side=none&drill=blind", "drill_1-2 rout"},
        {"type=", ""},
        {"wname=in?|*_top&type=signal|solder_mask", "mask_top in2"},
        {"(rname=~top|(in\\d))", "top in2 in3"},
        {"rname=~[^&]n.", "gnd in2 in3"},
    };
    for (const auto& [filter, layers] : cases)
        EXPECT_EQ(chosenBy(filter), layers) << filter;
}

TEST(LayerFilterText, ABadOneIsRefusedAndQuoted)
{
    // The last expression is unbalanced by itself but would become valid if simply put in
    // parentheses, as (a)|(b).
    for (const char* filter : {"(top)", "colour=red", "side=left", "rname=top", "rname=~a)|(b"}) {
        const Quemora::LogCapture log;
        EXPECT_FALSE(Quemora::LayerChoice::parse(filter)) << filter;
        EXPECT_THAT(log.firstError().toStdString(), testing::HasSubstr(filter));
    }
}

TEST(LayerFilterText, SurvivesARecordWhichHasNoPlaceForNames)
{
    const QString full = "context=board&type=&side=top|none&parity=even&polarity=negative&drill=buried";
    const struct
    {
        QString given;
        QString kept;
    } cases[] = {{'(' + full + ')', full}, {"side=top", "side=top"}, {"", ""}, {"top", ""}, {"in*", ""},
                 {"~(?=a).*", ""}};
    // One record serves all cases, so each call must also clear what the one before it stored.
    // Names and patterns are dropped without an error, leaving an empty text.
    dml_lst_filter record;
    for (const auto& [given, kept] : cases) {
        EXPECT_EQ(dml__lst_filter_from_text(qUtf8Printable(given), -1, &record), 0);
        EXPECT_EQ(textOf(record), kept);
    }
}

TEST(LayerFilterText, EachFixedFilterChoosesItsLayers)
{
    const struct
    {
        const char* name;
        const char* layers;
    } cases[] = {
        {"out_copper", "top bottom"},
        {"top_copper", "top"},
        {"bot_copper", "bottom"},
        {"inn_signal", "in2"},
        {"inn_pg", "gnd pwr"},
        {"inn_mixed", "in3"},
        {"silkscreen", "silk_top silk_bottom"},
        {"soldermask", "mask_top mask_bottom"},
        {"solderpaste", "paste_top paste_bottom"},
        {"through", "drill"},
        {"blind", "drill_1-2"},
        {"buried", "drill_2-5"},
        {"rout", "rout"},
    };
    for (const auto& [name, layers] : cases) {
        dml_lst_filter record;
        // Starts false, so a name that is not known shows as "not found" in the comparison.
        bool found = false;
        dml__lst_get_fixed_filter_by_name(name, &record, &found);
        EXPECT_EQ(found ? chosenBy(textOf(record)) : "not found", layers) << name;
    }
}
