#include "system/log.h"
#include "widgets/symbol_chooser.h"

#include <quemora/dml_data.h>
#include <quemora/gui_pages.h>

#include <QPointer>

#include <deque>

namespace {

/// A symbol page makes its dialog each time that it is shown, so a page may outlive its window.
struct Page
{
    QString name;
    QPointer<QWidget> window; ///< the module's window, or the one that the page opens in front of
    QString title = {};
    gen_units_enum units = gen_units_enum::None;
    jxv_symbol_callback callback = nullptr;
};

std::deque<Page> pages;

/// Null, after a log line, for a number that is no page's.
Page* findPage(int number)
{
    if (number >= 0 && std::size_t(number) < pages.size())
        return &pages[number];
    Quemora::fail(QStringLiteral("There is no page %1").arg(number));
    return nullptr;
}

int addPage(Page page)
{
    pages.push_back(std::move(page));
    return int(pages.size()) - 1;
}

} // namespace

int gui__page_set_widget(QWidget* window, const char* name, int* page)
{
    *page = addPage({name, window});
    return 0;
}

int gui__page_set_title(int page, const char* title)
{
    Page* found = findPage(page);
    if (found)
        found->title = QString::fromUtf8(title);
    return found ? 0 : 1;
}

int jxv__fsym_shape_create_modal(int parentPage, const char* name, int libraryId, gen_units_enum units,
                                 jxv_symbol_callback callback, int* page)
{
    int library = -1;
    if (dml__data_lib_get_id(&library) != 0 || libraryId != library)
        return Quemora::fail(QStringLiteral("The job %1 holds no symbol library").arg(libraryId));
    const Page* parent = findPage(parentPage);
    if (parent)
        *page = addPage({name, parent->window, name, units, callback});
    return parent ? 0 : 1;
}

int jxv__fsym_shape_units(int page, gen_units_enum units)
{
    Page* found = findPage(page);
    if (found)
        found->units = units;
    return found ? 0 : 1;
}

int jxv__fsym_shape_show(int page, const char* symbolName)
{
    const Page* found = findPage(page);
    if (!found)
        return 1;
    if (!found->callback)
        return Quemora::fail(QStringLiteral("The page \"%1\" is no symbol page").arg(found->name));

    Quemora::SymbolChooser chooser(found->units == gen_units_enum::Metric, found->window);
    chooser.setWindowTitle(found->title);
    chooser.setSymbolName(QString::fromUtf8(symbolName));
    return chooser.exec() == QDialog::Accepted ? found->callback(chooser.symbolName().toUtf8().constData())
                                               : 0;
}
