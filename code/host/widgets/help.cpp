/*
 * Shows a help topic, a Markdown file in the host's folder, in a single window that is reused
 * while it is open. The file is opened first, so a topic that cannot be read logs an error and
 * leaves an open window as it was.
 */
#include "system/log.h"

#include <quemora/gen_folders.h>
#include <quemora/gui.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

/// A window that shows one help text and deletes itself when it is closed.
class HelpWindow : public QDialog
{
public:
    explicit HelpWindow(QWidget* parent)
        : QDialog(parent)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        resize(760, 720);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(mBrowser);
        layout->addWidget(buttons);
        // A clicked link is not followed, so the window keeps showing its topic.
        mBrowser->setOpenLinks(false);
    }

    void showText(const QString& topic, const QString& markdown)
    {
        setWindowTitle(topic + " Help");
        mBrowser->setMarkdown(markdown);
        // An open window may lie behind others, where show alone would not bring it forward.
        show();
        raise();
        activateWindow();
    }

private:
    // Created before the constructor's body runs, which already puts it in the layout.
    QTextBrowser* mBrowser = new QTextBrowser(this);
};

} // namespace

int gui__util_help_show(const char* topic)
{
    QFile file(QStringLiteral("%1/all/help/%2.md").arg(gen__quemora_get_epath(), topic));
    if (!file.open(QIODevice::ReadOnly))
        return Quemora::fail(file.fileName() + ": cannot be read: " + file.errorString());

    // The pointer turns null when the window deletes itself on closing or goes with its parent,
    // and the next call then makes a new one.
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow(QApplication::activeWindow());
    window->showText(topic, QString::fromUtf8(file.readAll()));
    return 0;
}
