#include "KV61RT/Lib/DB/Tree.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "KV61RT/Lib/DB.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "QueryList.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TEncoding.h"
#include "TFDConnection.h"
#include "TStrings.h"

#include <QHash>
#include <vector>

namespace KV61RT {

TKV61RT_Lib_DBTree::TKV61RT_Lib_DBTree(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("KV61RT_Lib_DBTree"));
    SetCaption(QStringLiteral("KV61RT_Lib_DBTree"));
    SetPosition(poMainFormCenter);
    SetClientWidth(838);
    SetClientHeight(359);

    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(this);
    pnlTop->SetShowCaption(false);
    pnlTop->SetHeight(41);
    pnlTop->SetAlign(alTop);
    btnParseTree = new TButton(this);
    btnParseTree->SetName(QStringLiteral("btnParseTree"));
    btnParseTree->SetParent(pnlTop);
    btnParseTree->SetCaption(QStringLiteral("Parse Tree"));
    btnParseTree->SetBounds(8, 8, 90, 25);
    btnParseTree->SetOnClick(TNotifyEvent(this, &TKV61RT_Lib_DBTree::btnParseTreeClick));
    cmbClusterNames = new TComboBox(this);
    cmbClusterNames->SetName(QStringLiteral("cmbClusterNames"));
    cmbClusterNames->SetParent(pnlTop);
    cmbClusterNames->SetStyle(csDropDownList);
    cmbClusterNames->SetBounds(108, 10, 400, 23);
    chkAllClusters = new TCheckBox(this);
    chkAllClusters->SetName(QStringLiteral("chkAllClusters"));
    chkAllClusters->SetParent(pnlTop);
    chkAllClusters->SetCaption(QStringLiteral("All Clusters"));
    chkAllClusters->SetBounds(520, 12, 120, 17);

    sbStatus = new TStatusBar(this);
    sbStatus->SetName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    for (int i = 0; i < 3; ++i)
        sbStatus->AddPanel(150);

    pcMain = new TPageControl(this);
    pcMain->SetName(QStringLiteral("pcMain"));
    pcMain->SetParent(this);
    pcMain->SetAlign(alClient);
    tsItems = new TTabSheet(this);
    tsItems->SetName(QStringLiteral("tsItems"));
    tsItems->SetPageControl(pcMain);
    tsItems->SetCaption(QStringLiteral("Items"));
    meTree = new TMemo(this);
    meTree->SetName(QStringLiteral("meTree"));
    meTree->SetParent(tsItems);
    meTree->SetAlign(alClient);
}

TKV61RT_Lib_DBTree::~TKV61RT_Lib_DBTree() = default;

void TKV61RT_Lib_DBTree::Init(TFDConnection* Connection)
{
    con = Connection;
    QList = std::make_unique<TQueryList>(nullptr, true, true, TEncoding::UTF8());
    TStrings* items = cmbClusterNames->Items();
    items->BeginUpdate();
    items->Clear();
    ExecSQLAndEnumRec(QStringLiteral("SELECT Name, TypeName FROM tblAdresMap"), {},
                      [items](const TDBRow& Row) {
                          items->Add(Row.Str(QStringLiteral("Name")) + QStringLiteral(" | ") +
                                     Row.Str(QStringLiteral("TypeName")));
                      });
    items->EndUpdate();
    if (items->Count() > 0) cmbClusterNames->SetItemIndex(0);
}

void TKV61RT_Lib_DBTree::ExecSQLAndEnumRec(const QString& SQL, const QVariantList& Params,
                                           const std::function<void(const TDBRow& Row)>& Proc) const
{
    if (!con || !con->Connected())
        throw TKV61RT_Exception(this, QStringLiteral("No connection to KV61RT DB"));
    TSQLiteStatement st(con->Database(), SQL);
    for (int i = 0; i < Params.size(); ++i)
        st.Bind(i + 1, Params[i]);
    QHash<QString, int> cols;
    for (int i = 0; i < st.ColumnCount(); ++i)
        cols.insert(st.ColumnName(i).toLower(), i);
    const TDBRow row(st, cols);
    while (st.Step())
        if (Proc) Proc(row);
}

void TKV61RT_Lib_DBTree::ParseDBTreeWithParentType(TQueryList* List, const QString& Name,
                                                   const QString& TypeName, QStringList& Path)
{
    // The model database is the user's to edit: a type found again on its own path would nest for ever.
    if (Path.contains(TypeName))
        throw TKV61RT_Exception(this, QStringLiteral("Structure %1 contains itself").arg(TypeName));
    TQueryList* children = List->FindItemList(Name, true);
    struct TMember
    {
        QString Name, TypeName;
    };
    std::vector<TMember> members;
    // Rows are gathered first: the statement is finished before the next level opens its own.
    ExecSQLAndEnumRec(
        QStringLiteral("SELECT Name, TypeName FROM tblStructure "
                       "WHERE (DataType = :DataType) AND (ParentType = :ParentType)"),
        {QStringLiteral("struc"), TypeName}, [&members](const TDBRow& Row) {
            members.push_back({Row.Str(QStringLiteral("Name")), Row.Str(QStringLiteral("TypeName"))});
        });
    Path.append(TypeName);
    for (const TMember& m : members)
        ParseDBTreeWithParentType(children, m.Name, m.TypeName, Path);
    Path.removeLast();
}

void TKV61RT_Lib_DBTree::ParseDBTreeToStrings(TStrings* Strings, const QString& Name, const QString& TypeName)
{
    if (!QList) QList = std::make_unique<TQueryList>(nullptr, true, true, TEncoding::UTF8());
    QList->Clear();
    QStringList path;
    ParseDBTreeWithParentType(QList.get(), Name, TypeName, path);
    if (Strings) QList->ExportToListWithTabs(*Strings);
}

void TKV61RT_Lib_DBTree::btnParseTreeClick(QObject*)
{
    const QStringList parts = cmbClusterNames->Text().split(u'|');
    if (parts.size() < 2) return;
    ParseDBTreeToStrings(meTree->Lines(), parts[0].trimmed(), parts[1].trimmed());
}

void ShowParseDBTreeDlg(TFDConnection* Connection)
{
    // Owned here rather than by the application: it goes when the modal run ends, also on an error.
    std::unique_ptr<TKV61RT_Lib_DBTree> dlg(new TKV61RT_Lib_DBTree(nullptr));
    dlg->Init(Connection);
    dlg->ShowModal();
}

} // namespace KV61RT
