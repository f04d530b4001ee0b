/*
 * Lists the oscillograms a device holds and writes a chosen one as a COMTRADE pair of .cfg and
 * .dat. KVUpdate reads the count and state registers, whose arrival requests the list records that
 * fill the grid and fInfos row for row. A save asks for the file name, reads the registers of
 * dmSave, then requests the samples; OnData collects them as lines in fList, and the last one
 * triggers the writing. The model decides how the configuration is made: from ratios and
 * calibrations, from a channel table, or from a template with derived channels, which also works
 * on a loaded pair. fReadingData, fExceptAnswer and fSimulating keep these asynchronous steps
 * apart.
 */
#include "ufrmKV610LNb_OscilRead.h"

#include <QApplication>
#include <cmath>

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/Osc/uKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TKVGrid.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uKV610LNb_CustomNameLst.h"
#include "TMBTypeInfo.h"
#include "TEncoding.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Comtrade.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_OscDerived.h"
#include "uKV610Pattern_Model.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "uMBLetters.h"
#include "uProgSettings.h"
#include "uWindowTexts.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QSaveFile>
#include <QTimer>
#include <QTableWidget>
#include <cmath>
#include <optional>

namespace KV610LNbOscPage {

constexpr int cInfoFile = 512;
// These are text numbers for Text(), which looks in the model's own literals first and then in the
// forms database.
constexpr int cCaption = 149;
constexpr int cNotAvailable = 148;
constexpr int cNoOscil = 150;
constexpr int cNoneSelected = 151;
constexpr int cReplaced = 152;
// The second line of the "replaced" message depends on the model; OnData prefers the model's own
// ReplacedTextId, then chooses between these two by W4Rules.
constexpr int cReplaced2 = 1292;
constexpr int cReplaced2W4 = 153;
constexpr int cSampleSizeW4 = 154;
constexpr int cNoTemplate = 155;
constexpr int cEmptyTemplate = 156;
// The simulated run over a loaded pair hands the event loop back after this many lines.
constexpr int cSimulatedLinesAtOnce = 200;
// The configuration that cannot be made (VS6): the box's caption, the neutral factor's text around its code.
constexpr int cConfigCaption = 727;
constexpr int cNoNeutralType = 725;
constexpr int cNoNeutralTypeEnd = 726;
// The information record: file number, index, start (8 bytes), length in 5 ms units.
constexpr int cInfoSize = 14;

// Reads a word with the high byte first: bytes 0x01 0x2C give 300. If the two bytes don't both lie
// within B the result is 0, so a short record reads as zeros.
int Word(const TBytes& B, int At)
{
    return B.size() >= At + 2 ? (quint8(B[At]) << 8) | quint8(B[At + 1]) : 0;
}

// The start time of a list record whose 8-byte date stands at At: year from 2000, month, day, hours,
// minutes, seconds, then the milliseconds' word.
QDateTime StartOf(const TBytes& Info, int At = 4)
{
    // Bytes 24, 5, 17, 10, 30, 15 and the word 500 give 17.05.2024 10:30:15.500. The remainder by
    // 1000 keeps the milliseconds in the range QTime accepts. A short record or an impossible date
    // gives an invalid QDateTime, which the grid shows as "Error".
    if (At < 0 || Info.size() < At + 8) return {};
    auto b = [&](int i) { return int(quint8(Info[At + i])); };
    const QDate date(2000 + b(0), b(1), b(2));
    const QTime time(b(3), b(4), b(5), Word(Info, At + 6) % 1000);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

} // namespace KV610LNbOscPage

// Two data modules are used so that the list's registers and the save's registers each have their
// own letter and completion handler. fModel is a reference, so a record passed in Model has to
// outlive the page.
TfrmKV610LNb_OscilRead::TfrmKV610LNb_OscilRead(QObject* AOwner, const TKV610PatternModel* Model)
    : TfrmKV610_OscilRead(AOwner), dlgSave(new TSaveDialog(this)), dmList(new Tdm(this)), dmSave(new Tdm(this)),
      fModel(Model ? *Model : KV610Pattern::ModelLNb())
{
    SetName(QStringLiteral("frmGetOscil"));
    grd->SetTypyInfoName(QStringLiteral("sOscilInfo"));
    btnSaveAll->Hide();
    dlgSave->SetFilter(QStringLiteral("ComTrade config file|*.cfg"));
    dlgSave->SetTitle(QStringLiteral("Сохранить осциллограмму как..."));
    dlgSave->SetDefaultExt(QStringLiteral(".cfg"));
    lblCounCaption = new TLabel(this);
    lblCounCaption->SetName(QStringLiteral("lblCounCaption"));
    lblCounCaption->SetCaption(QStringLiteral("Кол-во записаных осциллограмм:"));
    lblCount = new TLabel(this);
    lblCount->SetName(QStringLiteral("lblCount"));
    lblCount->SetCaption(QStringLiteral("-"));
    // Above the list, in the page's top strip.
    if (pnlTop && !pnlTop->layout()) {
        auto* top = new QHBoxLayout(pnlTop);
        top->setContentsMargins(8, 6, 8, 2);
        pnlTop->setMinimumHeight(28);
        for (TLabel* label : {lblCounCaption, lblCount})
            label->setMinimumSize(label == lblCount ? 40 : 200, 18);
        top->addWidget(lblCounCaption);
        top->addWidget(lblCount);
        top->addStretch();
    }
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnSaveClick(); }); }));
    // A model without its own value leaves the default in place.
    if (fModel.Osc.PointsPerCycle > 0) fPointsPerCycle = fModel.Osc.PointsPerCycle;
    // The controls below exist only for models with the generator. Code that touches
    // chkAddMoreChannels, btnLoad or dlgOpen therefore has to stay on the generator's paths.
    if (!fModel.Osc.Generator) return;
    chkAddMoreChannels = new TCheckBox(this);
    chkAddMoreChannels->SetName(QStringLiteral("chkAddMoreChannels"));
    chkAddMoreChannels->SetCaption(QStringLiteral("Добавить каналы"));
    chkAddMoreChannels->SetChecked(true);
    chkAddMoreChannels->hide();
    chkAddMoreChannels->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { chkAddMoreChannelsClick(); }); }));
    btnLoad = new TButton(this);
    btnLoad->SetName(QStringLiteral("btnLoad"));
    btnLoad->SetCaption(QStringLiteral("Load files ..."));
    btnLoad->hide();
    btnLoad->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnLoadClick(); }); }));
    dlgOpen = new TOpenDialog(this);
    dlgOpen->SetFilter(QStringLiteral("ComTrade config file|*.cfg"));
    // Beside the save button, the load button at the right end.
    if (auto* bottom = qobject_cast<QBoxLayout*>(layout() ? layout()->itemAt(layout()->count() - 1)->layout() : nullptr)) {
        bottom->insertWidget(bottom->indexOf(btnSave), chkAddMoreChannels);
        bottom->addWidget(btnLoad);
    }
}

TfrmKV610LNb_OscilRead::~TfrmKV610LNb_OscilRead() = default;

// The default set for models that name no ratio registers: five ratios, then ten calibration
// factors and ten zeros, numbered from 1.
QStringList TfrmKV610LNb_OscilRead::AditionRegName()
{
    QStringList names{QStringLiteral("UST_ToAI_KT_KTT"), QStringLiteral("UST_ToAI_KT_KTT0"),
                      QStringLiteral("UST_ToAI_KT_KTN"), QStringLiteral("UST_ToAI_KT_KTN0"),
                      QStringLiteral("UST_ToAI_KT_KTNcx")};
    for (int n = 1; n <= 10; ++n)
        names << QStringLiteral("CalibFactor_%1").arg(n);
    for (int n = 1; n <= 10; ++n)
        names << QStringLiteral("CalibZiro_%1").arg(n);
    return names;
}

// The order matters: for models without a table, SaveConfigAndData pairs the channel at position
// n, counted from 1, with CalibFactor_n and CalibZiro_n. The table wins over the model's channel
// list, and the list over the default names.
QStringList TfrmKV610LNb_OscilRead::Channels() const
{
    if (ByTable()) {
        QStringList names;
        for (const TKV610OscChannel& c : fModel.Osc.Table)
            names << QString::fromLatin1(c.Name);
        return names;
    }
    return fModel.Osc.Channels.isEmpty() ? KV610LNbComtrade::ChannelNames() : fModel.Osc.Channels;
}

bool TfrmKV610LNb_OscilRead::ByTable() const
{
    return !fModel.Osc.Table.empty();
}

// These are the registers dmSave reads before each save, so whatever the configuration looks up by
// name has to be listed here. Generator models leave out the ratios and calibrations.
QStringList TfrmKV610LNb_OscilRead::SaveRegNames() const
{
    QStringList names = fModel.Osc.Generator ? QStringList() : ModelAditionRegName();
    names << (fModel.Log.UserNames.isEmpty() ? KV610Pattern::TfrmCustomNameLst::RegNames() : fModel.Log.UserNames);
    // The generator's quantities after the names.
    if (fModel.Osc.Generator) names << fModel.Osc.GeneratorRegs;
    return names;
}

// The device's own structure decides where a field stands; Fallback serves while the structure
// isn't loaded or lacks the field. A caller that passes -1 learns in this way that the field is
// absent.
int TfrmKV610LNb_OscilRead::InfoOffset(const char* Name, int Fallback) const
{
    int at = Fallback;
    if (OscilRead)
        for (const TMBRegTypeStructure* item : OscilRead->StructureInfoAr)
            if (item && item->Name() == QLatin1String(Name)) at = item->Offset;
    return at;
}

int TfrmKV610LNb_OscilRead::InfoWord(const TBytes& Info, const char* Name, int Fallback) const
{
    const int at = InfoOffset(Name, Fallback);
    // A negative offset means the field doesn't exist and reads as 0.
    return at < 0 ? 0 : KV610LNbOscPage::Word(Info, at);
}

QStringList TfrmKV610LNb_OscilRead::ModelAditionRegName() const
{
    if (fModel.Osc.RatioRegs.isEmpty()) return AditionRegName();
    QStringList names = fModel.Osc.RatioRegs;
    // Calibrations serves models whose number of register pairs differs from their number of
    // channels. Left at 0 with 8 channels, the loops name CalibFactor_1 to CalibFactor_8 and
    // CalibZiro_1 to CalibZiro_8.
    const int count = fModel.Osc.Calibrations > 0 ? fModel.Osc.Calibrations : int(Channels().size());
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("CalibFactor_%1").arg(n);
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("CalibZiro_%1").arg(n);
    return names;
}

QString TfrmKV610LNb_OscilRead::Text(int Id) const
{
    // A model's own texts are written in Russian; they show in the program's language.
    if (const auto it = fModel.Osc.Literals.constFind(Id); it != fModel.Osc.Literals.constEnd())
        return WindowTexts::Translate(*it);
    // Without the database the number itself is shown, "150" for instance, so a message box still
    // says which text was meant.
    return DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString::number(Id);
}

void TfrmKV610LNb_OscilRead::Init(TKV610_RootInfo* Info)
{
    TfrmKV610_OscilRead::Init(Info);
    if (!Info) return;
    // Sample indexes arrive as unsigned 16-bit values, so -1 matches none of them until a save has
    // chosen an oscillogram.
    fOscilID = -1;
    fExceptAnswer = false;
    const auto* pattern = qobject_cast<const TKV610Pattern_Info*>(Info);
    // The cast gives null for any other kind of device object, which then counts as no test
    // device.
    fIsTestDev = pattern && pattern->IsTestDevice();
    if (fModel.Osc.Generator)
        fDerived = std::make_unique<KV610LNbComtrade::TDerivedChannels>(
            [this](const QString& Name) { return GetOscilParamValue(Name); },
            [](const QString& Caption, const QString& Text) { MessageBox(Text, Caption, MB_OK); });
    for (Tdm* dm : {dmList, dmSave})
        dm->Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
    // As with dmSave below, the names go into the list before FillRegs turns them into the
    // letter's registers.
    dmList->DBAutoFill->RegNameList()->Add(QStringLiteral("Oscil_Count"));
    dmList->DBAutoFill->RegNameList()->Add(QStringLiteral("Oscil_Indicat"));
    dmList->DBAutoFill->FillRegs();
    dmList->DBLetter->OnReadAllRegs = [this](TMBLetter*) { Guarded([this] { OnInfoDBLetterReadAllRegs(); }); };
    // The user-defined names go into the configuration's tokens.
    for (const QString& name : SaveRegNames())
        dmSave->DBAutoFill->RegNameList()->Add(name);
    dmSave->DBAutoFill->FillRegs();
    dmSave->DBLetter->OnReadAllRegs = [this](TMBLetter*) { Guarded([this] { OnDataDBLetterReadAllRegs(); }); };
    // The flag only marks the failure. The next completion handler to run finds it, clears it and
    // gives up its step, so no list or sample read is started on registers that didn't arrive.
    for (Tdm* dm : {dmList, dmSave})
        dm->DBLetter->OnExeptionAnswer = [this](TMBLetter*, std::uint8_t) {
            ProgBarReset();
            fExceptAnswer = true;
        };
    OscilRead = new TOscilRead(this);
    OscilRead->SetClient(Info->GetClient());
    OscilRead->FileIDInfo = KV610LNbOscPage::cInfoFile;
    OscilRead->PointsPerCycle = PointsPerCycle();
    OscilRead->OnInfo = [this](TOscilRead*, const TMBRegTypeStructureArray&, std::uint16_t, const TBytes& Data,
                               bool LastItem) {
        // The fixed cell of a row is its number, the first one the column's caption.
        TStrings* numbers = grd->FixedColCaptions();
        if (numbers->Count() == 0) numbers->Add(QStringLiteral("П.п."));
        while (numbers->Count() < grd->RowCount())
            numbers->Add(QString::number(numbers->Count()));
        // fInfos and the grid have to grow together: a save takes the selected row's number as the
        // index into fInfos.
        fInfos << Data;
        grd->AddData(Data);
        if (LastItem) grd->ClearEmptyRows();
    };
    OscilRead->OnData = [this](TOscilRead*, const TMBRegTypeStructureArray&, std::uint16_t, std::uint16_t Index,
                               const TBytes& Data, bool LastItem) {
        Guarded([&] { OnData(Index, Data, LastItem); });
    };
    OscilRead->OnExcept = [this](TOscilRead*, TServerReply) { Guarded([this] { OnException(); }); };
    grd->OnDataToValue = [](TMBRegTypeStructurs*, TMBRegTypeStructure* Item, const TBytes& Part, const TBytes& Data,
                            bool& Done) {
        TRegValue v;
        if (Item->Name() == QLatin1String("StartTime")) {
            // The date is read from the whole record at the item's offset, not from Part, because
            // StartOf takes a record and a position.
            const QDateTime t = KV610LNbOscPage::StartOf(Data, Item->Offset);
            v.Srt = t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz")) : QStringLiteral("Error");
            Done = true;
        } else if (Item->Name() == QLatin1String("Lenght") && Part.size() >= 2) {
            // The length counts units of 5 ms and is shown in seconds: 400 gives 400 * 5 / 1000 =
            // 2.000.
            v.R = KV610LNbOscPage::Word(Part, 0) * 5 / 1000.0;
            v.Srt = QString::number(v.R, 'f', 3);
            Done = true;
        }
        return v;
    };
}

void TfrmKV610LNb_OscilRead::FirstActive()
{
    TfrmKV610_OscilRead::FirstActive();
    if (!fDevInfo || !OscilRead) return;
    TMBTypeInfo* types = fDevInfo->GetMBTypeInfo();
    dmList->DBAutoFill->LoadStructurType(QStringLiteral("sOscilInfo"), types, 0);
    dmList->DBAutoFill->LoadStructurType(QStringLiteral("sOscill"), types, 0);
    // Both arrays are filled here, not in Init, so until the page is first shown
    // OnInfoDBLetterReadAllRegs finds an empty list structure and requests nothing.
    OscilRead->StructureInfoAr = types->TypeStructurs()->ItemsByStructurName(QStringLiteral("sOscilInfo"));
    OscilRead->StructureDataAr = types->TypeStructurs()->ItemsByStructurName(QStringLiteral("sOscill"));
    // Has to follow the assignment of StructureDataAr, which it walks through.
    if (fModel.Osc.W4Rules && !ByTable()) LoadSampleItems();
    // The fixed column numbers the rows; its caption heads it.
    if (grd->FixedColCaptions()->Count() == 0) grd->FixedColCaptions()->Add(QStringLiteral("П.п."));
    OscilInit(types);
    // The file number and index are the page's business, not the engineer's: their columns are hidden,
    // wherever the model's list record has them (VS6's start time is its second column).
    if (grd->ColCount() > 2 && grd->Table()) {
        QList<int> offsets;
        for (const TMBRegTypeStructure* item : OscilRead->StructureInfoAr)
            if (item) offsets << item->Offset;
        std::sort(offsets.begin(), offsets.end());
        for (const char* name : {"Number", "Index"}) {
            // A field's column is its rank among the sorted offsets plus one for the fixed column:
            // with offsets 0, 2, 4 and 12, a field at 2 has rank 1 and column 2. A field the
            // record lacks has offset -1, gets column 0 and is skipped by the test below.
            const int col = int(offsets.indexOf(InfoOffset(name, -1))) + 1;
            if (col > 0 && col < grd->ColCount()) grd->Table()->setColumnHidden(col, true);
        }
    }
}

// Prepares the layout by which W4 and W5 samples are turned into lines: for each item whether it
// is analog, its offset, its size and its number of bits. OnData uses it for every sample, so the
// database is asked once here and not during the read-out.
void TfrmKV610LNb_OscilRead::LoadSampleItems()
{
    fSampleItems.clear();
    TFDConnection* db = fDevInfo ? fDevInfo->GetDevDBCon() : nullptr;
    for (const TMBRegTypeStructure* item : OscilRead->StructureDataAr) {
        if (!item || item->Offset < 8) continue; // the number and the time
        if (item->RegTypeName == QLatin1String("fAI")) {
            fSampleItems.push_back({true, item->Offset, item->Size, 0});
            continue;
        }
        // A binary item: as many bits as its type names.
        const int bits = db && !item->RegTypeName.isEmpty()
                             ? db->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TypeBinary WHERE BinName = ?"),
                                                 {item->RegTypeName})
                                   .toInt()
                             : 0;
        // An item whose type names no bits is left out. The count is capped by the item's size, so
        // 20 named bits in 2 bytes are taken as 16.
        if (bits > 0) fSampleItems.push_back({false, item->Offset, item->Size, std::min(bits, 8 * int(item->Size))});
    }
    // The values of a line follow the order of the bytes in the sample, whatever order the
    // structure's items came in.
    std::sort(fSampleItems.begin(), fSampleItems.end(),
              [](const auto& a, const auto& b) { return a.Offset < b.Offset; });
}

void TfrmKV610LNb_OscilRead::KVUpdate()
{
    TfrmKV610_OscilRead::KVUpdate();
    // The list isn't refreshed during a read-out, so sample and list requests don't mix on the
    // line.
    if (fReadingData || !dmList->DBLetter->Client() || dmList->DBLetter->Regs()->Count() == 0) return;
    // The grid and fInfos are emptied together, since rows are matched to records by position.
    grd->ClearGridData();
    fInfos.clear();
    dmList->DBLetter->ReadAllRegs();
}

// A missing register throws instead of giving a default, because a made-up ratio or calibration
// would go into the configuration unnoticed.
int TfrmKV610LNb_OscilRead::RegInt(Tdm* Dm, const QString& Name) const
{
    TMBReg* reg = Dm->DBLetter->Regs()->GetItemByName(Name);
    if (!reg) throw Exception(QStringLiteral("Reg %1 not in DB").arg(Name));
    return reg->DataToValue().Int;
}

void TfrmKV610LNb_OscilRead::OnInfoDBLetterReadAllRegs()
{
    // The failure mark is used up here: this round is dropped and the next KVUpdate starts afresh.
    if (fExceptAnswer) {
        fExceptAnswer = false;
        return;
    }
    const int count = RegInt(dmList, QStringLiteral("Oscil_Count"));
    lblCount->SetCaption(QString::number(count));
    TMBReg* state = dmList->DBLetter->Regs()->GetItemByName(QStringLiteral("Oscil_Indicat"));
    if (!state) throw Exception(QStringLiteral("Reg Oscil_Indicat not in DB"));
    const TBytes bytes = state->DataAr();
    // A first state byte of 0xFF stops the list read with the "not available" message; the count
    // is already on the label by then.
    if (!bytes.isEmpty() && quint8(bytes[0]) == 0xFF) {
        MessageBox(Text(KV610LNbOscPage::cNotAvailable), Text(KV610LNbOscPage::cCaption), MB_OK | MB_ICONWARNING);
        return;
    }
    if (OscilRead->StructureInfoAr.isEmpty()) return;
    // More than a byte's worth of records: the first 255 are read rather than none.
    OscilRead->GetInfo(std::uint8_t(std::clamp(count, 0, 255)));
}

// Only prepares the save: checks, file name, folder, then the register read. The work goes on in
// OnDataDBLetterReadAllRegs when the registers have come, and the button stays disabled from here
// until the read-out ends or fails.
void TfrmKV610LNb_OscilRead::btnSaveClick()
{
    using namespace KV610LNbOscPage;
    if (fModel.Osc.Generator) return SaveClickGenerator();
    TMBReg* count = dmList->DBLetter->Regs()->GetItemByName(QStringLiteral("Oscil_Count"));
    if (!count || count->DataToValue().Int <= 0) {
        MessageBox(Text(cNoOscil), Text(cCaption), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // A read-out already runs: its files come first.
    if (fReadingData) return;
    // W4 and W5 keep a failure: this save's register read is then ignored, the next one reads again.
    if (!fModel.Osc.W4Rules) fExceptAnswer = false;
    // The grid counts its fixed rows too, so with one of them grid row 3 is record 2 of fInfos.
    const int row = grd->Row() - grd->FixedRows();
    if (row < 0 || row >= int(fInfos.size())) {
        MessageBox(Text(cNoneSelected), Text(cCaption), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (fDevInfo) dlgSave->SetInitialDir(fDevInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\InitialDir")));
    if (!dlgSave->Execute()) return;
    fFileName = dlgSave->FileName();
    // The folder is stored only after the dialog was confirmed, so a cancelled save leaves the
    // remembered one alone.
    if (fDevInfo && fDevInfo->KV610_ModBusMap())
        fDevInfo->KV610_ModBusMap()->SetStorageStrValue(QStringLiteral("frmGetOscil\\InitialDir"),
                                                        QFileInfo(fFileName).absolutePath());
    fList.clear();
    btnSave->SetEnabled(false);
    dmSave->DBLetter->ReadAllRegs();
}

// Second step of a save: the registers are in, now the samples are requested. A failed read and a
// simulated run leave before anything of the device's file is touched.
void TfrmKV610LNb_OscilRead::OnDataDBLetterReadAllRegs()
{
    if (fExceptAnswer) {
        fExceptAnswer = false;
        fSimulating = false;
        btnSave->SetEnabled(true);
        return;
    }
    if (fSimulating) return OnSimDataRegs();
    const int row = grd->Row() - grd->FixedRows();
    // KVUpdate can clear the list while the registers are being read, so the selection is checked
    // against fInfos once more.
    if (row < 0 || row >= int(fInfos.size())) {
        btnSave->SetEnabled(true);
        return;
    }
    const TBytes info = fInfos[row];
    fDT = KV610LNbOscPage::StartOf(info, InfoOffset("StartTime", 4));
    fNeedRecords = RecordsToRead(InfoWord(info, "Lenght", 12));
    // Kept to compare with the index each sample carries; that is how OnData notices an
    // oscillogram that was recorded over.
    fOscilID = InfoWord(info, "Index", 2);
    // Done before fReadingData is raised, so a missing register or factor throws while no sample
    // request is out yet.
    if (fModel.Osc.ZeroSeq.On) LoadZeroSeqScales();
    fReadingData = true;
    fReadyPoints = 0;
    // The generator's bar goes on by a record, the others' by a sample.
    pbWait->setRange(0, std::max(1, fModel.Osc.Generator ? fNeedRecords : fNeedRecords * PointsPerCycle()));
    ProgBarStart();
    OscilRead->GetData(std::uint16_t(InfoWord(info, "Number", 0)), std::uint16_t(fNeedRecords));
    // File records go over a serial line only.
    if (!OscilRead->Client() || !OscilRead->Client()->Connection() || OscilRead->Client()->Connection()->IsEmul()) {
        fReadingData = false;
        ProgBarReset();
        btnSave->SetEnabled(true);
    }
}

void TfrmKV610LNb_OscilRead::OnData(std::uint16_t OscilIndex, const TBytes& Data, bool LastItem)
{
    // Samples that still come in after the read-out was ended are dropped.
    if (!fReadingData) return;
    if (OscilIndex != fOscilID) {
        // The relay recorded over this oscillogram meanwhile: nothing of it is kept.
        fReadingData = false;
        // The remaining requests are taken from the client's queue, as their answers would belong
        // to an oscillogram no longer wanted.
        OscilRead->Client()->ClearWaitQueueAllLetters();
        ProgBarReset();
        btnSave->SetEnabled(true);
        const int again = fModel.Osc.ReplacedTextId > 0 ? fModel.Osc.ReplacedTextId
                          : fModel.Osc.W4Rules        ? KV610LNbOscPage::cReplaced2W4
                                                      : KV610LNbOscPage::cReplaced2;
        MessageBox(Text(KV610LNbOscPage::cReplaced) + QStringLiteral("\r\n") + Text(again),
                   Text(KV610LNbOscPage::cCaption), MB_OK | MB_ICONWARNING);
        return;
    }
    // There are four ways to a line: the generator writes every item, a channel table leaves out
    // the dropped ones, W4 and W5 use the prepared fSampleItems, and the remaining models take the
    // plain SampleLine in the last branch.
    if (fModel.Osc.W4Rules || fModel.Osc.Generator) {
        QString line;
        const int sizeText = fModel.Osc.SampleSizeTextId > 0 ? fModel.Osc.SampleSizeTextId : KV610LNbOscPage::cSampleSizeW4;
        try {
            if (fModel.Osc.Generator)
                line = KV610LNbComtrade::ItemSampleLine(
                    KV610LNbComtrade::SampleItems(OscilRead->StructureDataAr, Data, Text(sizeText)), {});
            else if (ByTable()) {
                QStringList texts = KV610LNbComtrade::SampleItems(OscilRead->StructureDataAr, Data, Text(sizeText),
                                                                  fModel.Osc.BitsHiFirst, fModel.Osc.BitsApart);
                // A copy for this sample, because the zero-sequence choice below may add an item
                // to drop; the model's own list must stay as it is.
                QList<int> dropped = fModel.Osc.Dropped;
                if (fModel.Osc.ZeroSeq.On)
                    dropped << KV610LNbComtrade::ApplyZeroSeqSource(OscilRead->StructureDataAr, Data, texts,
                                                                    fModel.Osc.ZeroSeq, fZeroSeq,
                                                                    [] { QApplication::beep(); });
                line = KV610LNbComtrade::ItemSampleLine(texts, dropped, fModel.Osc.DroppedFromEnd);
            } else
                line = KV610LNbComtrade::SampleLine(Data, fSampleItems, true, Text(KV610LNbOscPage::cSampleSizeW4));
        } catch (const Exception&) {
            // The samples cannot be written: the read-out ends here.
            fReadingData = false;
            OscilRead->Client()->ClearWaitQueueAllLetters();
            ProgBarReset();
            btnSave->SetEnabled(true);
            fList.clear();
            // The page is already idle again when the exception goes on to the Guarded call around
            // OnData.
            throw;
        }
        fList << line;
    } else
        fList << KV610LNbComtrade::SampleLine(Data);
    if (fModel.Osc.Generator) {
        // A step a record.
        if (++fReadyPoints % std::max(1, PointsPerCycle()) == 0) pbWait->setValue(pbWait->value() + 1);
        if (!LastItem) return;
    } else if (!LastItem) {
        pbWait->setValue(pbWait->value() + 1);
        return;
    }
    // The state is reset before the files are written, so a write that throws leaves the page
    // ready for another save.
    fReadingData = false;
    ProgBarReset();
    btnSave->SetEnabled(true);
    SaveConfigAndData();
}

// Works out a slope A and an offset B for the zero-sequence item and for the input it may be taken
// from. With factor 10000, K 0.5 and zero 32757, A is 10000 * 0.5 / 10000 = 0.5 and B is 0.5 *
// (32767 - 32757) * 10000 / 10000 = 5. The registers come from dmSave, so its read has to be
// complete.
void TfrmKV610LNb_OscilRead::LoadZeroSeqScales()
{
    const TKV610ZeroSeqSource& z = fModel.Osc.ZeroSeq;
    TFDConnection* db = fDevInfo ? fDevInfo->GetDevDBCon() : nullptr;
    const auto multiplier = [db](const char* Name) {
        const QVariant v = db ? db->ExecSQLScalar(QStringLiteral("SELECT Multiplier FROM TypeNumber WHERE NumName = ?"),
                                                  {QString::fromLatin1(Name)})
                              : QVariant();
        if (!v.isValid() || v.isNull()) throw Exception(QString::fromLatin1(Name) + QStringLiteral("not in DB"));
        return v.toDouble();
    };
    const auto reg = [this](const QString& Name) {
        TMBReg* r = dmSave->DBLetter->Regs()->GetItemByName(Name);
        if (!r) throw Exception(QStringLiteral("Reg %1 not in DB").arg(Name));
        return r->DataToValue().Int;
    };
    const auto scale = [&](int Pair, double K, double& A, double& B) {
        const int factor = reg(QStringLiteral("CalibFactor_%1").arg(Pair));
        const int zero = reg(QStringLiteral("CalibZiro_%1").arg(Pair));
        // K is a double, so the product and the division by 10000 keep their fraction although the
        // register values are integers.
        A = factor * K / 10000;
        B = K * (32767 - zero) * factor / 10000;
    };
    scale(z.ItemPair, multiplier(z.ItemKType), fZeroSeq.AItem, fZeroSeq.BItem);
    scale(z.InputPair, multiplier(z.InputKType), fZeroSeq.AInput, fZeroSeq.BInput);
    if (fZeroSeq.AInput == 0) throw Exception(QStringLiteral("CalibFactor_%1 is 0").arg(z.InputPair));
}

void TfrmKV610LNb_OscilRead::OnException()
{
    ProgBarReset();
    btnSave->SetEnabled(true);
    // Several requests can fail one after another; only the first failure goes on from here, so
    // the files aren't written twice.
    if (fExceptAnswer) return;
    fExceptAnswer = true;
    // W4, W5 and the generator's models: nothing of a failed read-out is written.
    if (fModel.Osc.W4Rules || fModel.Osc.Generator) {
        fReadingData = false;
        fList.clear();
        return;
    }
    // What came is kept: the pair counts the samples received.
    if (fReadingData) {
        fReadingData = false;
        SaveConfigAndData();
    }
}

// Last step of a save, reached from the last sample or, for some models, from a failure. Generator
// and table models branch off; below, the configuration is put together from the ratio and
// calibration registers. Whatever is missing throws before the first file is opened.
void TfrmKV610LNb_OscilRead::SaveConfigAndData()
{
    using namespace KV610LNbComtrade;
    if (!fDevInfo) return;
    if (fModel.Osc.Generator) return FinishGenerator();
    if (ByTable()) return WriteFiles(ConfigOfTable());
    TConfigInput in;
    const bool w4 = fModel.Osc.W4Rules;
    QString key = QStringLiteral("ComTradeConfigFile_") + ProgLanguage.Ident;
    // "ComTradeConfigFile_" has 19 characters, so the cut at 22 leaves the first three of the
    // language's ident.
    if (w4) key.truncate(22);
    const QVariant stored = fDevInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\") + key);
    in.Template = stored.toString();
    // W4 and W5 read an absent template as an empty one.
    if (in.Template.isNull() && !w4) throw Exception(Text(KV610LNbOscPage::cNoTemplate));
    SetDeviceTexts(in);
    TFDConnection* db = fDevInfo->GetDevDBCon();
    // The database holds the scale of each factor type. One that is missing stops the save, since
    // the channels couldn't be scaled without it.
    auto multiplier = [db](const QString& Name) {
        const QVariant v = db ? db->ExecSQLScalar(QStringLiteral("SELECT Multiplier FROM TypeNumber WHERE NumName = ?"), {Name})
                              : QVariant();
        if (!v.isValid() || v.isNull()) throw Exception(Name + QStringLiteral("not in DB"));
        return v.toDouble();
    };
    if (w4) {
        // W4 and W5 have two current and two voltage scales; the other models have one of each and
        // a separate one for 3I0.
        in.SecondK = true;
        in.K_I = multiplier(QStringLiteral("tnOscil_K_I_1"));
        in.K_I2 = multiplier(QStringLiteral("tnOscil_K_I_2"));
        in.K_U = multiplier(QStringLiteral("tnOscil_K_U_1"));
        in.K_U2 = multiplier(QStringLiteral("tnOscil_K_U_2"));
    } else {
        in.K_I = multiplier(QStringLiteral("tnOscil_K_I"));
        in.K_3I0 = multiplier(QStringLiteral("tnOscil_K_3I0"));
        in.K_U = multiplier(QStringLiteral("tnOscil_K_U"));
    }
    in.KTT = RegInt(dmSave, QStringLiteral("UST_ToAI_KT_KTT"));
    in.KTT0 = RegInt(dmSave, QStringLiteral("UST_ToAI_KT_KTT0"));
    in.KTN = RegInt(dmSave, QStringLiteral("UST_ToAI_KT_KTN"));
    in.KTN0 = RegInt(dmSave, QStringLiteral("UST_ToAI_KT_KTN0"));
    TMBRegs* regs = dmSave->DBLetter->Regs();
    for (int i = 0; i < regs->Count(); ++i)
        if (TMBReg* reg = regs->GetItem(i); reg && reg->Name().startsWith(QLatin1String("UseNameAlg_")))
            in.UserNames.push_back({reg->Name(), reg->DataToStr().trimmed()});
    // The register number is the channel's position counted from 1, so reordering the names would
    // attach the wrong calibration to a channel.
    const QStringList names = Channels();
    for (int n = 1; n <= names.size(); ++n)
        in.Channels.push_back({names[n - 1], RegInt(dmSave, QStringLiteral("CalibFactor_%1").arg(n)),
                               RegInt(dmSave, QStringLiteral("CalibZiro_%1").arg(n))});
    // W4 and W5 count the samples asked for (the read-out wrote all of them or nothing).
    in.EndSamp = w4 ? fNeedRecords * OscilRead->PointsPerCycle : int(fList.size());
    in.Start = fDT;
    const QStringList cfg = ConfigLines(in, Text(KV610LNbOscPage::cEmptyTemplate));
    const QString base = FileBase();
    WriteLines(base + QStringLiteral(".cfg"), cfg);
    WriteLines(base + QStringLiteral(".dat"), fList);
    // Set after both writes, so it names a pair only once both files are in place.
    SavedConfig = base + QStringLiteral(".cfg");
    fList.clear();
}

void TfrmKV610LNb_OscilRead::SetDeviceTexts(KV610LNbComtrade::TConfigInput& In) const
{
    In.Station = fDevInfo->SubStation();
    In.Feeder = fDevInfo->Fider();
    In.DeviceName = fDevInfo->DeviceName();
    In.Serial = fDevInfo->Serial();
}

QString TfrmKV610LNb_OscilRead::FileBase() const
{
    const QFileInfo chosen(fFileName);
    // completeBaseName cuts off just the last suffix: "line.1.cfg" gives "line.1", to which .cfg
    // and .dat are added.
    return chosen.absolutePath() + QLatin1Char('/') + chosen.completeBaseName();
}

void TfrmKV610LNb_OscilRead::WriteLines(const QString& Path, const QStringList& Lines)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an existing file of that name as it was.
    QSaveFile file(Path);
    const QByteArray bytes = KV610LNbComtrade::FileBytes(Lines);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(Path, file.errorString()));
}

std::vector<std::pair<QString, QString>> TfrmKV610LNb_OscilRead::UserNames() const
{
    std::vector<std::pair<QString, QString>> names;
    TMBRegs* regs = dmSave->DBLetter->Regs();
    for (int i = 0; i < regs->Count(); ++i)
        if (TMBReg* reg = regs->GetItem(i); reg && reg->Name().startsWith(QLatin1String("UseNameAlg_")))
            names.push_back({reg->Name(), reg->DataToStr().trimmed()});
    return names;
}

// The result has three meanings for WriteFiles: lines are the configuration, an empty list is
// written as an empty .cfg, and nullopt writes the data alone. An exception stops the save before
// anything is written. ReportsConfigErrors decides whether most problems end in a message box and
// nullopt or in an exception.
std::optional<QStringList> TfrmKV610LNb_OscilRead::ConfigOfTable()
{
    using namespace KV610LNbComtrade;
    using namespace KV610LNbOscPage;
    const bool reports = fModel.Osc.ReportsConfigErrors;
    TConfigInput in;
    const QString key = fModel.Osc.TemplateKey.isEmpty()
                            ? (QStringLiteral("ComTradeConfigFile_") + ProgLanguage.Ident).left(22)
                            : fModel.Osc.TemplateKey;
    in.Template = fDevInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\") + key);
    // A template that is missing or empty gives no configuration: with the model's error nothing is written.
    if (in.Template.trimmed().isEmpty() && !fModel.Osc.NoTemplateError.isEmpty())
        throw Exception(fModel.Osc.NoTemplateError);
    SetDeviceTexts(in);
    TFDConnection* db = fDevInfo->GetDevDBCon();
    // Unlike the one in SaveConfigAndData, this returns nullopt for a missing type, so the caller
    // can choose between failing and leaving the configuration out.
    const auto multiplier = [db](const QString& Name) -> std::optional<double> {
        const QVariant v =
            db ? db->ExecSQLScalar(QStringLiteral("SELECT Multiplier FROM TypeNumber WHERE NumName = ?"), {Name})
               : QVariant();
        if (!v.isValid() || v.isNull()) return std::nullopt;
        return v.toDouble();
    };
    // Gives nullopt for a missing register, so that with reporting on it can be named in the
    // message instead of ending the save.
    const auto reg = [this](const QString& Name) -> std::optional<int> {
        TMBReg* r = dmSave->DBLetter->Regs()->GetItemByName(Name);
        if (!r) return std::nullopt;
        return r->DataToValue().Int;
    };
    // The factor types by the type code: "#" its character at SpecCharAt. A plain type the
    // database lacks fails the save; a coded one that cannot be had leaves the configuration out.
    std::vector<QByteArray> types;
    types.reserve(fModel.Osc.Table.size());
    const QString spec = fModel.Osc.SpecCharAt > 0 ? fDevInfo->Spec() : QString();
    const int at = fModel.Osc.SpecCharAt;
    std::optional<QString> failure;
    for (const TKV610OscChannel& c : fModel.Osc.Table) {
        const QString plain = QString::fromLatin1(c.KType);
        const QString type = CodedType(plain, spec, at);
        // A changed name means the type depended on the device's code. Only the first such failure
        // is kept, and its text shows the code's character: position 3 of "ABCD" gives "C". A
        // position outside the code adds nothing.
        if (type != plain) {
            if ((type.isEmpty() || !multiplier(type)) && !failure)
                failure = Text(cNoNeutralType) + (at >= 1 && at <= spec.size() ? spec.mid(at - 1, 1) : QString())
                          + Text(cNoNeutralTypeEnd);
        } else if (!multiplier(type))
            throw Exception(type + QStringLiteral("not in DB"));
        types.push_back(type.toLatin1());
    }
    // Reported, a missing ratio or calibration register is named.
    if (reports && !failure) {
        QStringList needed;
        for (std::size_t i = 0; i < fModel.Osc.Table.size(); ++i) {
            const TKV610OscChannel& c = fModel.Osc.Table[i];
            // The ratio register is needed only where the table gives no fixed ratio, that is,
            // where KTFixed is negative.
            if (c.KTReg && c.KTFixed < 0) needed << QString::fromLatin1(c.KTReg);
            // A row without its own calibration number uses its position: the third row reads
            // CalibFactor_3 and CalibZiro_3.
            const int pair = c.Calib > 0 ? c.Calib : int(i + 1);
            needed << QStringLiteral("CalibFactor_%1").arg(pair) << QStringLiteral("CalibZiro_%1").arg(pair);
        }
        for (const QString& name : needed)
            if (!failure && !reg(name)) failure = QStringLiteral("Reg %1 not in DB").arg(name);
    }
    if (!failure) {
        std::vector<TKV610OscChannel> table;
        // The rows are copied with the resolved type in place of the coded one. They hold bare
        // pointers into types, so that vector must live, unchanged, until TableChannels has
        // returned.
        for (std::size_t i = 0; i < fModel.Osc.Table.size(); ++i)
            table.push_back({fModel.Osc.Table[i].Name, types[i].constData(), fModel.Osc.Table[i].KTReg,
                             fModel.Osc.Table[i].Calib, fModel.Osc.Table[i].KTFixed});
        try {
            in.Channels = TableChannels(table, multiplier, reg);
        } catch (const Exception& e) {
            // Without reporting the exception goes on as it is; with it, the message joins the
            // failures shown in the box below.
            if (!reports) throw;
            failure = e.Message();
        }
    }
    if (failure) {
        if (!reports) throw Exception(*failure);
        MessageBox(*failure, Text(cConfigCaption), MB_OK | MB_ICONERROR);
        return std::nullopt;
    }
    in.UserNames = UserNames();
    // The samples asked for are counted, not the lines that came.
    in.EndSamp = fNeedRecords * PointsPerCycle();
    in.Start = fDT;
    if (in.Template.trimmed().isEmpty()) {
        if (!reports) return QStringList(); // the configuration is written empty beside the data
        MessageBox(Text(cNoTemplate), Text(cCaption), MB_OK | MB_ICONERROR);
        return std::nullopt;
    }
    return ConfigLines(in, QString());
}

void TfrmKV610LNb_OscilRead::WriteFiles(const std::optional<QStringList>& Config)
{
    const QString base = FileBase();
    // Without its configuration the data is written alone.
    if (Config) WriteLines(base + QStringLiteral(".cfg"), *Config);
    WriteLines(base + QStringLiteral(".dat"), fList);
    // Emptied when no configuration was written, so that it doesn't go on naming the pair of an
    // earlier save.
    SavedConfig = Config ? base + QStringLiteral(".cfg") : QString();
    fList.clear();
}

int TfrmKV610LNb_OscilRead::RecordsToRead(int Lenght) const
{
    // A test device's length is already the number of records; otherwise NeedRecords converts it
    // from the time units.
    if (fModel.Osc.Generator && fIsTestDev) return std::max(0, Lenght);
    return KV610LNbComtrade::NeedRecords(Lenght, PointsPerCycle(), fModel.Osc.RecordsFactor);
}

// The source of register values for the derived channels. A register that isn't there gives -1
// instead of an exception. "UST_ToAI_Ncx" is stored as a choice counted from 0, so a first byte of
// 2 gives 3, and no data gives 1.
double TfrmKV610LNb_OscilRead::GetOscilParamValue(const QString& Name) const
{
    TMBReg* reg = dmSave->DBLetter->Regs()->GetItemByName(Name);
    if (!reg) return -1;
    if (Name == QLatin1String("UST_ToAI_Ncx")) {
        const TBytes bytes = reg->DataAr();
        return bytes.isEmpty() ? 1 : quint8(bytes[0]) + 1;
    }
    return reg->DataToValue().R;
}

// The generator models' save. With a loaded pair no oscillogram has to be selected and the file
// name ends in "_0"; otherwise it ends in the grid's row number, "_3" for row 3.
void TfrmKV610LNb_OscilRead::SaveClickGenerator()
{
    using namespace KV610LNbOscPage;
    if (fReadingData || fSimulating || !fDevInfo) return;
    fExceptAnswer = false;
    QString suffix = QStringLiteral("0");
    if (!fFilesAreLoaded) {
        TMBReg* count = dmList->DBLetter->Regs()->GetItemByName(QStringLiteral("Oscil_Count"));
        if (!count || count->DataToValue().Int <= 0) {
            MessageBox(Text(cNoOscil), Text(cCaption), MB_OK | MB_ICONINFORMATION);
            return;
        }
        const int row = grd->Row() - grd->FixedRows();
        if (row < 0 || row >= int(fInfos.size())) {
            MessageBox(Text(cNoneSelected), Text(cCaption), MB_OK | MB_ICONINFORMATION);
            return;
        }
        suffix = QString::number(grd->Row());
    }
    const QString folderKey = QStringLiteral("frmGetOscil\\InitialDir");
    dlgSave->SetInitialDir(fDevInfo->GetMapStorageStrValue(folderKey));
    // The choice is taken now and used in FinishGenerator, so changing the box while the samples
    // are coming doesn't affect this save.
    fAddMoreChannels = chkAddMoreChannels->Checked();
    dlgSave->SetFileName(fDevInfo->DeviceName() + QLatin1Char('_') + suffix);
    if (!dlgSave->Execute()) return;
    fFileName = dlgSave->FileName();
    // A loaded pair needs no samples from the device, so only the transformation runs, and the
    // remembered folder stays as it was.
    if (fFilesAreLoaded) return SimulateDataTransform();
    if (fDevInfo->KV610_ModBusMap())
        fDevInfo->KV610_ModBusMap()->SetStorageStrValue(folderKey, QFileInfo(fFileName).absolutePath());
    fList.clear();
    btnSave->SetEnabled(false);
    dmSave->DBLetter->ReadAllRegs();
}

// Returns nullopt after having shown a box, so the caller can simply leave; a missing factor type
// throws instead.
std::optional<QStringList> TfrmKV610LNb_OscilRead::TemplateConfig()
{
    using namespace KV610LNbOscPage;
    const QString key = (QStringLiteral("ComTradeConfigFile_") + ProgLanguage.Ident).left(22);
    const QString stored = fDevInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\") + key);
    TFDConnection* db = fDevInfo->GetDevDBCon();
    // Both files are made from the template: without one nothing is written, and the box tells a missing
    // template from an empty one.
    if (stored.trimmed().isEmpty()) {
        const bool present =
            db && db->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM Storage WHERE Section = 'frmGetOscil' "
                                                   "AND \"Key\" = ? AND Value IS NOT NULL"),
                                    {key})
                          .toInt() > 0;
        MessageBox(Text(present ? cEmptyTemplate : cNoTemplate), Text(cCaption), MB_OK | MB_ICONERROR);
        return std::nullopt;
    }
    // Only the presence of the two types is checked here; their values don't enter the
    // configuration below.
    for (const char* type : {"tnOscil_K_I", "tnOscil_K_U"}) {
        const QVariant v =
            db ? db->ExecSQLScalar(QStringLiteral("SELECT Multiplier FROM TypeNumber WHERE NumName = ?"),
                                   {QString::fromLatin1(type)})
               : QVariant();
        if (!v.isValid() || v.isNull()) throw Exception(QString::fromLatin1(type) + QStringLiteral(" not in DB"));
    }
    KV610LNbComtrade::TConfigInput in;
    in.Template = stored;
    SetDeviceTexts(in);
    in.UserNames = UserNames();
    in.EndSamp = fNeedRecords * PointsPerCycle();
    in.Start = fDT;
    return KV610LNbComtrade::ConfigLines(in, Text(cEmptyTemplate));
}

// Writes the generator models' files. Without extra channels the template's configuration goes
// beside the lines as they are; with them, Compile takes the rules, Build works on lines and
// configuration, and both files come from its result.
void TfrmKV610LNb_OscilRead::FinishGenerator()
{
    const QString base = FileBase();
    if (!fAddMoreChannels) {
        const std::optional<QStringList> config = TemplateConfig();
        if (!config) return;
        WriteLines(base + QStringLiteral(".cfg"), *config);
        WriteLines(base + QStringLiteral(".dat"), fList);
        SavedConfig = base + QStringLiteral(".cfg");
        fList.clear();
        return;
    }
    // A loaded pair keeps its own configuration.
    const std::optional<QStringList> config = fFilesAreLoaded ? std::optional(fLoadedConfig) : TemplateConfig();
    if (!config) return;
    // Rules the generator refuses leave the lines for another try.
    if (!fDerived || !fDerived->Compile(fDevInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\ExtraChannels"))))
        return;
    // Only after a successful Compile, and before Config and Data are asked for, since those
    // return what Build has made.
    fDerived->Build(fList, *config);
    WriteLines(base + QStringLiteral(".cfg"), fDerived->Config());
    WriteLines(base + QStringLiteral(".dat"), fDerived->Data());
    SavedConfig = base + QStringLiteral(".cfg");
    fList.clear();
}

void TfrmKV610LNb_OscilRead::btnLoadClick()
{
    if (!fDevInfo || fReadingData || fSimulating) return;
    dlgOpen->SetInitialDir(fDevInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\InitialDir")));
    if (!dlgOpen->Execute()) return;
    const QFileInfo chosen(dlgOpen->FileName());
    const QString base = chosen.absolutePath() + QLatin1Char('/') + chosen.completeBaseName();
    const auto read = [](const QString& Path) {
        QFile file(Path);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(Path, file.errorString()));
        TStringList lines;
        // Both files are decoded as code page 866.
        lines.SetText(TEncoding::OEM866()->GetString(file.readAll()));
        return lines.ToStringList();
    };
    // Both files are read before fList and the flag change, so a .cfg or .dat that can't be opened
    // leaves the page as it was.
    QStringList data = read(base + QStringLiteral(".dat"));
    fLoadedConfig = read(base + QStringLiteral(".cfg"));
    fList = std::move(data);
    fFilesAreLoaded = true;
    chkAddMoreChannels->SetChecked(true);
    btnLoad->SetCaption(QString::number(fList.size()) + QStringLiteral(" Lines ..."));
}

// Clearing the box gives up the loaded pair, and the next save reads from the device again.
// Ticking it needs no action.
void TfrmKV610LNb_OscilRead::chkAddMoreChannelsClick()
{
    if (chkAddMoreChannels->Checked()) return;
    fFilesAreLoaded = false;
    btnLoad->SetCaption(QStringLiteral("Load files ..."));
}

void TfrmKV610LNb_OscilRead::SimulateDataTransform()
{
    // Only the generator's quantities: the lines and their configuration are the loaded ones.
    fSimulating = true;
    btnSave->SetEnabled(false);
    dmSave->DBLetter->ReadRegsByName(fModel.Osc.GeneratorRegs);
}

void TfrmKV610LNb_OscilRead::OnSimDataRegs()
{
    fReadyPoints = 0;
    pbWait->setRange(0, std::max<int>(1, int(fList.size())));
    // An empty list shows no bar; SimulateLines(0) then goes straight to the end.
    if (!fList.isEmpty()) ProgBarStart();
    SimulateLines(0);
}

// Moves the bar over the loaded lines in portions so the window stays responsive: 450 lines take
// three passes, 0–199, 200–399 and 400–449. The lines themselves aren't changed here; the derived
// channels are built in FinishGenerator after the last pass.
void TfrmKV610LNb_OscilRead::SimulateLines(int From)
{
    const int to = std::min<int>(int(fList.size()), From + KV610LNbOscPage::cSimulatedLinesAtOnce);
    for (int n = From; n < to; ++n) {
        ++fReadyPoints;
        pbWait->setValue(pbWait->value() + 1);
    }
    if (to < fList.size()) {
        // The rest after the pending events; the timer goes with the page.
        QTimer::singleShot(0, this, [this, to] { Guarded([this, to] { SimulateLines(to); }); });
        return;
    }
    // Cleared before FinishGenerator, so an exception there doesn't leave the page blocked for the
    // next save or load.
    fSimulating = false;
    ProgBarReset();
    btnSave->SetEnabled(true);
    FinishGenerator();
}
