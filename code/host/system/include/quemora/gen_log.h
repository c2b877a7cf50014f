#pragma once

#include <QString>
#include <QStringList>

/// Writes one line to the log. `severity` is "INTERNAL", "ERROR", "WARNING" or "NONE"; the first two
/// count as failures.
[[gnu::format(printf, 2, 3)]] void gen__log_write(const char* severity, const char* format, ...);

/// Records that a call failed at that place. The caller then returns the status unchanged.
void gen__log_status_check(const char* sourcePath, int line);

/// The host's error signal: a beep when it runs with windows.
void gen__err_sound();

/// Turns the progress display off (0) and on again (1).
void gen__com_progress_display_enable(int enable);

namespace Quemora {

/// Collects what is logged while it lives, so that a failure's reason can be shown to the user.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    /// Every line as it was written, such as "ERROR: ...".
    const QStringList& lines() const { return mLines; }
    QString text() const { return mLines.join('\n'); }

    /// The first "ERROR" message without its severity; empty when there was none.
    QString firstError() const;

    void clear() { mLines.clear(); }
    void append(const QString& line) { mLines.append(line); }

private:
    QStringList mLines;
};

} // namespace Quemora
