#pragma once

// Renaming an entry of a name list in place, as the data-set and GSE pages do: a frameless edit placed
// over the entry; Enter saves, Escape cancels, losing the focus with text saves.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class TEdit;
class TListBox;

class TIECListRename : public QObject
{
    Q_OBJECT
public:
    // Told the entry's index and the name to give it.
    using TSave = std::function<void(int Index, const QString& Name)>;

    TIECListRename(TListBox* List, TEdit* Edit, const QString& EmptyPrefix, TSave OnSave);

    static constexpr int cMaxName = 32;
    // Up to 32 characters stay; an empty text gives Prefix + Index; a longer one is cut.
    static QString NameFromText(const QString& Text, const QString& Prefix, int Index);

    // When Pos (list coordinates) stands on the selected entry: the edit over it, filled and focused.
    void BeginAt(const QPoint& Pos);
    void Begin(int Index);
    void Save();
    void Cancel();
    int Index() const { return fIndex; }
    bool Active() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QPointer<TListBox> fList;
    QPointer<TEdit> fEdit;
    QString fPrefix;
    TSave fOnSave;
    int fIndex = -1;
    bool fSaving = false;
};
