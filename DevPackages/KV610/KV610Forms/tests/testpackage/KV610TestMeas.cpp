/*
 * Supplies the test model's measurement page: a work area with input and relay states, remote
 * control, a vector chart, protection lamps and telemetry. Init creates the forms and connects
 * them to the device, and the first FirstActive puts them into the work area and arranges their
 * windows. After that KVActive refreshes them through the work area. The remote control and
 * protection forms replace the family's register lists with their own names, which their later
 * lookups by name depend on.
 */
#include "KV610TestMeas.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "Grids.h"
#include "uDM.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMDIWorkArea.h"
#include "uMBLetters.h"

#include <QImage>
#include <QMdiSubWindow>

using namespace KV61;

TKV610Test_frmTU::TKV610Test_frmTU(QObject* AOwner) : TKV610_frmTU(AOwner)
{
    SetCaption(QStringLiteral("ТУ"));
}

void TKV610Test_frmTU::Fill_TU_Regs()
{
    // The model's own list replaces whatever was there, and the base then works from it. The relay
    // names have to come out with two digits, as SendComandKL looks them up.
    DBAutoFill->RegNameList()->Clear();
    for (const char* n : {"TU_KL%|1|12|2", "TU_Kvit"}) DBAutoFill->RegNameList()->Add(QString::fromLatin1(n));
    TKV610_frmTU::Fill_TU_Regs();
}

void TKV610Test_frmTU::SendComandKL(int Number, std::uint8_t Value)
{
    // Recorded before the lookup, so a command counts as sent here even if the model has no
    // register for it.
    SentCommands << QStringLiteral("KL%1:%2").arg(Number).arg(Value);
    // The record uses the plain number and the register a padded one: Number 3 with Value 1 is
    // noted as KL3:1 and addressed to TU_KL03.
    const QString name = QStringLiteral("TU_KL%1").arg(Number, 2, 10, QChar(u'0'));
    if (!DBLetter->Regs()->GetItemByName(name)) return;
    // The two bytes written are FF 00 whatever Value is; Value appears only in SentCommands.
    TBytes data(2, '\0');
    data[0] = char(0xFF);
    DBLetter->WriteRegByName(name, 0, data);
}

void TKV610Test_frmTU::SendComandQ(bool On, bool State)
{
    // Nothing goes to the device: the call is only noted, for example as Q1:0 for On true and
    // State false.
    SentCommands << QStringLiteral("Q%1:%2").arg(int(On)).arg(int(State));
}

TKV610Test_frmProtectStatus::TKV610Test_frmProtectStatus(QObject* AOwner) : TfrmProtectStatus(AOwner) {}

void TKV610Test_frmProtectStatus::Init(TKV610_RootInfo* Info)
{
    TfrmProtectStatus::Init(Info);
    // Row 1 is MTZ1 and row 2 is MTZ2; ProcessRegsAfterRead builds the register names from these
    // row numbers.
    grd->SetCells(0, 1, QStringLiteral("MTZ1"));
    grd->SetCells(0, 2, QStringLiteral("MTZ2"));
    TStringList* names = DBAutoFill->RegNameList();
    // Runs after the base's Init, so that the names listed there are dropped before FillRegs
    // resolves the new ones.
    names->Clear();
    for (const char* n : {"Prot_MTZ%_Start|1|2", "Prot_MTZ%_Work|1|2", "Prot_MTZ%_Kvit|1|2", "TU_Kvit"})
        names->Add(QString::fromLatin1(n));
    DBAutoFill->FillRegs();
}

// A set flag lights its lamp: start green, trip red, acknowledgement green.
void TKV610Test_frmProtectStatus::ProcessRegsAfterRead()
{
    // In the order of the grid's columns 1 to 3, hence the col - 1 below.
    static const char* const flags[] = {"Start", "Work", "Kvit"};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 3; ++col) {
            // Row 2, column 2 reads Prot_MTZ2_Work; if it is not 0 the cell gets image 2. A
            // register that is missing counts as not set and gives image 0.
            const QString name = QStringLiteral("Prot_MTZ%1_%2").arg(row).arg(QLatin1String(flags[col - 1]));
            TMBReg* reg = DBLetter->Regs()->GetItemByName(name);
            const bool on = reg && reg->DataToValue().Int != 0;
            grd->SetImageIdx(col, row, on ? (col == 2 ? 2 : 1) : 0);
        }
}

TKV610Test_frmMeasurment::TKV610Test_frmMeasurment(QObject* AOwner) : TKV610_frmMeasurment(AOwner)
{
    SetAlign(alClient);
}

void TKV610Test_frmMeasurment::Init(TKV610_RootInfo* Info)
{
    TKV610_frmMeasurment::Init(Info);
    // The forms are built once; a later Init reaches only the base class.
    if (frmMDIWithBtn) return;
    frmMDIWithBtn = new TfrmMDIWithBtn(this);
    frmMDIWithBtn->SetName(QStringLiteral("frmMDIWithBtn"));
    frmMDIWithBtn->SetParent(this);
    frmMDIWithBtn->SetAlign(alClient);

    DIStatus = new TfrmMeasIOStatus(this, TKV61_MeasIOStatus::TTileKind::DI);
    DIStatus->SetName(QStringLiteral("frmDIStatus"));
    DIStatus->SetCaption(QStringLiteral("DI"));
    // The mask is filled with a two-digit group number, so 1 gives DI_State01.
    DIStatus->GroupRegNameMask = QStringLiteral("DI_State%.2d");
    DIStatus->GroupCaptionMask = QStringLiteral("DI %d-%d");
    DIStatus->Init(Info);
    DIStatus->SetDIKLCount(DICount);

    KLStatus = new TfrmMeasIOStatus(this, TKV61_MeasIOStatus::TTileKind::KL);
    KLStatus->SetName(QStringLiteral("frmKLStatus"));
    KLStatus->SetCaption(QStringLiteral("KL"));
    KLStatus->GroupRegNameMask = QStringLiteral("KL_State%.2d");
    KLStatus->GroupCaptionMask = QStringLiteral("KL %d-%d");
    KLStatus->Init(Info);
    KLStatus->SetDIKLCount(KLCount);

    TU = new TKV610Test_frmTU(this);
    TU->InitKV610(Info);
    // The twelve relays for which Fill_TU_Regs lists the TU_KL registers.
    TU->SetKLCount(12);

    InitChart(Info);

    Protect = new TKV610Test_frmProtectStatus(this);
    Protect->Init(Info);

    Tele = new TfrmTeleMesurment(this);
    Tele->InitKV610(Info);
}

// The registers first, then the groups and channels: currents, voltages (with the line voltage drawn
// between the phase tips) and an impedance shown as a value only.
void TKV610Test_frmMeasurment::InitChart(TKV610_RootInfo* Info)
{
    Chart = new TKV610_frmChart(this);
    Chart->InitKV610(Info);
    Chart->SetCaption(QStringLiteral("Векторная диаграмма"));
    for (const char* name : {"Meas_Ia", "Meas_IaAng", "Meas_Ua", "Meas_UaAng", "Meas_Ub", "Meas_UbAng", "Meas_Uab",
                             "Meas_UabAng", "Meas_Z1", "Meas_Z1Ang"})
        Chart->DM->DBAutoFill->RegNameList()->Add(QString::fromLatin1(name));
    // Has to follow the whole name list: the channels below refer to these registers by name.
    Chart->DM->DBAutoFill->FillRegs();
    Chart->AddParentChanel(QStringLiteral("I"), ctI);
    Chart->AddChildeChanel(QStringLiteral("Ia"), QStringLiteral("I"), QStringLiteral("Meas_Ia"),
                           QStringLiteral("Meas_IaAng"), clPurple, ctI);
    Chart->AddParentChanel(QStringLiteral("U"), ctU);
    Chart->AddChildeChanel(QStringLiteral("Ua"), QStringLiteral("U"), QStringLiteral("Meas_Ua"),
                           QStringLiteral("Meas_UaAng"), clRed, ctU);
    Chart->AddChildeChanel(QStringLiteral("Ub"), QStringLiteral("U"), QStringLiteral("Meas_Ub"),
                           QStringLiteral("Meas_UbAng"), clGreen, ctU);
    // Filled in by hand, because AddChildeChanel is not given the arrow's end points. The arrow
    // runs from the tip of Ub to the tip of Ua: with Ua 100 at 0 degrees and Ub 100 at -120, that
    // is a line of about 173 at 30 degrees.
    TChanelInfo* uab = TKV61_frmChart::CreateClearChanelInfo();
    uab->Name = QStringLiteral("Uab");
    uab->ChanelType = ctU;
    uab->ChanelColor = clBlue;
    uab->ValueRegName = QStringLiteral("Meas_Uab");
    uab->AngleRegName = QStringLiteral("Meas_UabAng");
    // These four hold register names, not values, and all of them are in the list passed to
    // FillRegs above.
    uab->ArrowNameFromValue = QStringLiteral("Meas_Ub");
    uab->ArrowNameFromAngle = QStringLiteral("Meas_UbAng");
    uab->ArrowNameToValue = QStringLiteral("Meas_Ua");
    uab->ArrowNameToAngle = QStringLiteral("Meas_UaAng");
    Chart->AddChanel(uab, QStringLiteral("U"), false);
    Chart->AddParentChanel(QStringLiteral("Z"), ctR);
    Chart->AddChildeChanel(QStringLiteral("Z1"), QStringLiteral("Z"), QStringLiteral("Meas_Z1"),
                           QStringLiteral("Meas_Z1Ang"), clOlive, ctR);
}

void TKV610Test_frmMeasurment::FirstActive()
{
    TKV610_frmMeasurment::FirstActive();
    // The forms are added and arranged on the first activation after Init; later ones leave the
    // windows where the user has put them.
    if (!frmMDIWithBtn || fShown) return;
    fShown = true;
    // Init has set these pointers by now, since it creates all six forms together with
    // frmMDIWithBtn.
    for (TForm* form : std::initializer_list<TForm*>{DIStatus, KLStatus, TU, Chart, Protect, Tele})
        frmMDIWithBtn->AddFormWithBtn(form, form->Caption(), QImage(), form->Caption());
    // The inputs on the left, the relays and the remote control beside them, the chart, the list and the
    // protection grid below.
    TfrmMDIWorkArea* area = frmMDIWithBtn->frmMDIWorkArea;
    QMdiSubWindow* di = area->SubWindowOf(DIStatus);
    QMdiSubWindow* kl = area->SubWindowOf(KLStatus);
    QMdiSubWindow* chart = area->SubWindowOf(Chart);
    QMdiSubWindow* tu = area->SubWindowOf(TU);
    QMdiSubWindow* protect = area->SubWindowOf(Protect);
    QMdiSubWindow* tele = area->SubWindowOf(Tele);
    // The positions depend on one another's sizes, so if one window is missing none is moved.
    if (di && kl && chart && tu && protect && tele) {
        di->move(0, 0);
        kl->move(di->width(), 0);
        chart->move(0, di->height());
        tu->move(di->width() + kl->width(), 0);
        // The list and the protection grid share the row of the chart; the grid needs two rows only.
        chart->resize(590, chart->height());
        tele->resize(320, chart->height());
        // Chart and list are resized before their widths are used: with 590 and 320 taken as set,
        // the list starts at x 590 and the protection grid at 910.
        tele->move(chart->width(), di->height());
        protect->resize(protect->width(), chart->height());
        protect->move(tele->x() + tele->width(), di->height());
    }
}

void TKV610Test_frmMeasurment::KVActive()
{
    TKV610_frmMeasurment::KVActive();
    // Null until Init has run with the page's forms, so an earlier activation refreshes only the
    // base.
    if (frmMDIWithBtn) frmMDIWithBtn->KVUpdate();
}
