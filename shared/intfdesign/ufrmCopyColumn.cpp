#include "ufrmCopyColumn.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "MessageBoxService.h"
#include "QueryList.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TBitUtils.h"
#include "uBaseTypes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace ufrmCopyColumn_impl {

QPointer<TfrmCopyColumn> gDialog;

const QString cSection = QStringLiteral("Copy_Config_Msgs\\");

// A two-state glyph: the picture for the enabled button, then a grey one for the disabled button.
QImage TwoStateGlyph(const QColor& Color, int Arrows)
{
    QImage glyph(32, 16, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    for (int part = 0; part < 2; ++part) {
        p.setPen(Qt::NoPen);
        p.setBrush(part == 0 ? Color : QColor(Qt::gray));
        for (int a = 0; a < Arrows; ++a) {
            const int x = part * 16 + 2 + a * 4;
            const QPoint tri[3] = {QPoint(x, 3), QPoint(x + 7, 8), QPoint(x, 13)};
            p.drawPolygon(tri, 3);
        }
    }
    return glyph;
}

TSpeedButton* SpeedButton(TWinControl* Parent, const QString& Name, int Tag, int Top, const QImage& Glyph)
{
    auto* b = new TSpeedButton(Parent->Owner() ? Parent->Owner() : Parent);
    b->SetName(Name);
    b->SetParent(Parent);
    b->SetTag(Tag);
    b->SetBounds(8, Top, 32, 32);
    b->SetGlyph(Glyph);
    b->SetNumGlyphs(2);
    b->SetShowHint(true);
    return b;
}

TSpinEdit* SpinEdit(QObject* Owner, TWinControl* Parent, const QString& Name, int Tag, int Top)
{
    auto* e = new TSpinEdit(Owner);
    e->SetName(Name);
    e->SetParent(Parent);
    e->SetTag(Tag);
    e->SetBounds(150, Top, 60, 22);
    e->SetMinValue(0);
    e->SetMaxValue(0);
    e->SetValue(0);
    return e;
}

TLabel* Label(QObject* Owner, TWinControl* Parent, const QString& Name, int Tag, const QString& Caption,
              TControl* Focus)
{
    auto* l = new TLabel(Owner);
    l->SetName(Name);
    l->SetParent(Parent);
    l->SetTag(Tag);
    l->SetCaption(Caption);
    l->SetFocusControl(Focus);
    l->SetBounds(Focus->Left() - 5 - 70, Focus->Top() + 3, 70, 16);
    return l;
}

TStatusBar* SimpleBar(QObject* Owner, TWinControl* Parent, const QString& Name, int Tag)
{
    auto* s = new TStatusBar(Owner);
    s->SetName(Name);
    s->SetParent(Parent);
    s->SetTag(Tag);
    s->SetSimplePanel(true);
    return s;
}

} // namespace ufrmCopyColumn_impl

TfrmCopyColumn::TfrmCopyColumn(QObject* AOwner) : TForm(AOwner)
{
    CreateControls();
}

TfrmCopyColumn::~TfrmCopyColumn() = default;

void TfrmCopyColumn::CreateControls()
{
    using namespace ufrmCopyColumn_impl;
    SetName(QStringLiteral("frmCopyColumn"));
    SetCaption(QStringLiteral("Копирование ступени"));
    Font()->SetName(QStringLiteral("Tahoma"));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    SetClientWidth(584);
    SetClientHeight(168);

    sbTemplate = SimpleBar(this, this, QStringLiteral("sbTemplate"), 0);
    sbTemplate->SetAlign(alTop);
    sbTemplate->SetVisible(false);
    sbNodeInfo = new TStatusBar(this);
    sbNodeInfo->SetName(QStringLiteral("sbNodeInfo"));
    sbNodeInfo->SetParent(this);
    const int widths[] = {50, 50, 70, 120, 100, 50};
    const QString texts[] = {QStringLiteral("Размер"),       {}, QStringLiteral("Состояние"), {},
                             QStringLiteral("Конфигурация"), {}};
    for (int i = 0; i < 6; ++i)
        sbNodeInfo->AddPanel(widths[i], texts[i]);
    pnlControls = new TPanel(this);
    pnlControls->SetName(QStringLiteral("pnlControls"));
    pnlControls->SetParent(this);
    pnlControls->SetAlign(alClient);
    pnlControls->SetCaption(QString());
    pnlControls->SetBevelOuter(bvNone);

    sbnCopyColumn =
        SpeedButton(pnlControls, QStringLiteral("sbnCopyColumn"), 1, 8, TwoStateGlyph(Qt::darkGreen, 1));
    sbnCopyAllCols =
        SpeedButton(pnlControls, QStringLiteral("sbnCopyAllCols"), 2, 44, TwoStateGlyph(Qt::darkBlue, 2));
    sbnCopyGroup =
        SpeedButton(pnlControls, QStringLiteral("sbnCopyGroup"), 3, 80, TwoStateGlyph(Qt::darkRed, 3));

    const auto box = [&](const QString& Name, int Tag, int Left, const QString& Caption) {
        auto* g = new TGroupBox(this);
        g->SetName(Name);
        g->SetParent(pnlControls);
        g->SetTag(Tag);
        g->SetCaption(Caption);
        g->SetBounds(Left, 4, 260, 112);
        return g;
    };
    gbxFromGroup = box(QStringLiteral("gbxFromGroup"), 6, 48, QStringLiteral("Источник_"));
    seFromGroup = SpinEdit(this, gbxFromGroup, QStringLiteral("seFromGroup"), 1, 20);
    seFromColumn = SpinEdit(this, gbxFromGroup, QStringLiteral("seFromColumn"), 2, 50);
    lblFromGroup = Label(this, gbxFromGroup, QStringLiteral("lblFromGroup"), 4, QStringLiteral("Из группы"),
                         seFromGroup);
    lblFromColumn = Label(this, gbxFromGroup, QStringLiteral("lblFromColumn"), 5,
                          QStringLiteral("Из ступени"), seFromColumn);
    sbSrc = SimpleBar(this, gbxFromGroup, QStringLiteral("sbSrc"), 3);
    sbSrc->SetAlign(alBottom);

    gbxToGroup = box(QStringLiteral("gbxToGroup"), 14, 316, QStringLiteral("Назначение_"));
    seToGroup = SpinEdit(this, gbxToGroup, QStringLiteral("seToGroup"), 1, 20);
    seToColumn = SpinEdit(this, gbxToGroup, QStringLiteral("seToColumn"), 2, 50);
    Label1 = Label(this, gbxToGroup, QStringLiteral("Label1"), 12, QStringLiteral("В группу"), seToGroup);
    lblToColumn =
        Label(this, gbxToGroup, QStringLiteral("lblToColumn"), 13, QStringLiteral("В ступень"), seToColumn);
    sbDst = SimpleBar(this, gbxToGroup, QStringLiteral("sbDst"), 3);
    sbDst->SetAlign(alBottom);

    cbxSaveToDevice = new TCheckBox(this);
    cbxSaveToDevice->SetName(QStringLiteral("cbxSaveToDevice"));
    cbxSaveToDevice->SetParent(pnlControls);
    cbxSaveToDevice->SetCaption(QStringLiteral("Сохр. в устройство"));
    cbxSaveToDevice->SetBounds(48, 120, 200, 17);

    tmrWait = new QTimer(this);
    tmrWait->setObjectName(QStringLiteral("tmrWait"));
    tmrWait->setInterval(2000);
    tmrWait->setSingleShot(true);
    connect(tmrWait, &QTimer::timeout, this, GuardedSlot([this] { tmrWaitTimer(); }));

    const auto notify = [this](void (TfrmCopyColumn::*Method)()) {
        QPointer<TfrmCopyColumn> self(this);
        return TNotifyEvent(std::function<void(QObject*)>([self, Method](QObject*) {
            if (self) (self.data()->*Method)();
        }));
    };
    sbnCopyColumn->SetOnClick(notify(&TfrmCopyColumn::CopyColumn));
    sbnCopyAllCols->SetOnClick(notify(&TfrmCopyColumn::CopyAllCols));
    sbnCopyGroup->SetOnClick(notify(&TfrmCopyColumn::CopyGroup));
    QPointer<TfrmCopyColumn> self(this);
    for (TSpinEdit* e : {seFromGroup, seFromColumn, seToGroup, seToColumn})
        e->SetOnChange(TNotifyEvent(std::function<void(QObject*)>([self](QObject* Sender) {
            if (self) self->SizesAndOffsetsEvent(Sender);
        })));
    for (TSpeedButton* b : {sbnCopyColumn, sbnCopyAllCols, sbnCopyGroup})
        b->SetOnMouseMove(TMouseMoveEvent(std::function<void(QObject*, TShiftState, int, int)>(
            [self](QObject* Sender, TShiftState, int, int) {
                if (self) self->ButtonHintEvent(Sender);
            })));
}

// --- texts ---

QStringList TfrmCopyColumn::LangParts(const QString& Key) const
{
    if (!fLangFunc) return {};
    return fLangFunc(ufrmCopyColumn_impl::cSection + Key).split(u'|');
}

QString TfrmCopyColumn::LangPart(const QString& Key, int Part) const
{
    const QStringList parts = LangParts(Key);
    return Part < parts.size() ? parts[Part] : QString();
}

void TfrmCopyColumn::SetConstParams(const TCopyStageParams& Params)
{
    fLangFunc = Params.LangStrFunc;
    InitStatusMessages();
    InitCaptions();
}

void TfrmCopyColumn::InitStatusMessages()
{
    fWaitingMsg = LangPart(QStringLiteral("Copy_WCR_Msgs"), 0);
    fChangeMsg = LangPart(QStringLiteral("Copy_WCR_Msgs"), 1);
    fCompleteMsg = LangPart(QStringLiteral("Copy_WCR_Msgs"), 2);
    fСonfigMsgs = LangParts(QStringLiteral("Copy_Config_Names"));
    fSamePrmMsgs = {LangPart(QStringLiteral("SameSrcDstParams"), 0),
                    LangPart(QStringLiteral("SameSrcDstParams"), 1)};
    fOneGroupMsgs = {LangPart(QStringLiteral("OneGroupMsgs"), 0),
                     LangPart(QStringLiteral("OneGroupMsgs"), 1)};
    fBtnHints.clear();
    for (int i = 0; i < 3; ++i)
        fBtnHints << LangPart(QStringLiteral("Copy_Btn_Hints"), i);
    sbNodeInfo->Panel(0)->SetText(LangPart(QStringLiteral("Copy_Status_Names"), 0));
    sbNodeInfo->Panel(2)->SetText(LangPart(QStringLiteral("Copy_Status_Names"), 1));
}

void TfrmCopyColumn::InitCaptions()
{
    SetCaption(LangPart(QStringLiteral("Copy_Ctl_Captions"), 0));
    cbxSaveToDevice->SetCaption(LangPart(QStringLiteral("Copy_Ctl_Captions"), 1));
    for (TControl* c : {static_cast<TControl*>(gbxFromGroup), static_cast<TControl*>(gbxToGroup),
                        static_cast<TControl*>(lblFromGroup), static_cast<TControl*>(lblFromColumn),
                        static_cast<TControl*>(Label1), static_cast<TControl*>(lblToColumn)})
        InitCaption(c, 0);
}

void TfrmCopyColumn::InitCaption(TControl* Control, int Count)
{
    if (!fLangFunc || !Control) return;
    const int tag = int(Control->Tag());
    QString key;
    switch (tag % 8) {
    case 4:
        key = QStringLiteral("CopyGroupCaptions");
        break;
    case 5:
        key = QStringLiteral("CopyStageCaptions");
        break;
    case 6:
        key = QStringLiteral("CopySrcDstCaptions");
        break;
    default:
        return;
    }
    QString caption = LangPart(key, tag > 7 ? 1 : 0);
    auto* label = qobject_cast<TLabel*>(Control);
    if (!label) {
        Control->SetText(caption);
        return;
    }
    if (Count > 0) caption += LangPart(QStringLiteral("CopyMaxPrmCaption"), 0).arg(Count);
    label->SetCaption(caption);
    if (TControl* focus = label->FocusControl()) {
        const int width = QFontMetrics(label->font()).horizontalAdvance(caption);
        const int height = label->Height();
        label->SetBounds(focus->Left() - 5 - width, focus->Top() + focus->Height() - 3 - height, width,
                         height);
    }
    label->SetEnabled(Count > 1);
}

void TfrmCopyColumn::ShowLangErrorDialog(const QString& MessageKey)
{
    MessageBox(LangPart(MessageKey, 1), LangPart(MessageKey, 0), MB_OK | MB_ICONERROR);
}

// --- opening ---

void TfrmCopyColumn::SetEventParams(const TCopyEventParams& EventParams)
{
    fMemSrc = EventParams.MemSrc;
    fPrepEvent = EventParams.PrepEvent;
    fCopyEvent = EventParams.CopyEvent;
    fSaveEvent = EventParams.SaveEvent;
}

bool TfrmCopyColumn::DevRecDiffers(const TDevInfoRec& Rec) const
{
    return Rec.VendID != fDevRec.VendID || Rec.DevID != fDevRec.DevID || Rec.IsEmul != fDevRec.IsEmul ||
           Rec.DevName != fDevRec.DevName;
}

int TfrmCopyColumn::Init(TFDConnection* DBCon, const TCopyStageParams& Params)
{
    fEnableEvents = false;
    if (Params.Template.isEmpty()) return 0;
    const QString cluster = Params.Template.section(u'\\', 0, 0);
    int result = 0;
    if (!fTreeBuilt || cluster != fClusterName || DevRecDiffers(Params.DevRec)) {
        result = fParser.BuildTree(this, DBCon, cluster, Params.Lang);
        fTreeBuilt = result > 0;
        fClusterName = fTreeBuilt ? cluster : QString();
        fDevRec = Params.DevRec;
        fStartAddr = fParser.StartAddress();
    } else {
        result = fParser.TreeItemCount();
    }
    // Every window brings its own buffer and events, even for a tree that is already built.
    SetEventParams(Params.EventParams);
    const int config = Params.EventParams.ConfigID;
    sbNodeInfo->Panel(4)->SetText(config >= 0 && config < fСonfigMsgs.size() ? fСonfigMsgs[config]
                                                                             : QString());
    fTemplate = Params.Template;
    sbTemplate->SetSimpleText(fTemplate);
    FillBitTemplates(Params.CopyBitStr);
    ShowHideTemplate(Params.ShowTemplate);
    return std::max(result, 0);
}

void TfrmCopyColumn::FillBitTemplates(const QString& Text)
{
    fBitRecs.clear();
    TQueryList list;
    list.SetTextWithTabs(QString(), Text);
    for (int i = 0; i < list.Count(); ++i) {
        const QString prefix = list.Strings(i).trimmed();
        if (prefix.isEmpty() || !fTemplate.startsWith(prefix)) continue;
        TQueryList* node = fParser.GetQueryListByPath(prefix);
        TQueryList* lines = list.GetDataList(i);
        if (!node || !lines) return;
        // Bit registers below a repeated group element repeat with the group.
        const bool inGroup = prefix.contains(u'%') && fTemplate.count(u'%') > 1;
        for (int k = 0; k < lines->Count(); ++k) {
            TTreeItemRec rec;
            if (fParser.GetTreeItemRecByPath(lines->Strings(k).trimmed(), rec, node) &&
                rec.IsTypeIdent(tiBin))
                fBitRecs.push_back({rec, inGroup});
        }
        return;
    }
}

void TfrmCopyColumn::ShowHideTemplate(bool DoShow)
{
    int height = gbxFromGroup->Height() + 2 * gbxFromGroup->Top() + sbNodeInfo->Height();
    if (DoShow) height += sbTemplate->Height();
    sbTemplate->SetVisible(DoShow);
    SetClientHeight(std::max(height, ClientHeight()));
}

void TfrmCopyColumn::SetNodeText(const QString& Text)
{
    fNodeText = Text;
    sbNodeInfo->Panel(5)->SetText(Text);
}

int TfrmCopyColumn::CalcDestGroup(int GroupIdx, int GroupCount, bool CheckForTwo, int DefValue)
{
    if (CheckForTwo && GroupCount == 2) return 3 - GroupIdx;
    if (GroupIdx > 1 || GroupCount == 1) return 1;
    return DefValue;
}

void TfrmCopyColumn::InitTwoParents(int GroupIdx, int GroupCount, int Stage, int StageCount)
{
    int destGroup = GroupIdx, destStage = Stage;
    if (StageCount == 1)
        destGroup = CalcDestGroup(GroupIdx, GroupCount, false, 2);
    else
        destStage = Stage > 1 ? 1 : 2;
    const auto fill = [&](TSpinEdit* group, TSpinEdit* stage, int g, int s) {
        group->SetMinValue(1);
        group->SetMaxValue(GroupCount);
        group->SetValue(g);
        group->SetEnabled(GroupCount > 1);
        stage->SetMinValue(1);
        stage->SetMaxValue(StageCount);
        stage->SetValue(s);
        stage->SetEnabled(StageCount > 1);
    };
    fill(seFromGroup, seFromColumn, GroupIdx, Stage);
    fill(seToGroup, seToColumn, destGroup, destStage);
    InitCaption(lblFromGroup, GroupCount);
    InitCaption(Label1, GroupCount);
    InitCaption(lblFromColumn, StageCount);
    InitCaption(lblToColumn, StageCount);
    InitCaption(gbxFromGroup, 0);
    InitCaption(gbxToGroup, 0);
}

void TfrmCopyColumn::AcceptParams(int GroupIdx, int GroupCount, int Stage, int StageCount, int,
                                  const QString& NodeText)
{
    fEnableEvents = false;
    InitTwoParents(GroupIdx, GroupCount, Stage, StageCount);
    SetNodeText(NodeText);
    fEnableEvents = true;
    int size = 0;
    sbSrc->SetSimpleText(GetSizeAndOffsetStr(GroupIdx, GroupCount, Stage, StageCount, &size));
    sbDst->SetSimpleText(
        GetSizeAndOffsetStr(seToGroup->Value(), GroupCount, seToColumn->Value(), StageCount));
    sbNodeInfo->Panel(1)->SetText(QString::number(size));
    ShowState(fWaitingMsg);
}

// --- offsets ---

bool TfrmCopyColumn::GetSizeAndOffset(int& Size, int& Offset, int GroupIdx, int GroupCount, int Stage,
                                      int StageCount)
{
    Size = 0;
    Offset = 0;
    TTreeItemRec rec;
    TIntegerDynArray sizes, counts;
    if (fTemplate.isEmpty() ||
        !fParser.CollectItemRecSizesByPath(fTemplate, rec, sizes, counts, Size, Offset))
        return false;
    TIntegerDynArray indexes;
    if (GroupCount > 1) indexes.push_back(GroupIdx - 1);
    if (StageCount > 1) indexes.push_back(Stage - 1);
    if (indexes.size() == sizes.size())
        for (std::size_t i = 0; i < sizes.size(); ++i)
            Offset += sizes[i] * indexes[i];
    return true;
}

QString TfrmCopyColumn::GetSizeAndOffsetStr(int GroupIdx, int GroupCount, int Stage, int StageCount,
                                            int* PSize)
{
    int size = 0, offset = 0;
    const bool found = GetSizeAndOffset(size, offset, GroupIdx, GroupCount, Stage, StageCount);
    if (PSize) *PSize = found ? size : 0;
    if (!found) return QStringLiteral("O: %1; A: %2").arg(0).arg(-1);
    return QStringLiteral("O: %1; A: %2").arg(offset).arg(fStartAddr + offset);
}

bool TfrmCopyColumn::CalcCopyParams(int& Size, int& Offset1, int& Offset2, int Group1, int Column1,
                                    int Group2, int Column2, int GroupCount, int StageCount)
{
    int size1 = 0;
    if (!GetSizeAndOffset(size1, Offset1, Group1, GroupCount, Column1, StageCount)) return false;
    if (!GetSizeAndOffset(Size, Offset2, Group2, GroupCount, Column2, StageCount)) return false;
    return size1 == Size;
}

int TfrmCopyColumn::GroupElementSize()
{
    TTreeItemRec rec;
    TIntegerDynArray sizes, counts;
    int size = 0, offset = 0;
    if (!fParser.CollectItemRecSizesByPath(fTemplate, rec, sizes, counts, size, offset) || sizes.size() < 2)
        return 0;
    return sizes[0];
}

void TfrmCopyColumn::ShowSizesAndOffsets(int GroupIdx, int GroupCount, int Stage, int StageCount)
{
    sbSrc->SetSimpleText(GetSizeAndOffsetStr(GroupIdx, GroupCount, Stage, StageCount));
    sbDst->SetSimpleText(GetSizeAndOffsetStr(GroupIdx, GroupCount, 1, StageCount));
}

void TfrmCopyColumn::ReadBox(TGroupBox* Box, int& Group, int& GroupCount, int& Stage, int& StageCount) const
{
    TSpinEdit* group = Box == gbxToGroup ? seToGroup : seFromGroup;
    TSpinEdit* stage = Box == gbxToGroup ? seToColumn : seFromColumn;
    Group = group->Value();
    GroupCount = group->MaxValue();
    Stage = stage->Value();
    StageCount = stage->MaxValue();
}

void TfrmCopyColumn::SizesAndOffsetsEvent(QObject* Sender)
{
    if (!fEnableEvents) return;
    auto* box = qobject_cast<TGroupBox*>(Sender);
    if (!box)
        if (auto* c = qobject_cast<TControl*>(Sender)) box = qobject_cast<TGroupBox*>(c->Parent());
    if (box != gbxFromGroup && box != gbxToGroup) return;
    int group = 0, groups = 0, stage = 0, stages = 0, size = 0;
    ReadBox(box, group, groups, stage, stages);
    (box == gbxToGroup ? sbDst : sbSrc)
        ->SetSimpleText(GetSizeAndOffsetStr(group, groups, stage, stages, &size));
    sbNodeInfo->Panel(1)->SetText(QString::number(size));
    ShowState(fChangeMsg);
    for (TSpeedButton* b : {sbnCopyColumn, sbnCopyAllCols, sbnCopyGroup})
        b->SetHint(QString());
}

void TfrmCopyColumn::ButtonHintEvent(QObject* Sender)
{
    auto* button = qobject_cast<TSpeedButton*>(Sender);
    if (!button || !button->Hint().isEmpty()) return;
    const auto hint = [&](int i) { return i < fBtnHints.size() ? fBtnHints[i] : QString(); };
    // A missing hint format stays without a hint rather than being filled with numbers it has no place for.
    const int index = button->Tag() - 1;
    if (index >= 0 && index < 3 && hint(index).isEmpty()) return;
    switch (button->Tag()) {
    case 1:
        button->SetHint(hint(0).arg(seFromColumn->Value()).arg(seToColumn->Value()));
        break;
    case 2:
        button->SetHint(hint(1).arg(1).arg(seFromColumn->MaxValue()));
        break;
    case 3:
        button->SetHint(
            hint(2)
                .arg(seFromGroup->Value())
                .arg(CalcDestGroup(seFromGroup->Value(), seFromGroup->MaxValue(), true, seToGroup->Value())));
        break;
    default:
        break;
    }
}

// --- copying ---

bool TfrmCopyColumn::MoveFits(int Src, int Dst, int Size) const
{
    const auto fits = [&](int at) {
        return at >= 0 && Size >= 0 && std::size_t(at) + std::size_t(Size) <= fMemSrc.size();
    };
    return !fMemSrc.empty() && fits(Src) && fits(Dst);
}

bool TfrmCopyColumn::BitsFit(int Group1, int Group2, int SrcBit, int DstBit, int Count)
{
    const int groupSize = GroupElementSize();
    for (const TBitReg& r : fBitRecs) {
        const int bits = r.Rec.Size * 8;
        if (SrcBit < 0 || SrcBit >= bits || DstBit < 0 || DstBit + Count > bits) return false;
        for (int g : {Group1, Group2}) {
            const int at = r.Rec.Offset + (r.InGroup ? (g - 1) * groupSize : 0);
            if (!MoveFits(at, at, r.Rec.Size)) return false;
        }
    }
    return true;
}

void TfrmCopyColumn::DoCopy(int SrcOffset, int DstOffset, int Size)
{
    if (Size > 0) std::memmove(fMemSrc.data() + DstOffset, fMemSrc.data() + SrcOffset, std::size_t(Size));
}

void TfrmCopyColumn::DoCopyBits(int Group1, int Group2, int SrcBitShift, int DstBitShift, int Count)
{
    const int groupSize = GroupElementSize();
    for (const TBitReg& r : fBitRecs) {
        const auto block = [&](int g) {
            return fMemSrc.subspan(std::size_t(r.Rec.Offset + (r.InGroup ? (g - 1) * groupSize : 0)),
                                   std::size_t(r.Rec.Size));
        };
        const bool bit = TBitUtils::GetBit(block(Group1), SrcBitShift);
        for (int i = 0; i < Count; ++i)
            TBitUtils::SetBit(block(Group2), DstBitShift + i, bit);
    }
}

void TfrmCopyColumn::InvokePrepEvent(int Group1, int Column1)
{
    if (!fPrepEvent) return;
    TCopyStageRec rec;
    rec.GroupIdx = Group1 - 1;
    rec.PageIdx = Column1 - 1;
    fPrepEvent(rec);
}

void TfrmCopyColumn::InvokeCopyEvent(int Group2, int Column2, int ACount)
{
    if (!fCopyEvent) return;
    TCopyStageRec rec;
    rec.GroupIdx = Group2 - 1;
    rec.PageIdx = Column2 - 1;
    rec.ChangeCount = ACount;
    fCopyEvent(rec);
}

void TfrmCopyColumn::InvokeSaveEvent()
{
    if (cbxSaveToDevice->Checked() && fSaveEvent.Assigned()) fSaveEvent(this);
}

bool TfrmCopyColumn::DoCopyWithEvents(int Group1, int Column1, int Group2, int Column2, int SrcOffset,
                                      int DstOffset, int Size, int ACount, bool UsePrepEvent,
                                      bool UseCopyEvent, bool UseCompleteMsg)
{
    // Everything is checked before anything moves: a copy happens whole or not at all.
    if (!MoveFits(SrcOffset, DstOffset, Size) ||
        (ACount > 0 && !BitsFit(Group1, Group2, Column1 - 1, Column2 - 1, ACount))) {
        ShowCopyResult(0, 0);
        return false;
    }
    if (UsePrepEvent) InvokePrepEvent(Group1, Column1);
    DoCopy(SrcOffset, DstOffset, Size);
    if (ACount > 0) DoCopyBits(Group1, Group2, Column1 - 1, Column2 - 1, ACount);
    if (UseCopyEvent) InvokeCopyEvent(Group2, Column2, ACount);
    if (UseCompleteMsg) ShowCompleteMsg();
    return true;
}

bool TfrmCopyColumn::CopyColumnEx(int Group1, int Column1, int Group2, int Column2, int GroupCount,
                                  int StageCount, bool UsePrepEvent, bool UseCopyEvent, bool UseCompleteMsg)
{
    int size = 0, src = 0, dst = 0;
    if (!CalcCopyParams(size, src, dst, Group1, Column1, Group2, Column2, GroupCount, StageCount))
        return false;
    return DoCopyWithEvents(Group1, Column1, Group2, Column2, src, dst, size, 1, UsePrepEvent, UseCopyEvent,
                            UseCompleteMsg);
}

void TfrmCopyColumn::CopyColumn()
{
    const int g1 = seFromGroup->Value(), c1 = seFromColumn->Value();
    const int g2 = seToGroup->Value(), c2 = seToColumn->Value();
    if (g1 == g2 && c1 == c2) {
        ShowLangErrorDialog(QStringLiteral("SameSrcDstParams"));
        return;
    }
    if (CopyColumnEx(g1, c1, g2, c2, seFromGroup->MaxValue(), seFromColumn->MaxValue(), true, true, true))
        InvokeSaveEvent();
}

void TfrmCopyColumn::CopyAllCols()
{
    const int group = seFromGroup->Value(), groups = seFromGroup->MaxValue(),
              stages = seFromColumn->MaxValue();
    int size = 0, src = 0;
    // Stage 1 of the group shown: the group count of the page places it in the right group.
    if (!GetSizeAndOffset(size, src, group, groups, 1, stages)) return;
    const int last = src + size * (stages - 1);
    if (stages < 2 || !MoveFits(src, last, size) || !BitsFit(group, group, 0, 1, stages - 1)) {
        ShowCopyResult(0, 0);
        return;
    }
    InvokePrepEvent(group, -1);
    for (int k = 2, dst = src + size; k <= stages; ++k, dst += size)
        DoCopy(src, dst, size);
    DoCopyBits(group, group, 0, 1, stages - 1);
    InvokeCopyEvent(group, -1, stages - 1);
    ShowCompleteMsg();
    InvokeSaveEvent();
}

void TfrmCopyColumn::CopyGroup()
{
    const int groups = seFromGroup->MaxValue();
    if (groups <= 1) {
        ShowLangErrorDialog(QStringLiteral("OneGroupMsgs"));
        return;
    }
    const int g1 = seFromGroup->Value();
    const int g2 = CalcDestGroup(g1, groups, true, seToGroup->Value());
    if (g1 == g2) {
        ShowLangErrorDialog(QStringLiteral("SameSrcDstParams"));
        return;
    }
    const int stages = seFromColumn->MaxValue();
    int size1 = 0, size2 = 0, src = 0, dst = 0;
    if (!GetSizeAndOffset(size1, src, g1, groups, 1, stages) ||
        !GetSizeAndOffset(size2, dst, g2, groups, 1, stages) || size1 != size2)
        return;
    const int block = stages * size1;
    if (!MoveFits(src, dst, block)) {
        ShowCopyResult(0, 0);
        return;
    }
    InvokePrepEvent(g1, -1);
    DoCopy(src, dst, block);
    InvokeCopyEvent(g2, -1, stages);
    ShowCompleteMsg();
    InvokeSaveEvent();
}

// --- state ---

void TfrmCopyColumn::ShowState(const QString& Text)
{
    sbNodeInfo->Panel(3)->SetText(Text);
}

void TfrmCopyColumn::ShowCompleteMsg()
{
    ShowState(fCompleteMsg);
    tmrWait->start();
}

void TfrmCopyColumn::tmrWaitTimer()
{
    ShowState(fWaitingMsg);
    tmrWait->stop();
}

void TfrmCopyColumn::ShowCopyResult(int ColCount, int RowCount)
{
    if (ColCount > 0 && RowCount > 0) {
        sbNodeInfo->Panel(1)->SetText(QStringLiteral("%1x%2").arg(ColCount - 1).arg(RowCount - 1));
        ShowState(QStringLiteral("Готово"));
    } else {
        sbNodeInfo->Panel(1)->SetText(QString());
        ShowState(QStringLiteral("Ошибка"));
    }
}

// --- the process's dialog ---

TfrmCopyColumn* CopyColumnDlg()
{
    return ufrmCopyColumn_impl::gDialog.data();
}

TfrmCopyColumn* ShowCopyColumnDlg(QObject* Owner, TFDConnection* DBCon, const TCopyStageParams& Params,
                                  const std::function<void(TfrmCopyColumn*)>& Proc)
{
    using namespace ufrmCopyColumn_impl;
    if (!gDialog) {
        gDialog = new TfrmCopyColumn(Owner);
        gDialog->SetConstParams(Params);
    }
    int items = 0;
    try {
        items = gDialog->Init(DBCon, Params);
    } catch (const Exception&) {
        items = 0; // a database that cannot be read is a tree that cannot be built
    }
    if (items <= 0) {
        MessageBox(QStringLiteral("Failed to Build DB Tree. Check Template"), QStringLiteral("Error"),
                   MB_OK | MB_ICONERROR);
        return gDialog.data();
    }
    gDialog->AcceptParams(Params.GroupIdx + 1, Params.GroupCount, Params.PageIdx + 1, Params.PageCount, 1,
                          Params.ItemCaption);
    if (Proc) Proc(gDialog.data());
    gDialog->Show();
    return gDialog.data();
}

TfrmCopyColumn* ShowCopyColumnDlg(QObject* Owner, int, int, int, int, int, const QString&)
{
    using namespace ufrmCopyColumn_impl;
    if (!gDialog) gDialog = new TfrmCopyColumn(Owner);
    gDialog->Show();
    return gDialog.data();
}

void FreeCopyColumnDlg()
{
    delete ufrmCopyColumn_impl::gDialog.data();
}
