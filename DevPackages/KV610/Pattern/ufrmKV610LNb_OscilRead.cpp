#include "ufrmKV610LNb_OscilRead.h"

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
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Comtrade.h"
#include "uKV610Pattern_Model.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "uMBLetters.h"
#include "uProgSettings.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QSaveFile>
#include <QTableWidget>
#include <cmath>
#include <optional>

namespace KV610LNbOscPage {

constexpr int cInfoFile = 512;
constexpr int cCaption = 149;
constexpr int cNotAvailable = 148;
constexpr int cNoOscil = 150;
constexpr int cNoneSelected = 151;
constexpr int cReplaced = 152;
constexpr int cReplaced2 = 1292;
constexpr int cNoTemplate = 155;
constexpr int cEmptyTemplate = 156;
// The information record: file number, index, start (8 bytes), length in 5 ms units.
constexpr int cInfoSize = 14;

int Word(const TBytes& B, int At)
{
    return B.size() >= At + 2 ? (quint8(B[At]) << 8) | quint8(B[At + 1]) : 0;
}

QDateTime StartOf(const TBytes& Info)
{
    if (Info.size() < cInfoSize) return {};
    auto b = [&](int i) { return int(quint8(Info[4 + i])); };
    const QDate date(2000 + b(0), b(1), b(2));
    const QTime time(b(3), b(4), b(5), Word(Info, 10) % 1000);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

} // namespace KV610LNbOscPage

TfrmKV610LNb_OscilRead::TfrmKV610LNb_OscilRead(QObject* AOwner, const TKV610PatternModel* Model)
    : TfrmKV610_OscilRead(AOwner), dlgSave(new TSaveDialog(this)), dmList(new Tdm(this)), dmSave(new Tdm(this)),
      fModel(Model)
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
}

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

bool TfrmKV610LNb_OscilRead::ByTable() const
{
    return fModel && !fModel->Osc.Channels.empty();
}

QStringList TfrmKV610LNb_OscilRead::SaveRegNames() const
{
    QStringList names;
    if (ByTable()) {
        names = fModel->KTRegNames;
        for (const char* prefix : {"CalibFactor_%1", "CalibZiro_%1"})
            for (int n = 1; n <= fModel->Osc.Calibrations; ++n)
                names << QString::fromLatin1(prefix).arg(n);
    } else {
        names = AditionRegName();
    }
    names << (fModel && !fModel->UserNameMasks.isEmpty() ? fModel->UserNameMasks
                                                          : KV610Pattern::TfrmCustomNameLst::RegNames());
    return names;
}

int TfrmKV610LNb_OscilRead::InfoWord(const TBytes& Info, const char* Name, int Fallback) const
{
    int at = Fallback;
    if (OscilRead)
        for (const TMBRegTypeStructure* item : OscilRead->StructureInfoAr)
            if (item && item->Name() == QLatin1String(Name)) at = item->Offset;
    return at < 0 ? 0 : KV610LNbOscPage::Word(Info, at);
}

QString TfrmKV610LNb_OscilRead::Text(int Id) const
{
    return DB_KV610_Connected() ? DB_KV610Forms->getLangValue(Id) : QString::number(Id);
}

void TfrmKV610LNb_OscilRead::Init(TKV610_RootInfo* Info)
{
    TfrmKV610_OscilRead::Init(Info);
    if (!Info) return;
    fOscilID = -1;
    fExceptAnswer = false;
    for (Tdm* dm : {dmList, dmSave})
        dm->Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
    dmList->DBAutoFill->RegNameList()->Add(QStringLiteral("Oscil_Count"));
    dmList->DBAutoFill->RegNameList()->Add(QStringLiteral("Oscil_Indicat"));
    dmList->DBAutoFill->FillRegs();
    dmList->DBLetter->OnReadAllRegs = [this](TMBLetter*) { Guarded([this] { OnInfoDBLetterReadAllRegs(); }); };
    // The user-defined names go into the configuration's tokens.
    for (const QString& name : SaveRegNames())
        dmSave->DBAutoFill->RegNameList()->Add(name);
    dmSave->DBAutoFill->FillRegs();
    dmSave->DBLetter->OnReadAllRegs = [this](TMBLetter*) { Guarded([this] { OnDataDBLetterReadAllRegs(); }); };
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
        fInfos << Data;
        grd->AddData(Data);
        if (LastItem) grd->ClearEmptyRows();
    };
    OscilRead->OnData = [this](TOscilRead*, const TMBRegTypeStructureArray&, std::uint16_t, std::uint16_t Index,
                               const TBytes& Data, bool LastItem) {
        Guarded([&] {
            try {
                OnData(Index, Data, LastItem);
            } catch (...) {
                // A sample that cannot be decoded ends the read-out; nothing of it is written.
                if (fReadingData && ByTable()) {
                    fReadingData = false;
                    OscilRead->Client()->ClearWaitQueueAllLetters();
                    ProgBarReset();
                    btnSave->SetEnabled(true);
                }
                throw;
            }
        });
    };
    OscilRead->OnExcept = [this](TOscilRead*, TServerReply) { Guarded([this] { OnException(); }); };
    grd->OnDataToValue = [](TMBRegTypeStructurs*, TMBRegTypeStructure* Item, const TBytes& Part, const TBytes& Data,
                            bool& Done) {
        TRegValue v;
        if (Item->Name() == QLatin1String("StartTime")) {
            const QDateTime t = KV610LNbOscPage::StartOf(Data);
            v.Srt = t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz")) : QStringLiteral("Error");
            Done = true;
        } else if (Item->Name() == QLatin1String("Lenght") && Part.size() >= 2) {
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
    OscilRead->StructureInfoAr = types->TypeStructurs()->ItemsByStructurName(QStringLiteral("sOscilInfo"));
    OscilRead->StructureDataAr = types->TypeStructurs()->ItemsByStructurName(QStringLiteral("sOscill"));
    // The fixed column numbers the rows; its caption heads it.
    if (grd->FixedColCaptions()->Count() == 0) grd->FixedColCaptions()->Add(QStringLiteral("П.п."));
    OscilInit(types);
    // The file number and index are the page's business, not the engineer's.
    if (grd->ColCount() > 2 && grd->Table()) {
        grd->Table()->setColumnHidden(1, true);
        grd->Table()->setColumnHidden(2, true);
    }
}

void TfrmKV610LNb_OscilRead::KVUpdate()
{
    TfrmKV610_OscilRead::KVUpdate();
    if (fReadingData || !dmList->DBLetter->Client() || dmList->DBLetter->Regs()->Count() == 0) return;
    grd->ClearGridData();
    fInfos.clear();
    dmList->DBLetter->ReadAllRegs();
}

int TfrmKV610LNb_OscilRead::RegInt(Tdm* Dm, const QString& Name) const
{
    TMBReg* reg = Dm->DBLetter->Regs()->GetItemByName(Name);
    if (!reg) throw Exception(QStringLiteral("Reg %1 not in DB").arg(Name));
    return reg->DataToValue().Int;
}

void TfrmKV610LNb_OscilRead::OnInfoDBLetterReadAllRegs()
{
    if (fExceptAnswer) {
        fExceptAnswer = false;
        return;
    }
    const int count = RegInt(dmList, QStringLiteral("Oscil_Count"));
    lblCount->SetCaption(QString::number(count));
    TMBReg* state = dmList->DBLetter->Regs()->GetItemByName(QStringLiteral("Oscil_Indicat"));
    if (!state) throw Exception(QStringLiteral("Reg Oscil_Indicat not in DB"));
    const TBytes bytes = state->DataAr();
    if (!bytes.isEmpty() && quint8(bytes[0]) == 0xFF) {
        MessageBox(Text(KV610LNbOscPage::cNotAvailable), Text(KV610LNbOscPage::cCaption), MB_OK | MB_ICONWARNING);
        return;
    }
    if (OscilRead->StructureInfoAr.isEmpty()) return;
    // More than a byte's worth of records: the first 255 are read rather than none.
    OscilRead->GetInfo(std::uint8_t(std::clamp(count, 0, 255)));
}

void TfrmKV610LNb_OscilRead::btnSaveClick()
{
    using namespace KV610LNbOscPage;
    TMBReg* count = dmList->DBLetter->Regs()->GetItemByName(QStringLiteral("Oscil_Count"));
    if (!count || count->DataToValue().Int <= 0) {
        MessageBox(Text(cNoOscil), Text(cCaption), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // A read-out already runs: its files come first.
    if (fReadingData) return;
    fExceptAnswer = false;
    const int row = grd->Row() - grd->FixedRows();
    if (row < 0 || row >= int(fInfos.size())) {
        MessageBox(Text(cNoneSelected), Text(cCaption), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (fDevInfo) dlgSave->SetInitialDir(fDevInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\InitialDir")));
    if (!dlgSave->Execute()) return;
    fFileName = dlgSave->FileName();
    if (fDevInfo && fDevInfo->KV610_ModBusMap())
        fDevInfo->KV610_ModBusMap()->SetStorageStrValue(QStringLiteral("frmGetOscil\\InitialDir"),
                                                        QFileInfo(fFileName).absolutePath());
    fList.clear();
    btnSave->SetEnabled(false);
    dmSave->DBLetter->ReadAllRegs();
}

void TfrmKV610LNb_OscilRead::OnDataDBLetterReadAllRegs()
{
    if (fExceptAnswer) {
        fExceptAnswer = false;
        btnSave->SetEnabled(true);
        return;
    }
    const int row = grd->Row() - grd->FixedRows();
    if (row < 0 || row >= int(fInfos.size())) {
        btnSave->SetEnabled(true);
        return;
    }
    const TBytes info = fInfos[row];
    fDT = KV610LNbOscPage::StartOf(info);
    fNeedRecords = KV610LNbComtrade::NeedRecords(InfoWord(info, "Lenght", 12), PointsPerCycle());
    fOscilID = InfoWord(info, "Index", 2);
    fReadingData = true;
    pbWait->setRange(0, std::max(1, fNeedRecords * PointsPerCycle()));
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
    if (!fReadingData) return;
    if (OscilIndex != fOscilID) {
        // The relay recorded over this oscillogram meanwhile: nothing of it is kept.
        fReadingData = false;
        OscilRead->Client()->ClearWaitQueueAllLetters();
        ProgBarReset();
        btnSave->SetEnabled(true);
        const int second = ByTable() ? fModel->Osc.ReplacedText2 : KV610LNbOscPage::cReplaced2;
        MessageBox(Text(KV610LNbOscPage::cReplaced) + QStringLiteral("\r\n") + Text(second),
                   Text(KV610LNbOscPage::cCaption), MB_OK | MB_ICONWARNING);
        return;
    }
    if (ByTable())
        fList << KV610LNbComtrade::ItemSampleLine(
            KV610LNbComtrade::SampleItems(OscilRead->StructureDataAr, Data, Text(fModel->Osc.AnalogLengthText)),
            fModel->Osc.Dropped);
    else
        fList << KV610LNbComtrade::SampleLine(Data);
    if (!LastItem) {
        pbWait->setValue(pbWait->value() + 1);
        return;
    }
    fReadingData = false;
    ProgBarReset();
    btnSave->SetEnabled(true);
    SaveConfigAndData();
}

void TfrmKV610LNb_OscilRead::OnException()
{
    ProgBarReset();
    btnSave->SetEnabled(true);
    if (fExceptAnswer) return;
    fExceptAnswer = true;
    // A model's own page ends the read-out without files; LNb keeps what came, the pair counting the
    // samples received.
    if (fReadingData && ByTable()) {
        fReadingData = false;
        return;
    }
    if (fReadingData) {
        fReadingData = false;
        SaveConfigAndData();
    }
}

void TfrmKV610LNb_OscilRead::SaveConfigAndData()
{
    using namespace KV610LNbComtrade;
    if (!fDevInfo) return;
    if (ByTable()) return WriteFiles(ConfigOfTable());
    TConfigInput in;
    const QVariant stored = fDevInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\ComTradeConfigFile_") + ProgLanguage.Ident);
    in.Template = stored.toString();
    if (in.Template.isNull()) throw Exception(Text(KV610LNbOscPage::cNoTemplate));
    in.Station = fDevInfo->SubStation();
    in.Feeder = fDevInfo->Fider();
    in.DeviceName = fDevInfo->DeviceName();
    in.Serial = fDevInfo->Serial();
    TFDConnection* db = fDevInfo->GetDevDBCon();
    auto multiplier = [db](const QString& Name) {
        const QVariant v = db ? db->ExecSQLScalar(QStringLiteral("SELECT Multiplier FROM TypeNumber WHERE NumName = ?"), {Name})
                              : QVariant();
        if (!v.isValid() || v.isNull()) throw Exception(Name + QStringLiteral("not in DB"));
        return v.toDouble();
    };
    in.K_I = multiplier(QStringLiteral("tnOscil_K_I"));
    in.K_3I0 = multiplier(QStringLiteral("tnOscil_K_3I0"));
    in.K_U = multiplier(QStringLiteral("tnOscil_K_U"));
    in.KTT = RegInt(dmSave, QStringLiteral("UST_ToAI_KT_KTT"));
    in.KTT0 = RegInt(dmSave, QStringLiteral("UST_ToAI_KT_KTT0"));
    in.KTN = RegInt(dmSave, QStringLiteral("UST_ToAI_KT_KTN"));
    in.KTN0 = RegInt(dmSave, QStringLiteral("UST_ToAI_KT_KTN0"));
    in.UserNames = UserNames();
    const QStringList names = ChannelNames();
    for (int n = 1; n <= names.size(); ++n)
        in.Channels.push_back({names[n - 1], RegInt(dmSave, QStringLiteral("CalibFactor_%1").arg(n)),
                               RegInt(dmSave, QStringLiteral("CalibZiro_%1").arg(n))});
    in.EndSamp = int(fList.size());
    in.Start = fDT;
    WriteFiles(ConfigLines(in, Text(KV610LNbOscPage::cEmptyTemplate)));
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

QStringList TfrmKV610LNb_OscilRead::ConfigOfTable() const
{
    using namespace KV610LNbComtrade;
    TConfigInput in;
    const QString key = (QStringLiteral("ComTradeConfigFile_") + ProgLanguage.Ident).left(22);
    in.Template = fDevInfo->GetMapStorageStrValue(QStringLiteral("frmGetOscil\\") + key);
    in.Station = fDevInfo->SubStation();
    in.Feeder = fDevInfo->Fider();
    in.DeviceName = fDevInfo->DeviceName();
    in.Serial = fDevInfo->Serial();
    TFDConnection* db = fDevInfo->GetDevDBCon();
    const auto multiplier = [db](const QString& Name) -> std::optional<double> {
        const QVariant v =
            db ? db->ExecSQLScalar(QStringLiteral("SELECT Multiplier FROM TypeNumber WHERE NumName = ?"), {Name})
               : QVariant();
        if (!v.isValid() || v.isNull()) return std::nullopt;
        return v.toDouble();
    };
    const auto reg = [this](const QString& Name) -> std::optional<int> {
        TMBReg* r = dmSave->DBLetter->Regs()->GetItemByName(Name);
        if (!r) return std::nullopt;
        return r->DataToValue().Int;
    };
    in.Channels = TableChannels(fModel->Osc.Channels, multiplier, reg);
    in.UserNames = UserNames();
    in.EndSamp = fNeedRecords * PointsPerCycle();
    in.Start = fDT;
    // Without its template the configuration is written empty beside the data.
    return in.Template.trimmed().isEmpty() ? QStringList() : ConfigLines(in, QString());
}

void TfrmKV610LNb_OscilRead::WriteFiles(const QStringList& Config)
{
    using namespace KV610LNbComtrade;
    const QFileInfo chosen(fFileName);
    const QString base = chosen.absolutePath() + QLatin1Char('/') + chosen.completeBaseName();
    for (const auto& [path, lines] : {std::pair{base + QStringLiteral(".cfg"), Config},
                                     std::pair{base + QStringLiteral(".dat"), fList}}) {
        QSaveFile file(path);
        const QByteArray bytes = FileBytes(lines);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
    }
    SavedConfig = base + QStringLiteral(".cfg");
    fList.clear();
}
