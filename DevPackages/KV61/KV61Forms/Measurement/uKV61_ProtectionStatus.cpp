#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatus.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatusLine.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QEvent>

namespace uKV61_ProtectionStatus_impl {

constexpr int cLineHeight = 26;
const QString cNone = QStringLiteral("None");

} // namespace uKV61_ProtectionStatus_impl

using namespace uKV61_ProtectionStatus_impl;

TKV61_ProtectionStatus::TKV61_ProtectionStatus(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("ProtectionStatus"));
    setWindowFlag(Qt::Tool, true);
    SetCaption(QStringLiteral("Статус защит"));
    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(this);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(22);
    pnlTop->SetBevelOuter(bvNone);
    pnlTop->SetCaption(QString());
    const char* names[5] = {"lblName", "lblStatus", "lblKvit", "lblBlock", "lblI"};
    const char* texts[5] = {"Защита", "Текущ.", "Квит.", "DI блок", "I"};
    for (int i = 0; i < 5; ++i) {
        auto* l = new TLabel(this);
        l->SetName(QString::fromLatin1(names[i]));
        l->SetParent(pnlTop);
        l->SetAlign(alLeft);
        l->SetAlignment(taCenter);
        l->SetCaption(QString::fromUtf8(texts[i]));
    }
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
    SetClientWidth(360);
    SetClientHeight(pnlTop->Height());
}

TKV61_ProtectionStatus::~TKV61_ProtectionStatus()
{
    DBLetter->OnReadAllRegs = nullptr;
}

TKV61_ProtectionStatusLine* TKV61_ProtectionStatus::AddLine(const QString& Key, const QString& Caption,
                                                            const QString& CaptionReg, const QString& StatusReg,
                                                            const QString& KvitReg, int Top)
{
    auto* line = new TKV61_ProtectionStatusLine(this);
    line->SetName(line->Name() + Key);
    line->SetParent(this);
    line->SetBounds(0, Top, ClientWidth(), cLineHeight);
    line->SetAlign(alTop);
    line->Init(DBLetter, DBAutoFill, Caption, CaptionReg, StatusReg, KvitReg);
    line->SetVisible(true);
    return line;
}

void TKV61_ProtectionStatus::Init(TKV61Common_Info* Info)
{
    fInfo = Info;
    KV61::InitAutoFillObjects(Info, DBAutoFill, DBLetter, 0, false);
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("ProtectionStatus"), this);
    const QString status = GetStatusStr();
    if (status.isEmpty()) return;
    QStringList captions = status.split(u'|');
    while (captions.size() < 10)
        captions << QString();

    TStringList* names = DBAutoFill->RegNameList();
    names->Clear();
    for (const char* n : {"MTZ%_DI_Block|1|2", "TO%_DI_Block|1|2", "ZNZ%_DI_Block|1|2", "APV_DI_Block", "3I0Dev",
                          "Сrash_Code", "I_Last_Crash"})
        names->Add(QString::fromUtf8(n));
    TMBLib::RegNameListDecode(names, QStringLiteral("%"), QStringLiteral("|"));
    fFirstReadRegsAr.clear();
    for (int i = 0; i < names->Count(); ++i)
        fFirstReadRegsAr << names->Get(i);
    names->Add(QStringLiteral("Status_DI%|1|4"));
    TMBLib::RegNameListDecode(names, QStringLiteral("%"), QStringLiteral("|"));

    struct Row
    {
        TKV61_ProtectionStatusLine** Line;
        const char* Key;
        const char* CaptionReg;
        const char* StatusReg;
        const char* KvitReg;
    };
    const Row rows[10] = {
        {&fMTZ1Line, "MTZ1_Work", "MTZ1_Work", "Status_MTZ1_Work", "KvitEvent_MTZ1_Work"},
        {&fMTZ2Line, "MTZ2_Work", "MTZ2_Work", "Status_MTZ2_Work", "KvitEvent_MTZ2_Work"},
        {&fTO1Line, "TO1_Work", "TO1_Work", "Status_TO1_Work", "KvitEvent_TO1_Work"},
        {&fTO2Line, "TO2_Work", "TO2_Work", "Status_TO2_Work", "KvitEvent_TO2_Work"},
        {&fZNZ1Line, "ZNZ1_Work", "ZNZ1_Work", "Status_ZNZ1_Work", "KvitEvent_ZNZ1_Work"},
        {&fZNZ2Line, "ZNZ2_Work", "ZNZ2_Work", "Status_ZNZ2_Work", "KvitEvent_ZNZ2_Work"},
        {&fAPV1Line, "APV1_Work", "APV_Work", "", "KvitEvent_APV1_Work"},
        {&fAPV2Line, "APV2_Work", "APV_Work", "", "KvitEvent_APV2_Work"},
        {&fVZLine, "VZ_Work", "VZ_Work", "Status_VZ_Work", "KvitEvent_VZ_Work"},
        {&fAChRLine, "AChR_Work", "AChR_Work", "Status_AChR_Work", "KvitEvent_AChR_Work"},
    };
    int top = pnlTop->Height();
    for (int i = 0; i < 10; ++i) {
        *rows[i].Line = AddLine(QString::fromLatin1(rows[i].Key), captions[i], QString::fromLatin1(rows[i].CaptionReg),
                                QString::fromLatin1(rows[i].StatusReg), QString::fromLatin1(rows[i].KvitReg), top);
        top += cLineHeight;
    }
    // The reclosing stages: bold only from the second cycle on; no state lamp; one block lamp.
    for (TKV61_ProtectionStatusLine* apv : {fAPV1Line, fAPV2Line}) {
        apv->lblName->SetTag(2);
        apv->VDStatus->SetOnResourceName(cNone);
        apv->VDStatus->SetOffResourceName(cNone);
    }
    for (TKV61_ProtectionStatusLine* line : {fAPV2Line, fVZLine, fAChRLine}) {
        line->VDBlock->SetOnResourceName(cNone);
        line->VDBlock->SetOffResourceName(cNone);
    }
    SetClientHeight(top);
    DBAutoFill->FillRegs();
}

QList<TKV61_ProtectionStatusLine*> TKV61_ProtectionStatus::Lines() const
{
    if (!fMTZ1Line) return {};
    return {fMTZ1Line, fMTZ2Line, fTO1Line, fTO2Line, fZNZ1Line, fZNZ2Line, fAPV1Line, fAPV2Line, fVZLine, fAChRLine};
}

void TKV61_ProtectionStatus::KVUpdate()
{
    if (fFirstReadRegsAr.isEmpty() || !DBLetter->Client()) return;
    fStep = 0;
    DBLetter->ReadRegsByName(fFirstReadRegsAr);
}

int TKV61_ProtectionStatus::RegInt(const QString& Name, bool& Found) const
{
    TMBReg* reg = DBLetter->Regs()->GetItemByName(Name);
    Found = reg != nullptr;
    return reg ? reg->DataToValue().Int : 0;
}

void TKV61_ProtectionStatus::DIBlockSettings(const QString& RegName, TKV61_ProtectionStatusLine* Line)
{
    bool found = false;
    const int v = RegInt(RegName, found);
    if (!found || !Line) return;
    TKVRegVD* lamp = Line->VDBlock;
    if (v == 0) {
        lamp->SetRegName(QString());
        lamp->SetIOEnable(false);
    } else if (v >= 1 && v <= 4) {
        lamp->SetRegName(QStringLiteral("Status_DI%1").arg(v));
        lamp->SetIORevers(false);
    } else if (v >= 101 && v <= 104) {
        lamp->SetRegName(QStringLiteral("Status_DI%1").arg(v - 100));
        lamp->SetIORevers(true);
    }
}

void TKV61_ProtectionStatus::CrashValue()
{
    bool found = false;
    const int code = RegInt(QStringLiteral("Сrash_Code"), found);
    if (!found) return;
    TMBReg* current = DBLetter->Regs()->GetItemByName(QStringLiteral("I_Last_Crash"));
    if (!current) return;
    TKV61_ProtectionStatusLine* byCode[5] = {nullptr, fMTZ1Line, fTO1Line, fTO2Line, fMTZ2Line};
    if (code >= 1 && code <= 4) {
        byCode[code]->lblI->SetCaption(current->DataToValue().Srt);
    } else if (code == 5 || code == 6) {
        bool has3I0 = false;
        const int dev = RegInt(QStringLiteral("3I0Dev"), has3I0);
        // A zero divisor leaves no meaningful current to show.
        const QString text = has3I0 && dev != 0 ? FloatToStr(double(current->DataToValue().Int) / dev) : QStringLiteral("-");
        (code == 5 ? fZNZ1Line : fZNZ2Line)->lblI->SetCaption(text);
    }
}

void TKV61_ProtectionStatus::DBLetterReadAllRegs(TMBLetter*)
{
    if (fStep != 0) return;
    const std::pair<const char*, TKV61_ProtectionStatusLine*> blocks[] = {
        {"MTZ1_DI_Block", fMTZ1Line}, {"MTZ2_DI_Block", fMTZ2Line}, {"TO1_DI_Block", fTO1Line},
        {"TO2_DI_Block", fTO2Line},   {"ZNZ1_DI_Block", fZNZ1Line}, {"ZNZ2_DI_Block", fZNZ2Line},
        {"APV_DI_Block", fAPV1Line},  {"APV_DI_Block", fAPV2Line}};
    for (const auto& [reg, line] : blocks)
        DIBlockSettings(QString::fromLatin1(reg), line);
    CrashValue();
    fStep = 1;
    QStringList names;
    for (TKV61_ProtectionStatusLine* line : Lines())
        for (const QString& n : line->LineRegsNameStrAr())
            if (!names.contains(n)) names << n;
    for (TKV61_ProtectionStatusLine* line : Lines())
        names << line->lblName->RegName();
    names.removeDuplicates();
    if (!names.isEmpty()) DBLetter->ReadRegsByName(names);
}

void TKV61_ProtectionStatus::pnlTopResize()
{
    TBasicLib::ControlEquallyWidth(pnlTop);
}

void TKV61_ProtectionStatus::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] {
        pnlTopResize();
        KVUpdate();
    });
}

bool TKV61_ProtectionStatus::event(QEvent* e)
{
    if (e->type() == QEvent::Resize) {
        const bool r = TForm::event(e);
        Guarded([this] { pnlTopResize(); });
        return r;
    }
    return TForm::event(e);
}
