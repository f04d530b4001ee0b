/*
 * Builds a frame that shows a device's identity in five read-only edits and its firmware versions
 * in a two-column grid, and copies both to the clipboard as text. The constructor only lays out
 * the controls; Init then binds the device, reads the display options and fills the frame through
 * UpdateInfo. UpdateInfo refreshes the sources and LoadCaptions puts their values and the
 * translated captions into the controls. Copying reads the controls back, so the clipboard holds
 * what the frame shows at that moment.
 */
#include "KV61RT/HWSysInfo.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "StdCtrls.h"
#include "uKVLib.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>

namespace KV61RT {

// The order must match TDevInfoSpecType, because LoadCaptions casts the index to that type to
// choose the value. The same names build the component names and serve as caption keys.
const std::array<const char*, 5> TDevInfoSpecTypeNames = {"Dev", "Spec", "Serial", "Station", "Link"};
const std::array<const char*, 7> TDevInfoSBTypeNames = {"SoftCPU", "BootCPU", "SoftPP", "SoftAI",
                                                        "BootAI",  "SoftCOM", "BootCOM"};
const std::array<const char*, 8> TDevInfoDRTypeNames = {"SoftDI1", "SoftDI2", "SoftDI3", "SoftDI4",
                                                        "SoftRL1", "SoftRL2", "SoftRL3", "SoftRL4"};
// Runs parallel to TDevInfoSBTypeNames: the name at an index gives the row's caption and the key
// here its register. Reordering one array alone would put versions beside the wrong captions. The
// DR pair below follows the same rule.
const std::array<const char*, 7> TDevInfoSBTypeKeys = {"VerCPU",  "VerCPUBL", "VerPIC",  "VerAI",
                                                       "VerAIBL", "VerCOM",   "VerCOMBL"};
const std::array<const char*, 8> TDevInfoDRTypeKeys = {"VerDI1", "VerDI2", "VerDI3", "VerDI4",
                                                       "VerKL1", "VerKL2", "VerKL3", "VerKL4"};

namespace HWSysInfo_impl {

const QString cSection = QStringLiteral("DevInfoFrame");

QString FrameText(const QString& Key)
{
    // Without the library object the text is empty, so captions go blank rather than the call
    // failing.
    return KVLib ? KVLib->LangStrFunc(cSection, Key) : QString();
}

} // namespace HWSysInfo_impl

TKV61RT_HWSysInfo::TKV61RT_HWSysInfo(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("KV61RT_HWSysInfo"));
    SetBounds(0, 0, 420, 560);

    gbxInfoSpec = new TGroupBox(this);
    gbxInfoSpec->SetName(QStringLiteral("gbxInfoSpec"));
    gbxInfoSpec->SetParent(this);
    gbxInfoSpec->SetCaption(QStringLiteral("InfoSpec"));
    // Five rows of 44 plus 20 give 240. The last edit starts at 34 + 4 * 44 = 210 and ends at 233,
    // so it still fits.
    gbxInfoSpec->SetHeight(5 * 44 + 20);
    gbxInfoSpec->SetAlign(alTop);
    // Holds the addresses of the named members, so one loop fills both these and fSpecEdits. The
    // order must follow TDevInfoSpecTypeNames.
    TLabeledEdit** edits[] = {&lbeDev, &lbeSpec, &lbeSerial, &lbeStation, &lbeLink};
    for (int i = 0; i < 5; ++i) {
        auto* e = new TLabeledEdit(this);
        e->SetName(QStringLiteral("lbe") + QString::fromLatin1(TDevInfoSpecTypeNames[i]));
        e->SetParent(gbxInfoSpec);
        e->SetReadOnly(true);
        e->SetBounds(12, 34 + i * 44, 390, 23);
        *edits[i] = e;
        fSpecEdits[i] = e;
    }

    pnlBottom = new TPanel(this);
    pnlBottom->SetName(QStringLiteral("pnlBottom"));
    pnlBottom->SetParent(this);
    pnlBottom->SetShowCaption(false);
    pnlBottom->SetHeight(41);
    pnlBottom->SetAlign(alBottom);
    lblCopyMsg = new TLabel(this);
    lblCopyMsg->SetName(QStringLiteral("lblCopyMsg"));
    lblCopyMsg->SetParent(pnlBottom);
    lblCopyMsg->SetBounds(12, 13, 250, 15);
    lblCopyMsg->SetVisible(false);
    btnCopy = new TButton(this);
    btnCopy->SetName(QStringLiteral("btnCopy"));
    btnCopy->SetParent(pnlBottom);
    btnCopy->SetCaption(QStringLiteral("Copy"));
    btnCopy->SetBounds(300, 8, 110, 25);
    btnCopy->SetOnClick(TNotifyEvent(this, &TKV61RT_HWSysInfo::btnCopyClick));

    gbxInfoVer = new TGroupBox(this);
    gbxInfoVer->SetName(QStringLiteral("gbxInfoVer"));
    gbxInfoVer->SetParent(this);
    gbxInfoVer->SetCaption(QStringLiteral("InfoVer"));
    gbxInfoVer->SetAlign(alClient);
    stgInfoVer = new TStringGrid(this);
    stgInfoVer->SetName(QStringLiteral("stgInfoVer"));
    stgInfoVer->SetParent(gbxInfoVer);
    stgInfoVer->SetAlign(alClient);
    stgInfoVer->SetColCount(2);
    // Seven rows for the first table and eight for the second, 15 in all; LoadCaptions fills them
    // in that order. No row is fixed, so the captions sit in ordinary cells of column 0.
    stgInfoVer->SetRowCount(int(TDevInfoSBTypeNames.size() + TDevInfoDRTypeNames.size()));
    stgInfoVer->SetFixedCols(0);
    stgInfoVer->SetFixedRows(0);
    stgInfoVer->SetColWidths(0, 220);
    stgInfoVer->SetColWidths(1, 150);

    // The message goes on the main thread's timer: the user keeps working while it shows.
    fHideTimer = new QTimer(this);
    fHideTimer->setSingleShot(true);
    connect(fHideTimer, &QTimer::timeout, this, GuardedSlot([this] { lblCopyMsg->SetVisible(false); }));
}

// A null device is accepted: the map is then null too, the defaults apply and the values are shown
// empty.
void TKV61RT_HWSysInfo::Init(TKV61RT_Dev* Dev)
{
    fDev = Dev;
    fMap = Dev ? Dev->Map() : nullptr;
    TKV61RT_Dev_DB_Global* global = fMap ? fMap->GetDevDBGlobal() : nullptr;
    // The options are read only when the storage opens; otherwise both count as 0 and the defaults
    // are used.
    const bool stored = global && global->OpenStorage();
    const int delay = stored ? global->GetStorageIntValue(QStringLiteral("DevInfoFrame\\CopyMsgDelay")) : 0;
    // Zero and negative values count as not set, so the message then stays for 1500 ms.
    CopyMsgDelay = delay > 0 ? delay : 1500;
    const int rowHeight =
        stored ? global->GetStorageIntValue(QStringLiteral("DevInfoFrame\\DefRowHeight")) : 0;
    stgInfoVer->SetDefaultRowHeight(rowHeight > 0 ? rowHeight : 24);
    UpdateInfo(false);
}

void TKV61RT_HWSysInfo::UpdateInfo(bool SpecCapsOnly)
{
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    // Called before LoadCaptions, which reads SubStation() and Fider() from the same object.
    if (basic) basic->GetStationAndFeeder();
    // The cluster is looked up anew at each update. If it isn't found, Root is null and GetVerStr
    // returns empty texts for the grid.
    Root = fMap ? fMap->FindCluster(QStringLiteral("MapSInfo_ERInfo")) : nullptr;
    LoadCaptions(SpecCapsOnly);
}

// With SpecCapsOnly the five edits get both their values and their labels, while the group
// captions, the button and the version grid stay as they were.
void TKV61RT_HWSysInfo::LoadCaptions(bool SpecCapsOnly)
{
    using HWSysInfo_impl::FrameText;
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    for (int i = 0; i < int(fSpecEdits.size()); ++i) {
        QString text;
        if (basic) {
            switch (TDevInfoSpecType(i)) {
            case stDev:
                text = basic->DeviceName();
                break;
            case stSpec:
                text = basic->Spec();
                break;
            case stSerial:
                text = basic->Serial();
                break;
            case stStation:
                text = basic->SubStation();
                break;
            case stLink:
                text = basic->Fider();
                break;
            }
        }
        // Set even without device information, so values of an earlier device don't remain.
        fSpecEdits[i]->SetText(text.trimmed());
        fSpecEdits[i]->EditLabel()->SetCaption(FrameText(QString::fromLatin1(TDevInfoSpecTypeNames[i])));
    }
    if (SpecCapsOnly) return;
    // The keys are the component names less their three-letter prefix.
    for (TControl* c : {static_cast<TControl*>(gbxInfoSpec), static_cast<TControl*>(gbxInfoVer),
                        static_cast<TControl*>(btnCopy)})
        c->SetCaption(FrameText(c->Name().mid(3)));
    for (int i = 0; i < int(TDevInfoSBTypeNames.size()); ++i)
        SetVersionRow(i, TDevInfoSBTypeNames[i], TDevInfoSBTypeKeys[i]);
    for (int i = 0; i < int(TDevInfoDRTypeNames.size()); ++i)
        SetVersionRow(int(TDevInfoSBTypeNames.size()) + i, TDevInfoDRTypeNames[i], TDevInfoDRTypeKeys[i]);
}

void TKV61RT_HWSysInfo::SetVersionRow(int Row, const char* Name, const char* Key)
{
    stgInfoVer->SetCells(0, Row, HWSysInfo_impl::FrameText(QString::fromLatin1(Name)));
    stgInfoVer->SetCells(1, Row, GetVerStr(QString::fromLatin1(Key), true));
}

// With AddC the register name gets the suffix "_C", so "VerCPU" is looked up as "VerCPU_C". A
// missing cluster or register gives an empty text, not an error.
QString TKV61RT_HWSysInfo::GetVerStr(const QString& Key, bool AddC) const
{
    if (!Root) return {};
    TRegWithData* reg = nullptr;
    if (!Root->TryGetRegWithData(AddC ? Key + QStringLiteral("_C") : Key, reg) || !reg) return {};
    return reg->ValueAsString();
}

void TKV61RT_HWSysInfo::CopyDevInfo()
{
    // One line per edit and per grid row, caption and value separated by a tab, so the text pastes
    // into a spreadsheet as two columns. Five edits and 15 rows make 20 lines, the number shown in
    // the message.
    QStringList lines;
    for (TLabeledEdit* e : fSpecEdits)
        lines << e->EditLabel()->Caption() + u'\t' + e->Text();
    for (int row = 0; row < stgInfoVer->RowCount(); ++row)
        lines << stgInfoVer->Cells(0, row) + u'\t' + stgInfoVer->Cells(1, row);
    QGuiApplication::clipboard()->setText(lines.join(u'\n'));
    lblCopyMsg->SetCaption(HWSysInfo_impl::FrameText(QStringLiteral("CopyMsg")) + u' ' +
                           QString::number(lines.size()));
    lblCopyMsg->SetVisible(true);
    // Starting a running timer restarts it, so a second copy shows the message for the full delay
    // again.
    fHideTimer->start(CopyMsgDelay);
}

void TKV61RT_HWSysInfo::btnCopyClick(QObject*)
{
    CopyDevInfo();
}

} // namespace KV61RT
