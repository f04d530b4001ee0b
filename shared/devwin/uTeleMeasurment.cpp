/*
 * Shows register readings and computed values as rows of caption, value and unit. Rows made by Add
 * share one register group (DBLetter and DBAutoFill) and fill themselves as their registers
 * arrive; rows made by AddCulc wait for the group's completion and then ask OnCalc. A row keeps no
 * reading, only its text, so a change between primary and secondary values triggers a new read.
 * Rows are added first, then AfterAllPairAdd restores the stored size and font, and closing the
 * window stores them again.
 */
#include "uTeleMeasurment.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "ScrollBox.h"
#include "SysUtils.h"
#include "TKVRegLable.h"
#include "TMBReg.h"
#include "uDBAutoFill.h"
#include "uDualList.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uProgSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <limits>

namespace uTeleMeasurment_impl {

// This is the most negative double, not the smallest positive one that min() gives. It is compared
// exactly, so it must reach ValueText unscaled.
constexpr double NoValue = std::numeric_limits<double>::lowest();

} // namespace uTeleMeasurment_impl

// ------------------------------------------------------------------ TfrmPair

TfrmPair::TfrmPair(QObject* AOwner) : TFrame(AOwner)
{
    SetColor(clWhite);
    SetHeight(30);
    pnl = new TPanel(this);
    pnl->SetParent(this);
    pnl->SetAlign(alClient);
    pnl->SetParentColor(true);
    lblCaption = new TKVRegLable(this);
    lblCaption->SetParent(pnl);
    lblCaption->SetAlign(alLeft);
    lblCaption->SetShowRegStrValue(false);
    lblCaption->SetShowRegCaption(true);
    lblValue = new TKVRegLable(this);
    lblValue->SetParent(pnl);
    lblValue->SetAlign(alClient);
    lblValue->SetAlignment(taRightJustify);
    lblValue->SetCaption(QStringLiteral("-"));
    lblUnit = new TKVRegLable(this);
    lblUnit->SetParent(pnl);
    lblUnit->SetAlign(alRight);
    lblUnit->SetAlignment(taCenter);
    lblUnit->SetCaption(QStringLiteral("-"));
    // The frame and its parts share one pair of handlers, so the whole row lights up wherever the
    // pointer is; fHover keeps repeated enters from counting twice.
    for (TControl* c : std::initializer_list<TControl*>{this, pnl, lblCaption, lblValue, lblUnit}) {
        c->SetOnMouseEnter(TNotifyEvent([this](QObject*) { MouseEntered(); }));
        c->SetOnMouseLeave(TNotifyEvent([this](QObject*) { MouseLeft(); }));
    }
}

void TfrmPair::SetIsPrimaryValue(bool Value)
{
    // Only the mode and the unit text change here. The value label keeps its old text until the
    // next ShowValue, so the caller has to see to a new reading.
    fIsPrimaryValue = Value;
    lblUnit->SetCaption(Value ? UnitPrim : UnitSecond);
}

QString TfrmPair::RegName() const
{
    return lblValue->RegName();
}

void TfrmPair::SetRegName(const QString& Value)
{
    // Only the value label is compared, which is enough as long as both labels get their register
    // name through this method.
    if (Value == lblValue->RegName()) return;
    lblValue->SetRegName(Value);
    lblCaption->SetRegName(Value);
}

QString TfrmPair::ValueText(double Value) const
{
    // NaN compares unequal to everything, itself included, so it needs its own test.
    if (Value == uTeleMeasurment_impl::NoValue || std::isnan(Value)) return QStringLiteral("-");
    if (fIsPrimaryValue) {
        // A ratio of zero has no primary value.
        if (KU == 0) return QStringLiteral("-");
        // Value is a double, so nothing is cut off although KT and KU are integers: a reading of 5
        // with KT 100 and KU 10 gives 5 * 100 / 10 = 50.
        return Format(UnitPrimDisplayFormat, {TVarRec(Value * KT / KU)});
    }
    return Format(UnitSecDisplayFormat, {TVarRec(Value)});
}

void TfrmPair::ShowValue(double Value)
{
    lblValue->SetCaption(ValueText(Value));
}

void TfrmPair::SetFontHeght(int Value)
{
    if (Value == lblCaption->Font()->Size()) return;
    const int dpi = int(std::lround(logicalDpiY()));
    // Points become pixels, and the row keeps the space it had beyond its caption: 12 points at 96
    // dpi are 16 pixels, and with 4 pixels to spare the row gets 20. It is worked out before the
    // fonts change, as the label heights may change with them.
    const int height = Value * dpi / 72 + Height() - lblCaption->Height();
    for (TKVRegLable* l : {lblCaption, lblValue, lblUnit})
        l->Font()->SetSize(Value);
    SetHeight(height);
}

void TfrmPair::SetBackground(TColor Value)
{
    SetColor(Value);
    if (!fHover) OldColor = Value;
}

void TfrmPair::MouseEntered()
{
    // A second enter without a leave would save HoverColor as the colour to restore, and the row
    // would stay highlighted.
    if (fHover) return;
    fHover = true;
    OldColor = Color();
    SetColor(HoverColor);
}

void TfrmPair::MouseLeft()
{
    if (!fHover) return;
    // Leaving a part into the frame itself still counts as inside.
    if (rect().contains(mapFromGlobal(QCursor::pos())) && underMouse()) return;
    fHover = false;
    SetColor(OldColor);
}

// ------------------------------------------------------------------ TfrmTeleMeasurment

TfrmTeleMeasurment::TfrmTeleMeasurment(QObject* AOwner) : TForm(AOwner)
{
    setWindowFlag(Qt::Tool, true);
    SetCaption(QStringLiteral("Телеизмерения"));
    setMinimumWidth(300);
    auto* bar = new TPanel(this);
    bar->SetParent(this);
    bar->SetAlign(alTop);
    bar->SetHeight(26);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 2, 2, 2);
    btnView = new QPushButton(bar);
    btnView->setToolTip(QStringLiteral("Видимость"));
    barLayout->addWidget(btnView);
    connect(btnView, &QPushButton::clicked, this, [this] { Guarded([this] { ChooseVisiblePairs(); }); });
    rbPrimary = new QRadioButton(QStringLiteral("Первичные"), bar);
    // Checked before the toggled handler is connected, so construction does not run SetPrimary
    // while DBLetter is still null.
    rbPrimary->setChecked(true);
    rbSecondery = new QRadioButton(QStringLiteral("Вторичные"), bar);
    barLayout->addWidget(rbPrimary);
    barLayout->addWidget(rbSecondery);
    barLayout->addStretch();
    cbbFont = new QComboBox(bar);
    for (int size = 8; size <= 60; size += 2)
        cbbFont->addItem(QString::number(size));
    // No size is selected at first, so the text is empty and PairReOder leaves the rows alone.
    // Filling the list and clearing the selection both change the current text, so the handler
    // that needs sbWork is connected only afterwards.
    cbbFont->setCurrentIndex(-1);
    cbbFont->hide();
    barLayout->addWidget(cbbFont);
    // A switch toggles both buttons; acting only on the one that went on gives one SetPrimary, and
    // so one read, per switch.
    connect(rbPrimary, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetPrimary(true);
    });
    connect(rbSecondery, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetPrimary(false);
    });
    connect(cbbFont, &QComboBox::currentTextChanged, this, [this] { PairReOder(); });
    sbWork = new TScrollBox(this);
    sbWork->SetParent(this);
    sbWork->SetAlign(alClient);
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetMaxHole(0);
    DBLetter->OnReadAllRegs = [this](TMBLetter*) { DBLetterReadAllRegs(); };
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    DBAutoFill->SetMBLetter(DBLetter);
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), QStringLiteral("TfrmTeleMeasurment"),
                                            this);
}

TfrmTeleMeasurment::~TfrmTeleMeasurment()
{
    // The rows go first, while the register group their labels are attached to still exists. A
    // deleted QObject leaves its parent's child list, so the base destructor does not delete them
    // again.
    qDeleteAll(PairList);
    PairList.clear();
    QApplication::beep();
}

TfrmPair* TfrmTeleMeasurment::NewPair(const QString& Name, bool UseChanelColor)
{
    auto* pair = new TfrmPair(this);
    pair->setObjectName(Name);
    pair->SetParent(sbWork);
    // The size is taken before the caller appends the new row, so the first row is cream, the
    // second white, and so on. With channel colours a row stays white until something calls
    // SetBackground.
    if (!UseChanelColor) pair->SetBackground(PairList.size() % 2 == 0 ? clCream : clWhite);
    return pair;
}

void TfrmTeleMeasurment::Add(const TStringDynArray& RegNameAr, int KT, const QString& UnitPrim,
                             const QString& UnitPrimDisplayFormat, const QString& UnitSecond,
                             const QString& UnitSecDisplayFormat, int KU, bool UseChanelColor,
                             const QString& KTRegName)
{
    for (const QString& name : RegNameAr) {
        TfrmPair* pair = NewPair(QStringLiteral("frmPair") + name, UseChanelColor);
        for (TKVRegLable* l : {pair->lblCaption, pair->lblValue}) {
            l->SetMBLetterAutoFill(DBLetter);
            l->SetMBRegsAutoFill(DBAutoFill);
            l->SetShowChanelColor(UseChanelColor);
        }
        pair->SetRegName(name);
        // The handlers read the pair's fields when they run, so a later change of KT, KU or a
        // format shows with the next value.
        pair->lblCaption->OnRegTypeInfo = [pair, UseChanelColor](QObject*, const TMBReg& Reg) {
            pair->lblCaption->SetCaption(Reg.Caption());
            // The channel colour the caption label took becomes the pair's background.
            if (UseChanelColor) pair->SetBackground(pair->lblCaption->Color());
        };
        pair->lblValue->OnRegValue = [pair](QObject*, const TMBReg& Reg, bool& IsChange) {
            pair->ShowValue(Reg.ValueRe());
            IsChange = true;
        };
        pair->KT = KT;
        pair->KU = KU;
        pair->KTRegName = KTRegName;
        pair->UnitPrim = UnitPrim;
        pair->UnitPrimDisplayFormat = UnitPrimDisplayFormat;
        pair->UnitSecond = UnitSecond;
        pair->UnitSecDisplayFormat = UnitSecDisplayFormat;
        // The unit texts must be set by now, because this call copies UnitPrim into the label.
        pair->SetIsPrimaryValue(true);
        PairList.append(pair);
    }
}

void TfrmTeleMeasurment::AddCulc(const TStringDynArray& PairNameAr, const TStringDynArray& PairCaptionAr,
                                 const QString& UnitPrim, const QString& UnitPrimDisplayFormat,
                                 const QString& UnitSecond, const QString& UnitSecDisplayFormat, int KU,
                                 bool UseChanelColor, const QString& KTRegName)
{
    // Checked before any row is made, so a mismatch leaves the window as it was.
    if (PairNameAr.size() != PairCaptionAr.size())
        throw Exception(QStringLiteral("Length of name array and array of caption must be the same"));
    for (int i = 0; i < PairNameAr.size(); ++i) {
        TfrmPair* pair = NewPair(PairNameAr[i], UseChanelColor);
        pair->Calc = true;
        pair->lblCaption->SetCaption(PairCaptionAr[i]);
        // OnCalc's result passes through ValueText like a reading, so in primary mode it is still
        // divided by KU: 50 with KU 10 shows as 5.
        pair->KT = 1;
        pair->KU = KU;
        pair->KTRegName = KTRegName;
        pair->UnitPrim = UnitPrim;
        pair->UnitPrimDisplayFormat = UnitPrimDisplayFormat;
        pair->UnitSecond = UnitSecond;
        pair->UnitSecDisplayFormat = UnitSecDisplayFormat;
        pair->SetIsPrimaryValue(true);
        PairList.append(pair);
    }
}

void TfrmTeleMeasurment::KVUpdate()
{
    KVAutoUpdate();
}

void TfrmTeleMeasurment::KVAutoUpdate()
{
    // A hidden window reads nothing; showEvent catches up. When FOnKVAutoUpdate is set it replaces
    // the group read, so the handler has to start one itself.
    if (!isVisible()) return;
    if (FOnKVAutoUpdate)
        FOnKVAutoUpdate();
    else
        DBLetter->ReadAllRegs();
}

void TfrmTeleMeasurment::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    KVUpdate();
}

void TfrmTeleMeasurment::SetPrimary(bool Value)
{
    for (TfrmPair* pair : PairList)
        pair->SetIsPrimaryValue(Value);
    KVUpdate();
}

void TfrmTeleMeasurment::DBLetterReadAllRegs()
{
    // Without OnCalc the computed rows keep the dash they were created with.
    if (!OnCalc) return;
    for (TfrmPair* pair : PairList)
        if (pair->Calc) pair->ShowValue(OnCalc(this, pair));
}

void TfrmTeleMeasurment::UnitLblsAutoSize(bool Value)
{
    for (TfrmPair* pair : PairList)
        pair->lblUnit->SetAutoSize(Value);
}

void TfrmTeleMeasurment::UnitLblsWidth(int Value)
{
    for (TfrmPair* pair : PairList)
        pair->lblUnit->SetWidth(Value);
}

void TfrmTeleMeasurment::PairReOder()
{
    if (cbbFont->currentText().isEmpty()) return;
    const int size = cbbFont->currentText().toInt();
    // The box is hidden while the rows move. Visibility is therefore asked relative to sbWork
    // below, since isVisible() would be false for every row.
    sbWork->SetVisible(false);
    int top = 0;
    int widest = 0;
    for (TfrmPair* pair : PairList) {
        pair->lblUnit->SetAutoSize(true);
        // Hidden rows get the font too and count towards the widest unit, so they fit when they
        // are shown later.
        pair->SetFontHeght(size);
        if (pair->isVisibleTo(sbWork)) {
            pair->SetTop(top);
            top += pair->Height();
        }
        widest = std::max(widest, pair->lblUnit->Width());
    }
    // A second pass, because the common width is known only after all units are measured: a widest
    // unit of 40 gives 48.
    UnitLblsWidth(int(std::lround(1.2 * widest)));
    sbWork->SetVisible(true);
    fMaxHeight = top;
    // The limit is the window's non-client height, the 26 pixels of the top bar and the visible
    // rows. With Height 400, ClientHeight 380 and rows totalling 240 it is 286. The 26 must match
    // the bar height set in the constructor.
    setMaximumHeight(Height() + 26 + top - ClientHeight());
}

namespace uTeleMeasurment_impl {

// AfterAllPairAdd and DoOnClose must use the same keys; changing them loses the sizes already
// stored.
const QString StoreDev = QStringLiteral("KVGlobal");
const QString StoreForm = QStringLiteral("frmTeleMeasurment");

TFDConnection* StoreCon()
{
    return KVLib ? KVLib->DBCon() : nullptr;
}

} // namespace uTeleMeasurment_impl

void TfrmTeleMeasurment::AfterAllPairAdd()
{
    using namespace uTeleMeasurment_impl;
    TFDConnection* con = StoreCon();
    if (!con) return;
    const int width =
        TProgSettings::VariableRead(con, StoreDev, StoreForm, QStringLiteral("FormWidth"), 0, {}).Number;
    const int height =
        TProgSettings::VariableRead(con, StoreDev, StoreForm, QStringLiteral("FormHeight"), 0, {}).Number;
    // Zero is the default for a size never stored, and then the window keeps its present size.
    if (width > 0 && height > 0) resize(width, height);
    const QString font = TProgSettings::VariableRead(con, StoreDev, StoreForm, QStringLiteral("FontSize"), 0,
                                                     QStringLiteral("0"))
                             .Str;
    // The default "0" is not in the list, so findText answers -1 and no layout is done.
    const int index = cbbFont->findText(font);
    if (index > 0) {
        cbbFont->setCurrentIndex(index);
        // The combo box signals only a changed text; the direct call also lays out the rows when
        // this size was already selected.
        PairReOder();
    }
}

void TfrmTeleMeasurment::DoOnClose()
{
    using namespace uTeleMeasurment_impl;
    TFDConnection* con = StoreCon();
    if (!con) return;
    // width() and height() leave out the window frame, as resize() does, so the size does not
    // creep from one session to the next.
    TProgSettings::VariableSave(con, StoreDev, StoreForm, QStringLiteral("FormWidth"), width());
    TProgSettings::VariableSave(con, StoreDev, StoreForm, QStringLiteral("FormHeight"), height());
    TProgSettings::VariableSave(con, StoreDev, StoreForm, QStringLiteral("FontSize"),
                                cbbFont->currentText().isEmpty() ? QStringLiteral("0")
                                                                 : cbbFont->currentText());
}

void TfrmTeleMeasurment::closeEvent(QCloseEvent* event)
{
    Guarded([this] { DoOnClose(); });
    TForm::closeEvent(event);
}

void TfrmTeleMeasurment::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar = sbWork->ScrollArea()->verticalScrollBar();
    // Only the direction counts: turns of -120 and -240 both scroll down by 10. The scroll bar
    // clamps the result to its range.
    bar->setValue(bar->value() + (event->angleDelta().y() < 0 ? 10 : -10));
    event->accept();
}

void TfrmTeleMeasurment::ChooseVisiblePairs()
{
    TDualListChoice choice{
        QStringLiteral("Видимость"), QStringLiteral("Видимые:"), QStringLiteral("Невидимые:"), {}, {}};
    // Each item carries its row's index, so the choice finds the right row even when captions
    // repeat or the user reorders the items. PairList itself keeps its order.
    for (int i = 0; i < PairList.size(); ++i)
        (PairList[i]->isVisibleTo(sbWork) ? choice.Left : choice.Right)
            .append({PairList[i]->lblCaption->Caption(), i});
    if (ExecDualList(this, choice)) {
        for (const TDualListItem& item : choice.Left)
            if (item.Index >= 0 && item.Index < PairList.size()) PairList[item.Index]->SetVisible(true);
        for (const TDualListItem& item : choice.Right)
            if (item.Index >= 0 && item.Index < PairList.size()) PairList[item.Index]->SetVisible(false);
    }
    PairReOder();
}
