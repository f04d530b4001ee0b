#pragma once

// The About page of a model window: the versions of the installed software, one row each.

#include "DynArrays.h"
#include "KV61RT/Forms/Pages/Basic.h"

#include <QPointer>

class TGroupBox;
class TPanel;
class TStringGrid;

namespace KV61RT {

class TKV61RT_Dev;
class TKV61RT_Dev_Map;

class TfrmKV61RT_AboutPage : public TfrmKV61RT_Page
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61RT_AboutPage(QObject* AOwner = nullptr);

    void Init(TKV61RT_Dev* Dev);
    // Rows as "Name" and "Value", top first.
    int RowCount() const;
    QString RowName(int Row) const;
    QString RowValue(int Row) const;
    // Where the platform library is looked for; the program's folder and the folder of this library
    // unless set.
    void SetSearchPaths(const TStringDynArray& Paths) { fSearchPaths = Paths; }

protected:
    // Adds the platform library's row; model pages call it and add theirs.
    virtual void ShowFileInfo();
    void InsertRow(const QString& Name, const QString& Value);

    QPointer<TKV61RT_Dev> fDev;
    QPointer<TKV61RT_Dev_Map> fMap;

private:
    TStringDynArray SearchPaths() const;

    TPanel* pnlMain = nullptr;
    TGroupBox* grpPOVersion = nullptr;
    TStringGrid* lstPoVer = nullptr;
    TStringDynArray fSearchPaths;
};

} // namespace KV61RT
