#pragma once

// A service dialog for the people who maintain model databases: lists the clusters of a device database and
// shows how the structure type of the chosen one nests other structure types, as indented text.

#include "Forms.h"

#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class TButton;
class TCheckBox;
class TComboBox;
class TFDConnection;
class TMemo;
class TPageControl;
class TPanel;
class TQueryList;
class TSQLiteStatement;
class TStatusBar;
class TStrings;
class TTabSheet;

namespace KV61RT {

class TDBRow;

class TKV61RT_Lib_DBTree : public TForm
{
    Q_OBJECT
public:
    explicit TKV61RT_Lib_DBTree(QObject* AOwner = nullptr);
    ~TKV61RT_Lib_DBTree() override;

    // Connection is not owned. Fills the drop-down with "<Name> | <TypeName>" per cluster, first selected.
    void Init(TFDConnection* Connection);
    // Raises "No connection to KV61RT DB" while the connection is closed; Params bind in order.
    void ExecSQLAndEnumRec(const QString& SQL, const QVariantList& Params,
                           const std::function<void(const TDBRow& Row)>& Proc) const;
    // The structure members of the cluster's type, nested, as tab-indented lines. Raises
    // "Structure <type> contains itself" for a type found again inside itself.
    void ParseDBTreeToStrings(TStrings* Strings, const QString& Name, const QString& TypeName);

    TPanel* pnlTop = nullptr;
    TButton* btnParseTree = nullptr;
    TComboBox* cmbClusterNames = nullptr;
    TCheckBox* chkAllClusters = nullptr;
    TPageControl* pcMain = nullptr;
    TTabSheet* tsItems = nullptr;
    TMemo* meTree = nullptr;
    TStatusBar* sbStatus = nullptr;

private:
    void btnParseTreeClick(QObject* Sender);
    void ParseDBTreeWithParentType(TQueryList* List, const QString& Name, const QString& TypeName,
                                   QStringList& Path);

    TFDConnection* con = nullptr;
    std::unique_ptr<TQueryList> QList;
};

// Runs the dialog modally over the connection and frees it.
void ShowParseDBTreeDlg(TFDConnection* Connection);

} // namespace KV61RT
