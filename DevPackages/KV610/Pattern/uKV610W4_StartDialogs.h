#pragma once

// The start-assignment dialogs of the W4 and W5 auto-reclose and breaker-failure settings pages: which
// protections (one bit each of a two-word register) and which additional functions (one bit each of a
// second register) start the function in one setting group. One dialog and one page serve both, with
// the function's masks and columns as data.

#include "Forms.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"

#include <QStringList>

class TFDConnection;
class TGroupBox;
class TMBClient;
class TMBLetter;
class TMBTypeInfo;
class TPanel;
class Tdm;

namespace KV610W4 {

// One dialog's data: caption ("!" the group), the two masks ("!" the group), the protection bits in the
// left column and, when CenterFirst >= 0, those of the middle column.
struct TStartDialogSpec
{
    const char* Caption;
    const char* Protections;
    const char* Functions;
    int LeftLast;
    int CenterFirst = -1;
    int CenterLast = -1;
};

const TStartDialogSpec& APVStartSpec();
const TStartDialogSpec& UROVStartSpec();

class TfrmStartPage : public TfrmFunctionPage
{
    Q_OBJECT
public:
    TfrmStartPage(const TStartDialogSpec& Spec, QObject* AOwner = nullptr);

    TGroupBox* grp;
    TPanel* pnlLeft;
    TPanel* pnlCenter = nullptr; // with a middle column only
    // The protections register once from the bit combos of the main panel, the functions register once
    // from grp's, then a read.
    void SaveChange() override;

private:
    const TStartDialogSpec& fSpec;
};

class TfrmStartDialog : public TForm
{
    Q_OBJECT
public:
    TfrmStartDialog(const TStartDialogSpec& Spec, QObject* AOwner = nullptr);
    ~TfrmStartDialog() override;

    TfrmStartPage* StartPage = nullptr;
    bool Access = false;
    QStringList RegsMask() const;

    // The page and a data module of the dialog's own on the client, types and database given.
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    // Builds the page for the group its data module names and reads it.
    void OnMyMessage();
    void OnCntrlChange(QObject* Sender);
    void OnREadAllRegs(TMBLetter* Letter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TStartDialogSpec& fSpec;
    Tdm* fDM = nullptr; // owned by the dialog
};

class TfrmAPVStartPage : public TfrmStartPage
{
public:
    explicit TfrmAPVStartPage(QObject* AOwner = nullptr) : TfrmStartPage(APVStartSpec(), AOwner) {}
};

class TfrmUROVStartPage : public TfrmStartPage
{
public:
    explicit TfrmUROVStartPage(QObject* AOwner = nullptr) : TfrmStartPage(UROVStartSpec(), AOwner) {}
};

class TfrmAPVStart : public TfrmStartDialog
{
public:
    explicit TfrmAPVStart(QObject* AOwner = nullptr) : TfrmStartDialog(APVStartSpec(), AOwner) {}
};

class TfrmUROVStart : public TfrmStartDialog
{
public:
    explicit TfrmUROVStart(QObject* AOwner = nullptr) : TfrmStartDialog(UROVStartSpec(), AOwner) {}
};

// Shows the dialog modally for Group (1-based) over DM's client, types and database, read-only without
// Access, and frees it on every path.
void ShowStartDialog(const TStartDialogSpec& Spec, QObject* Owner, Tdm* DM, int Group, bool Access);

} // namespace KV610W4
