#pragma once

#include <QDialog>

class LayerFilter;

/// A LayerFilter with OK and Cancel.
class LayerFilterDialog : public QDialog
{
    Q_OBJECT

public:
    enum class AcceptState : int { Open = -1, Cancelled = 0, Accepted = 1 };

    explicit LayerFilterDialog(QWidget* parent = nullptr);

    int setFilter(const QString& text);
    int getFilter(QString& text) const;
    /// What getFilter gave right after setFilter. The buttons cannot show every filter, such as a layer's
    /// name, so only a text that differs from this one is a change by the user.
    const QString& unchangedFilter() const { return mUnchangedFilter; }

    /// Set before the dialog hides, which is when an item view commits it.
    AcceptState acceptState() const { return mAcceptState; }

public slots:
    void accept() override;
    void reject() override;

private:
    LayerFilter* mFilter;
    QString mUnchangedFilter;
    AcceptState mAcceptState = AcceptState::Open;
};
