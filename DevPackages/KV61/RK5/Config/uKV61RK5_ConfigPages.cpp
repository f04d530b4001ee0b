/*
 * Builds configuration pages from data: a page's Row() names its registers, the controls to show
 * and one of three layouts, and the shared base class does the rest. On first activation the base
 * drops registers the model's database lacks, prepares the panels and runs the builder for the
 * layout. Row() returns a function-local static, made on the first call and shared by all
 * instances of the page, so it must not depend on the device. Differences between devices belong
 * in overrides, such as the register list of the basic page.
 */
#include "uKV61RK5_ConfigPages.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TMBLib.h"
#include "TMBRegs.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_Const.h"
#include "uKV61RK5_Info.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include "Exception.h"

#include <QHash>
#include <cmath>

namespace {

int PageContent(TWinControl* Container)
{
    return TKVControlsLib::MaxWidthAllKVControls(Container, 1.15);
}

// Both ends are included: 1 to 16 gives sixteen names. A From above To gives an empty list.
QStringList Numbered(const QString& Prefix, int From, int To)
{
    QStringList names;
    for (int n = From; n <= To; ++n) names << Prefix + QString::number(n);
    return names;
}

// The empty mask makes Expand pass the register name through unchanged, so the whole register gets
// one control.
QList<TConfigName> Whole(const QStringList& Regs)
{
    QList<TConfigName> names;
    for (const QString& r : Regs) names.append({r, QString()});
    return names;
}

} // namespace

TfrmConfigPageRK5::TfrmConfigPageRK5(QObject* AOwner) : TKV61RK5_StageFrame(AOwner) {}

// One entry may become several names, so the result can be longer than the input. A mask without
// "%" is simply appended; "[%]|2|3" yields the names of items 2 and 3.
QStringList TfrmConfigPageRK5::Expand(const QList<TConfigName>& Names)
{
    QStringList out;
    for (const TConfigName& n : Names) {
        if (n.Mask.isEmpty() || !n.Mask.contains(QLatin1Char('%')))
            out << n.Reg + n.Mask;
        else
            out << TMBLib::RegNameDecode(n.Reg + n.Mask, QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"),
                                         -1, QStringLiteral("%d"));
    }
    return out;
}

// Must run before the builders, because BuildGroupBoxes checks pnlCentr to decide where column 1
// goes. The two-column layout passes through with its panels as the base class left them.
void TfrmConfigPageRK5::SetUpPanels()
{
    const TConfigPageRow& row = Row();
    if (row.Layout == TConfigLayout::SingleColumn) {
        // The single-column pages stand their controls on the main panel itself.
        pnlAll->SetVisible(false);
        return;
    }
    if (row.Layout == TConfigLayout::GroupBoxes) {
        // Columns as wide as their boxes, not halves of the page.
        pnlAll->SetOnResize(TNotifyEvent());
        if (row.CentreColumn) {
            // The centre panel is created just for rows that ask for it; otherwise pnlCentr is not
            // set here and column 1 falls back to the right panel.
            pnlCentr = new TPanel(this);
            pnlCentr->SetName(QStringLiteral("pnlCentr"));
            pnlCentr->SetParent(pnlAll);
            pnlCentr->SetBevelOuter(bvNone);
            pnlCentr->SetCaption(QString());
            // The right panel is tied to the right edge so that the centre panel, aligned to the
            // client area, can take the space between the outer columns.
            pnlRight->SetAlign(alRight);
            pnlCentr->SetAlign(alClient);
        }
    }
}

void TfrmConfigPageRK5::FirstActive()
{
    TKV61RK5_StageFrame::FirstActive();
    // Starting from an empty list means that just the names accepted by the loop below are queued.
    DBAutoFill->RegNameList()->Clear();
    // A register this model does not have gets no register object; its control is left out where the
    // builder meets its name.
    TFDConnection* db = fInfoRK5 ? fInfoRK5->GetDevDBCon() : nullptr;
    for (const QString& name : PageRegNames()) {
        if (name.trimmed().isEmpty()) continue;
        // Without a database connection the test is skipped and each non-blank name is queued. The
        // name is bound as a parameter, so it needs no quoting.
        if (db && db->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM AddressMap WHERE Name = ?"), {name}).toInt() == 0)
            continue;
        DBAutoFill->RegNameList()->Add(name);
    }
    // Stands between the finished register list and the builders, which pass DBAutoFill and
    // DBLetter on to create the controls.
    CommonFirstSteps();
    SetUpPanels();
    switch (Row().Layout) {
    case TConfigLayout::SingleColumn:
        BuildSingleColumn();
        break;
    case TConfigLayout::TwoColumns:
        BuildTwoColumns();
        break;
    case TConfigLayout::GroupBoxes:
        BuildGroupBoxes();
        break;
    }
}

void TfrmConfigPageRK5::SizeHeightTo(TWinControl* Column)
{
    // A list whose first register the model lacks builds nothing; the page still gets its button strip.
    if (Column->ControlCount() == 0) {
        pnlMain->SetHeight(pnlMain->Top() + pnlBtn->Height() + 20);
        return;
    }
    int bottom = 0;
    // The last control in creation order is taken as the lowest, so a column must be filled from
    // top to bottom.
    TControl* last = Column->Controls(Column->ControlCount() - 1);
    bottom = last->Top() + last->Height();
    // Control positions are relative to their column, so the offsets of the column and its parent
    // are added to reach the main panel's coordinates. With a last control at 300, 120 high, a
    // column at 0 in a parent at 5 and a button strip of 40, the panel becomes 300 + 120 + 5 + 40
    // + 20 = 485 high.
    if (Column != pnlMain) bottom += Column->Top() + (Column->Parent() ? Column->Parent()->Top() : 0);
    pnlMain->SetHeight(bottom + pnlBtn->Height() + 20);
}

void TfrmConfigPageRK5::BuildSingleColumn()
{
    const TConfigPageRow& row = Row();
    // A row without Names shows what RegList() returns. The signal page gives Names because it
    // shows just four items of its register.
    const QStringList names = row.Names.isEmpty() ? RegList() : Expand(row.Names);
    const TControlArray built = TBasicLibRK5::AddKVControls(pnlMain, names, DBAutoFill, DBLetter, ChangeEvent(),
                                                            Access(), 10, 10, row.CntrlWidth, 10);
    pnlMain->SetWidth(PageContent(pnlMain));
    // Tested before last() is called, which needs a non-empty array. With no controls the panel
    // keeps room for the button strip and a margin.
    if (built.isEmpty()) {
        pnlMain->SetHeight(pnlMain->Top() + pnlBtn->Height() + 20);
        return;
    }
    TControl* last = built.last();
    pnlMain->SetHeight(last->Top() + last->Height() + pnlBtn->Height() + 20);
}

void TfrmConfigPageRK5::BuildTwoColumns()
{
    const TConfigPageRow& row = Row();
    const QStringList names = Expand(row.Names);
    QStringList left = names;
    QStringList right = Expand(row.RightNames);
    // Without a right-hand list the expanded names are halved, not the entries of the row.
    // NCEVO_Asgn has three entries but 2 + 2 + 8 = 12 names, so items 2, 3, 5, 6, 8 and 9 go left
    // and 10 to 15 go right.
    if (row.RightNames.isEmpty()) {
        const int half = names.size() / 2;
        left = names.mid(0, half);
        right = names.mid(half, half);
    }
    TBasicLibRK5::AddKVControls(pnlLeft, left, DBAutoFill, DBLetter, ChangeEvent(), Access(), 10, 10, row.CntrlWidth,
                                10);
    TBasicLibRK5::AddKVControls(pnlRight, right, DBAutoFill, DBLetter, ChangeEvent(), Access(), 10, 10,
                                row.CntrlWidth, 10);
    // The row's factor widens the sum of both columns: 220 and 220 with a factor of 1.1 give 484.
    pnlMain->SetWidth(int(std::nearbyint((PageContent(pnlLeft) + PageContent(pnlRight)) * row.WidthFactor)));
    // The left column alone sets the height, so a row must not put the longer list on the right.
    // The present rows give 6 and 6 names, and 12 and 1.
    SizeHeightTo(pnlLeft);
}

void TfrmConfigPageRK5::BuildGroupBoxes()
{
    const TConfigPageRow& row = Row();
    // Column 0 is left, 1 is centre and 2 is right. When the page has no centre panel, column 1 is
    // the right panel too.
    TWinControl* columns[3] = {pnlLeft, pnlCentr ? static_cast<TWinControl*>(pnlCentr) : pnlRight, pnlRight};
    // Finished boxes by their number. SameAs and WidthOf are looked up here, so the box they refer
    // to must stand earlier in the row; a number not found gives null and the box is sized by its
    // own content.
    QHash<int, TGroupBox*> boxes;
    int nextTop[3] = {0, 0, 0};
    for (const TConfigBox& b : row.Boxes) {
        TWinControl* column = columns[qBound(0, b.Column, 2)];
        TGroupBox* box = TBasicLibRK5::CreateGBKVControls(row.BoxPrefix, b.Number, column);
        box->SetCaption(TBasicLibRK5::LangText(row.BoxForm, b.Key, QStringLiteral("Caption")));
        box->SetLeft(0);
        TBasicLibRK5::AddKVControls(box, Expand(b.Names), DBAutoFill, DBLetter, ChangeEvent(), Access(), 10, 10,
                                    b.CntrlWidth, 10);
        // A box with a partner in another column copies its top and height so that the rows line
        // up, even if its own content would need a different height.
        if (TGroupBox* beside = b.SameAs > 0 ? boxes.value(b.SameAs) : nullptr) {
            box->SetTop(beside->Top());
            box->SetHeight(beside->Height());
        } else {
            // The first box of a column starts at 0 without a gap. Later ones add it: a previous
            // bottom of 200 and a gap of 10 give 210.
            box->SetTop(nextTop[b.Column] + (nextTop[b.Column] > 0 ? b.Gap : 0));
            box->SetHeight(TBasicLibRK5::AutoHigth(box) + 10);
        }
        if (TGroupBox* same = b.WidthOf > 0 ? boxes.value(b.WidthOf) : nullptr)
            box->SetWidth(same->Width());
        else
            box->SetWidth(PageContent(box) - b.WidthLess);
        // Updated for aligned boxes as well, so that a following box in the same column starts
        // below them.
        nextTop[b.Column] = box->Top() + box->Height();
        boxes.insert(b.Number, box);
        column->SetHeight(TBasicLibRK5::AutoHigth(column));
        column->SetWidth(PageContent(column));
    }
    // Sums the content widths of the panels that exist; the centre panel is null on pages with two
    // columns.
    double width = row.ExtraWidth;
    for (TWinControl* c : {static_cast<TWinControl*>(pnlLeft), static_cast<TWinControl*>(pnlCentr),
                           static_cast<TWinControl*>(pnlRight)})
        if (c) width += PageContent(c);
    pnlMain->SetWidth(int(std::nearbyint(width)));
    pnlMain->SetLeft(0);
    // A group box is created even if its registers are absent, so an empty left column means that
    // the row has no box for column 0. The height below is measured on that column.
    if (pnlLeft->ControlCount() == 0)
        throw Exception(TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"),
                                               QStringLiteral("NotComponentControll")));
    SizeHeightTo(pnlLeft);
}

// The else branch calls TPnlFrame directly and so bypasses the stage frame's own saving. Rows that
// edit single items of a register set OwnSave: NCEVO, ZOCN, signal and oscillogram.
void TfrmConfigPageRK5::SaveChange()
{
    if (Row().OwnSave)
        TKV61RK5_StageFrame::SaveChange();
    else
        TPnlFrame::SaveChange();
}

void TfrmConfigPageRK5::OnControlChange(QObject* Sender)
{
    TKV61RK5_StageFrame::OnControlChange(Sender);
}

// --- the pages: one row each ---

TfrmConfigBasicRK5::TfrmConfigBasicRK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigBasicRK5"));
}

const TConfigPageRow& TfrmConfigBasicRK5::Row() const
{
    static const TConfigPageRow row{{QStringLiteral("CONFIG_KTT1"), QStringLiteral("CONFIG_KTT0"),
                                     QStringLiteral("CONFIG_KTN1"), QStringLiteral("Meas_Mode"),
                                     QStringLiteral("TSimDelayOn"), QStringLiteral("Enable_VV_Control"),
                                     QStringLiteral("Gister_Angle"), QStringLiteral("LCD_Led_Allarm"),
                                     QStringLiteral("TimeOn_Led_LCD"), QStringLiteral("SetGroupNum"),
                                     QStringLiteral("DI_ForKvit"), QStringLiteral("TU_Enable")},
                                    TConfigLayout::SingleColumn, 200};
    return row;
}

// Works on a copy, so the shared static row stays the same for relays with and without
// CONFIG_KTN0. Index 3 puts that register between CONFIG_KTN1 and Meas_Mode; WriteByNetwork is
// appended at the end and does not shift it.
QStringList TfrmConfigBasicRK5::PageRegNames() const
{
    QStringList names = Row().RegNameList;
    names << QStringLiteral("WriteByNetwork");
    if (fInfoRK5 && fInfoRK5->Need_KTN0()) names.insert(3, QStringLiteral("CONFIG_KTN0"));
    return names;
}

TfrmConfigConnectRK5::TfrmConfigConnectRK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigConnectRK5"));
}

const TConfigPageRow& TfrmConfigConnectRK5::Row() const
{
    static const TConfigPageRow row{{QStringLiteral("DevAdres"), QStringLiteral("DevSpeed")},
                                    TConfigLayout::SingleColumn, 150};
    return row;
}

void TfrmConfigConnectRK5::Init(TKV61RK5_Info* Info)
{
    TfrmConfigPageRK5::Init(Info);
    // Cleared after the base Init, so this value stands whatever the base has set.
    Need2RS485 = false;
}

TfrmConfigKLRK5::TfrmConfigKLRK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigKLRK5"));
}

const TConfigPageRow& TfrmConfigKLRK5::Row() const
{
    static const TConfigPageRow row = [] {
        const QStringList on = Numbered(QStringLiteral("TimeOn_KL"), 1, 16);
        const QStringList off = Numbered(QStringLiteral("TimeOff_KL"), 1, 16);
        QStringList modes;
        // Relays 2, 5 and 8 have no work mode register in this list, so the third box has 13
        // controls beside two boxes of 16, and the page asks for 45 registers in all.
        for (int n : {1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}) modes << QStringLiteral("WorkMode_KL%1").arg(n);
        TConfigPageRow r;
        r.RegNameList = on + off + modes;
        r.Layout = TConfigLayout::GroupBoxes;
        r.BoxPrefix = QStringLiteral("grpBaseParamKL");
        r.BoxForm = QStringLiteral("TfrmConfigKL");
        r.CentreColumn = true;
        r.ExtraWidth = 30;
        r.Boxes = {{1, 0, QStringLiteral("grpBaseTimeOn"), Whole(on), 100},
                   {2, 1, QStringLiteral("grpBaseTimeOff"), Whole(off), 100, 1},
                   {3, 2, QStringLiteral("grpBaseTypeWork"), Whole(modes), 150, 1}};
        return r;
    }();
    return row;
}

TfrmConfigDTRK5::TfrmConfigDTRK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigDTRK5"));
}

const TConfigPageRow& TfrmConfigDTRK5::Row() const
{
    static const TConfigPageRow row{{QStringLiteral("Time_Summer_To_Winter"), QStringLiteral("CONFIG_TimeSet")},
                                    TConfigLayout::SingleColumn, 150};
    return row;
}

namespace {

// Gives items 2, 3, 5, 6 and 8 to 15 of an assignment register, twelve names once expanded. Items
// 0, 1, 4 and 7 get no control.
QList<TConfigName> AssignmentBits(const QString& Reg)
{
    return {{Reg, QStringLiteral("[%]|2|3")}, {Reg, QStringLiteral("[%]|5|6")}, {Reg, QStringLiteral("[%]|8|15")}};
}

} // namespace

TfrmConfigNCEVORK5::TfrmConfigNCEVORK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigNCEVORK5"));
}

const TConfigPageRow& TfrmConfigNCEVORK5::Row() const
{
    static const TConfigPageRow row = [] {
        TConfigPageRow r;
        r.RegNameList = {QStringLiteral("NCEVO_Asgn")};
        r.Layout = TConfigLayout::TwoColumns;
        r.CntrlWidth = 180;
        r.OwnSave = true;
        r.Names = AssignmentBits(QStringLiteral("NCEVO_Asgn"));
        r.WidthFactor = 1.1;
        return r;
    }();
    return row;
}

TfrmConfigZOCHRK5::TfrmConfigZOCHRK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigZOCHRK5"));
}

const TConfigPageRow& TfrmConfigZOCHRK5::Row() const
{
    static const TConfigPageRow row = [] {
        TConfigPageRow r;
        // Registers of both columns must be listed here, because the names placed in the columns
        // do not queue any register themselves.
        r.RegNameList = {QStringLiteral("ZOCN_Asgn"), QStringLiteral("DI_ZOCN")};
        r.Layout = TConfigLayout::TwoColumns;
        r.CntrlWidth = 180;
        r.OwnSave = true;
        r.Names = AssignmentBits(QStringLiteral("ZOCN_Asgn"));
        // A non-empty right list turns off the halving, so all twelve assignment items stay on the
        // left.
        r.RightNames = {{QStringLiteral("DI_ZOCN"), QString()}};
        r.WidthFactor = 1.2;
        return r;
    }();
    return row;
}

TfrmConfigSignalRK5::TfrmConfigSignalRK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigSignalRK5"));
}

const TConfigPageRow& TfrmConfigSignalRK5::Row() const
{
    static const TConfigPageRow row = [] {
        TConfigPageRow r;
        r.RegNameList = {QStringLiteral("KL_Signal_Asgn")};
        r.CntrlWidth = 180;
        r.OwnSave = true;
        // Two masks skip the items between them: 10, 11, 14 and 15 are shown, 12 and 13 are not.
        r.Names = {{QStringLiteral("KL_Signal_Asgn"), QStringLiteral("[%]|10|11")},
                   {QStringLiteral("KL_Signal_Asgn"), QStringLiteral("[%]|14|15")}};
        return r;
    }();
    return row;
}

TfrmConfigOMPRK5::TfrmConfigOMPRK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigOMPRK5"));
}

const TConfigPageRow& TfrmConfigOMPRK5::Row() const
{
    static const TConfigPageRow row = [] {
        TConfigPageRow r;
        r.RegNameList = {QStringLiteral("OMP_coef")};
        // Adds resistivity and length in turn for each k, so the two values of a pair stand
        // together; with OMP_coef the page has 11 registers.
        for (int k = 1; k <= 5; ++k)
            r.RegNameList << QStringLiteral("OMP_%1Resistivity").arg(k) << QStringLiteral("OMP_%1Length").arg(k);
        return r;
    }();
    return row;
}

TfrmConfigStatFiderRK5::TfrmConfigStatFiderRK5(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigStatFiderRK5"));
}

const TConfigPageRow& TfrmConfigStatFiderRK5::Row() const
{
    static const TConfigPageRow row{{QStringLiteral("INFO_Station"), QStringLiteral("INFO_Fider")},
                                    TConfigLayout::SingleColumn, 150};
    return row;
}

// Two letters are involved: the page's own, which has just been read, and the device object's,
// which holds the identity values shown elsewhere. The values are copied from the first to the
// second, after the base class has handled the reply.
void TfrmConfigStatFiderRK5::DBLetterReadAllRegs(TMBLetter* Sender)
{
    TfrmConfigPageRK5::DBLetterReadAllRegs(Sender);
    if (!fInfoRK5 || !fInfoRK5->DBLetter) return;
    // A missing or refused reply would hand stale or empty names to the main window's device list.
    if (!DBLetter->RunAllNormal()) return;
    // The device's user information is refreshed just when at least one value was copied.
    if (fInfoRK5->DBLetter->CopyRegValues(DBLetter, KV61RK5::cUserInfoArray()) > 0) fInfoRK5->UpdateUserInfo();
}

TfrmConfigOscil::TfrmConfigOscil(QObject* AOwner) : TfrmConfigPageRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigOscil"));
}

const TConfigPageRow& TfrmConfigOscil::Row() const
{
    static const TConfigPageRow row = [] {
        const QString povtor = QStringLiteral("Src_Oscil_Run_Stypenei_Povtor");
        const QString run = QStringLiteral("Src_Oscil_Run_Stypenei");
        const QString work = QStringLiteral("Src_Oscil_Work_Stypenei");
        const QString di = QStringLiteral("Src_Oscil_Start_DI_Stypenei");
        const QString di2 = QStringLiteral("Src_Oscil_Start_DI_Stypenei2");
        TConfigPageRow r;
        // Must be assigned before Boxes, whose first entry takes its two names from this list.
        r.RegNameList = {QStringLiteral("Osc_Time_Write"), QStringLiteral("Osc_Time_Start"), povtor, run, work, di, di2};
        r.Layout = TConfigLayout::GroupBoxes;
        r.OwnSave = true;
        r.BoxPrefix = QStringLiteral("grpBaseOscilSet");
        r.BoxForm = QStringLiteral("TfrmConfigOscil");
        // Facing boxes 2 and 5 hold items 0 to 11 of their registers, twelve controls each. Boxes
        // 3 and 6 hold eight each: items 2 to 9 of the first DI register on the left, and its
        // items 10 to 15 plus items 0 and 1 of the second on the right. The left boxes come first
        // because the right ones refer to them by number.
        r.Boxes = {
            {1, 0, QStringLiteral("grpBaseOscilTime"), Whole({r.RegNameList[0], r.RegNameList[1]}), 150, 0, 40},
            {2, 0, QStringLiteral("grpStart"), {{run, QStringLiteral("[%]|0|11")}}, 150, 0, 0, 1},
            {3, 0, QStringLiteral("grpBaseOscilDIStupeni"), {{di, QStringLiteral("[%]|2|9")}}, 150, 0, 0, 1},
            {4, 2, QStringLiteral("grpBaseObshie"), Whole({povtor}), 150, 1, 20},
            {5, 2, QStringLiteral("grpPusk"), {{work, QStringLiteral("[%]|0|11")}}, 150, 2, 20},
            {6, 2, QStringLiteral("grpBaseOscilDIStupeni2"),
             {{di, QStringLiteral("[%]|10|15")}, {di2, QStringLiteral("[%]|0|1")}}, 150, 3, 20}};
        return r;
    }();
    return row;
}
