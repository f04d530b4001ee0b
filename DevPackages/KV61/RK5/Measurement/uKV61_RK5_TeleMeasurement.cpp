/*
 * Feeds the telemetry list of a device and adds impedance values that are computed from several
 * registers at once. The base class describes the device to the family window through a set of
 * callbacks, while the derived window contributes the extra registers and computes the values on
 * demand after each reply. The names in fCalcRegs, their register objects and the raw words share
 * one index, and a channel's Id selects the result by that position. A separate data module with
 * its own letter reads the same registers for the raw data dump, so the dump does not disturb the
 * window's own read.
 */
#include "uKV61_RK5_TeleMeasurement.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "ListView.h"
#include "MessageBoxService.h"
#include "Messages.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "uCtrlUtilsRK5.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uProgSettings.h"
#include "uTextViewer.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QtMath>

namespace uKV61_RK5_TeleMeasurement_impl {

const QString cKTN0 = QStringLiteral("CONFIG_KTN0");
const QString cKTN1 = QStringLiteral("CONFIG_KTN1");

// Answers null for a null device, so callers need only one check for both the device and its map.
TKV61RK5_ModBusMap* MapOf(const TKV61RK5_Info* Info)
{
    return Info ? Info->ModBusMap() : nullptr;
}

// Reads a stored multi-line text as a list of names. Trimming also removes a carriage return, and
// blank lines are dropped: "A\r\n\r\n B" gives "A" and "B". A missing map gives an empty list.
QStringList StorageLines(TKV61RK5_Info* Info, const QString& Key)
{
    TKV61RK5_ModBusMap* map = MapOf(Info);
    if (!map) return {};
    QStringList lines;
    for (const QString& line : map->GetStorageStrValue(Key).split(u'\n')) {
        const QString name = line.trimmed();
        if (!name.isEmpty()) lines << name;
    }
    return lines;
}

} // namespace uKV61_RK5_TeleMeasurement_impl

using namespace uKV61_RK5_TeleMeasurement_impl;

// Writes the data set as text in sections: under [Fields] each name with its index, under [Data]
// each row with a running number and its values joined by "|". A row with the values 1 and abc
// becomes "0=1|abc". An empty data set gives only the [Fields] section, and a null one gives an
// empty list.
void SaveDataSetInStringsFast(TDataSet* DataSet, QStringList& Strings)
{
    Strings.clear();
    if (!DataSet) return;
    // The loop below walks through all records, so attached controls are switched off and the
    // current record is remembered. Both are restored on the normal and on the failing path;
    // without that, a failed field read would leave the views disabled.
    DataSet->DisableControls();
    const int recNo = DataSet->RecNo();
    try {
        Strings << QStringLiteral("[Fields]");
        for (int i = 0; i < DataSet->FieldCount(); ++i)
            Strings << DataSet->Fields(i)->FieldName() + u'=' + QString::number(i);
        if (!DataSet->IsEmpty()) {
            Strings << QString() << QStringLiteral("[Data]");
            int n = 0;
            for (DataSet->First(); !DataSet->Eof(); DataSet->Next()) {
                QStringList values;
                for (int i = 0; i < DataSet->FieldCount(); ++i)
                    values << DataSet->Fields(i)->AsString();
                Strings << QString::number(n++) + u'=' + values.join(u'|');
            }
        }
    } catch (...) {
        if (recNo > 0) DataSet->SetRecNo(recNo);
        DataSet->EnableControls();
        throw;
    }
    if (recNo > 0) DataSet->SetRecNo(recNo);
    DataSet->EnableControls();
}

// ---------------------------------------------------------------- base window

TKV61_RK5_TeleMeas_Base::TKV61_RK5_TeleMeas_Base(QObject* AOwner, TStatusQueue* Queue)
    : TKV61_frmTeleMeasurment(AOwner), fQueue(Queue)
{
    // The same prefix is used for the register lists read in LoadCalcRegNames().
    frmStorage.Path = QStringLiteral("frmTeleMeasurment\\");
    LoadLangCaptions(QStringLiteral("KV61_RK5"));
}

void TKV61_RK5_TeleMeas_Base::LoadLangCaptions(const QString& Device)
{
    // The captions come from the package's global map and not from a device, since this runs in
    // the constructor, before Init() supplies one. Without the library or the map the window keeps
    // the captions it has.
    TLang* lang = KV61_LibRK5 && KV61RK5_ModBusMap ? KV61RK5_ModBusMap->Lang : nullptr;
    if (!lang) return;
    // The language section is spelled "frmTeleMesurment" and the storage path "frmTeleMeasurment".
    // Both are lookup keys, so neither can be changed without changing the stored data.
    LoadCaptions(lang, Device, QStringLiteral("frmTeleMesurment"),
                 lang->LangReadStr(Device, QStringLiteral("frmTeleMesurment"), QStringLiteral("lv")));
}

TStatusQueue* TKV61_RK5_TeleMeas_Base::Queue() const
{
    return fQueue ? fQueue.data() : RK5_Queue;
}

// Describes the device to the base window. The callbacks hold a QPointer, so after the device is
// gone they answer null, false or an empty text. The map is looked up on every call, while the
// client is taken once, here.
void TKV61_RK5_TeleMeas_Base::Init(TKV61RK5_Info* Info)
{
    if (!Info) throw Exception(QStringLiteral("Device info not assigned"));
    // Set before InitDevice(), so that overrides which read fInfoRK5 see the new device if they
    // are called from there.
    fInfoRK5 = Info;
    TTeleMeasDevice d;
    QPointer<TKV61RK5_Info> info = Info;
    d.Object = Info;
    d.Client = Info->Client;
    d.DBCon = [info]() -> TFDConnection* {
        TKV61RK5_ModBusMap* map = info ? info->ModBusMap() : nullptr;
        return map ? map->DBCon : nullptr;
    };
    d.IsEmul = [info] { return info && info->Emul(); };
    d.DeviceName = [info] { return info ? info->DeviceName() : QString(); };
    d.Spec = [info] { return info ? info->Spec() : QString(); };
    d.ReadStorage = [info](const QString& Key) {
        TKV61RK5_ModBusMap* map = MapOf(info);
        return map ? map->GetStorageStrValue(Key) : QString();
    };
    d.WriteStorage = [info](const QString& Key, const QString& Value) {
        if (TKV61RK5_ModBusMap* map = MapOf(info)) map->SetStorageStrValue(Key, Value);
    };
    d.BindLetter = [info](TDBMBRegsAutoFill* Fill, TMBLetterAutoFill* Letter) {
        KV61RK5::InitAutoFillObjects_RK5(info.data(), Fill, Letter, std::uint8_t(-1), false);
    };
    InitDevice(d);
    QPointer<TKV61_RK5_TeleMeas_Base> self = this;
    // Emptying the client's queue can drop a read whose reply then never comes; the reset lets the
    // status queue go on to the next window.
    WatchClientQueue([self] {
        if (self && self->Queue()) self->Queue()->ResetInProgress();
    });
}

bool TKV61_RK5_TeleMeas_Base::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* q = Queue();
    return q && q->UpdateStatus(this, Kind);
}

void TKV61_RK5_TeleMeas_Base::PostUpdateStatusMessage()
{
    PostMessage(this, WM_UPDATE_STATUS);
}

QString TKV61_RK5_TeleMeas_Base::RatioRegName(const QString& KTRegName)
{
    // A device that does not need its own CONFIG_KTN0 takes the ratio from CONFIG_KTN1. Without a
    // device the name is passed through unchanged.
    if (KTRegName == cKTN0 && fInfoRK5 && !fInfoRK5->Need_KTN0()) return cKTN1;
    return KTRegName;
}

void TKV61_RK5_TeleMeas_Base::PrepareViewDialog(TfrmTeleMeaseView* Dialog)
{
    TKV61RK5_ModBusMap* map = MapOf(fInfoRK5);
    if (map && map->Lang) Dialog->LoadCaptions(map->Lang);
}

// ---------------------------------------------------------------- dump reader

TKV61_RK5_dmTeleMeasurement::TKV61_RK5_dmTeleMeasurement(QObject* AOwner) : TDataModule(AOwner)
{
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    fdqInfo = new TFDQuery(this);
    fdqInfo->SetName(QStringLiteral("fdqInfo"));
    fdqInfo->SQL().Add(QStringLiteral("SELECT * FROM AnalogChannels ORDER BY Id;"));
}

// The callback set by AssignRegList() points into the window that made this module, so it is
// cleared before the letter itself is destroyed.
TKV61_RK5_dmTeleMeasurement::~TKV61_RK5_dmTeleMeasurement()
{
    DBLetter->OnReadAllRegs = nullptr;
}

void TKV61_RK5_dmTeleMeasurement::Init(TKV61RK5_Info* Info)
{
    KV61RK5::InitAutoFillObjects_RK5(Info, DBAutoFill, DBLetter, std::uint8_t(-1), false);
    TKV61RK5_ModBusMap* map = MapOf(Info);
    // Without a database the query stays without a connection, and SaveRegInfoList() then does not
    // try to open it.
    if (!map || !map->DBCon) return;
    fdqInfo->SetConnection(map->DBCon);
    fdqInfo->Open();
}

// Replaces the whole list of registers and the completion callback. The callback stays in place
// for all later reads.
void TKV61_RK5_dmTeleMeasurement::AssignRegList(const QStringList& RegList,
                                                const std::function<void(TMBLetter*)>& OnReadAllRegs)
{
    DBAutoFill->RegNameList()->Clear();
    for (const QString& name : RegList)
        DBAutoFill->RegNameList()->Add(name);
    DBAutoFill->FillRegs();
    DBLetter->OnReadAllRegs = OnReadAllRegs;
}

void TKV61_RK5_dmTeleMeasurement::ReadAllRegs()
{
    DBLetter->ReadAllRegs();
}

void TKV61_RK5_dmTeleMeasurement::SaveRegInfoList(QStringList& Dest)
{
    // The model database may have been reopened on its data folder copy since.
    if (!fdqInfo->Active() && fdqInfo->Connection()) fdqInfo->Open();
    SaveDataSetInStringsFast(fdqInfo, Dest);
}

// ---------------------------------------------------------------- model window

TKV61_RK5_TeleMeasurement::TKV61_RK5_TeleMeasurement(QObject* AOwner, TStatusQueue* Queue)
    : TKV61_RK5_TeleMeas_Base(AOwner, Queue)
{
    SetClientWidth(417);
    SetClientHeight(380);
    lblFontCaption = new QLabel(QStringLiteral("Шрифт:"), cbbFont->parentWidget());
    lblFontCaption->setObjectName(QStringLiteral("lblFontCaption"));
    if (auto* bar = qobject_cast<QBoxLayout*>(cbbFont->parentWidget()->layout()))
        bar->insertWidget(bar->indexOf(cbbFont), lblFontCaption);
    // The chooser sizes the list's font here, not the framework's value pairs.
    QObject::disconnect(cbbFont, nullptr, this, nullptr);
    cbbFont->show();
    // Selected before the handler is connected, so this choice does not fire it; showEvent()
    // applies the size later. If the list has no "8", the index is -1 and nothing is selected.
    cbbFont->setCurrentIndex(cbbFont->findText(QStringLiteral("8")));
    connect(cbbFont, &QComboBox::currentTextChanged, this, [this] { Guarded([this] { cbbFontChange(); }); });
    const int widths[] = {150, 100, 100};
    for (int i = 0; i < 3 && i < lv->Columns()->Count(); ++i)
        lv->Column(i)->SetWidth(widths[i]);
    // The default viewer, held in a replaceable function so that the dumps can be sent elsewhere.
    OnShowText = [](const QStringList& Lines, const QString& Caption) {
        ViewListAsText(nullptr, Lines.join(u'\n'), Caption);
    };
}

TKV61_RK5_TeleMeasurement::~TKV61_RK5_TeleMeasurement() = default;

void TKV61_RK5_TeleMeasurement::Init(TKV61RK5_Info* Info)
{
    // Cleared before the base Init(), because LoadCalcRegNames() returns at once while the list is
    // filled, and the previous device's names would survive.
    fCalcRegs.clear();
    TKV61_RK5_TeleMeas_Base::Init(Info);
    fRegList.clear();
    LoadCalcRegNames();
    delete dmTeleMeasurement;
    dmTeleMeasurement = new TKV61_RK5_dmTeleMeasurement(this);
    dmTeleMeasurement->Init(Info);
    // The names are copied after the base Init() so that the dump reads the same registers as the
    // window, including those added in AfterLoadRegNames().
    QStringList names;
    for (int i = 0; i < DBAutoFill->RegNameList()->Count(); ++i)
        names << DBAutoFill->RegNameList()->Strings(i);
    dmTeleMeasurement->AssignRegList(names, [this](TMBLetter* L) { Guarded([this, L] { OnReadAllRawData(L); }); });
    LoadControls();
}

void TKV61_RK5_TeleMeasurement::LoadCalcRegNames()
{
    // Can be called from several places, as only the first call with an empty list reads the
    // storage.
    if (!fCalcRegs.isEmpty()) return;
    fCalcRegs = StorageLines(fInfoRK5, QStringLiteral("frmTeleMeasurment\\NeedRegisters"));
    // Both arrays get the length of fCalcRegs, which CalcPairs() relies on when it writes them by
    // index.
    fCalcFloats = QList<double>(fCalcRegs.size(), 0.0);
    Graph_data_tmp = QList<std::int16_t>(fCalcRegs.size(), 0);
    fHelpRegs = StorageLines(fInfoRK5, QStringLiteral("frmTeleMeasurment\\HelpRegisters"));
}

// Adds the registers needed for the computed channels to those the window reads. Each name is
// added only once to either list. If no calculation registers are stored, the help registers are
// left out as well.
void TKV61_RK5_TeleMeasurement::AfterLoadRegNames()
{
    LoadCalcRegNames();
    if (fCalcRegs.isEmpty()) return;
    TStringList* names = DBAutoFill->RegNameList();
    for (const QString& name : fCalcRegs + fHelpRegs) {
        // A register the model database lacks is left out: its channels show no value.
        if (!ModelHasReg(name)) continue;
        if (!fValueRegNamesArray.contains(name)) fValueRegNamesArray << name;
        if (names->IndexOf(name) < 0) names->Add(name);
    }
}

// Keeps one entry per name, so object i belongs to name i. A register that is not found stays in
// the list as null and must not be skipped, or the later positions would shift.
void TKV61_RK5_TeleMeasurement::AssignHelpRegObjects()
{
    fCalcRegObjects.clear();
    fHelpRegObjects.clear();
    for (const QString& name : fCalcRegs)
        fCalcRegObjects << DBLetter->Regs()->GetItemByName(name);
    for (const QString& name : fHelpRegs)
        fHelpRegObjects << DBLetter->Regs()->GetItemByName(name);
}

long double TKV61_RK5_TeleMeasurement::ScaleCoef(const QString& RegName, char Kind)
{
    // The measured 3I0 of a relay without the sensitive input ("5" in the type code) comes in tenths.
    if ((Kind == 'P' || Kind == 'S') && Code7 != u'5' && RegName == QStringLiteral("Meas_3I0_meas")) return 10.0L;
    return 1.0L;
}

// Collects the raw words in the order of fCalcRegs and has the complex values computed from them.
// Z_Vals_Ready then lets all channels of one pass share the result.
void TKV61_RK5_TeleMeasurement::CalcPairs()
{
    for (int i = 0; i < fCalcRegs.size(); ++i) {
        const TMBReg* reg = i < fCalcRegObjects.size() ? fCalcRegObjects[i] : nullptr;
        // A register the model lacks or a reply too short for it counts as zero.
        const TBytes& data = reg ? reg->DataAr() : TBytes();
        // The high byte comes first and the word is signed: the bytes 255 and 254 give 0xFFFE,
        // which is -2.
        Graph_data_tmp[i] = data.size() >= 2 ? std::int16_t(std::uint16_t(std::uint8_t(data[0]) << 8 | std::uint8_t(data[1])))
                                             : std::int16_t(0);
        fCalcFloats[i] = Graph_data_tmp[i];
    }
    KV61RK5::CalculateComplexValues(Graph_data_tmp, Z_Re, Z_Im, Z_Mod, Z_Fi, 0.001);
    Z_Vals_Ready = true;
}

// Answers the "#" channels, which the base class does not find among the registers. It returns
// true for them even without a value, with NoReal as the result, so the name counts as handled.
// Other names get the base's answer unchanged.
bool TKV61_RK5_TeleMeasurement::GetFloatValueByName(int Id, const QString& RegName, double& Value)
{
    // Id 1 is taken as the start of a new pass over the channels, so the pairs are computed again.
    if (Id == 1) Z_Vals_Ready = false;
    const bool found = TKV61_RK5_TeleMeas_Base::GetFloatValueByName(Id, RegName, Value);
    if (found || !RegName.startsWith(u'#')) return found;
    // A "#" channel whose position lies outside the pairs, or whose registers the model lacks, has no
    // value.
    Value = TRegValue::NoReal;
    const int k = Id - 1;
    // One missing register disables all "#" channels, because the pairs are computed from the
    // complete set.
    if (k < 0 || k >= fCalcRegs.size() || fCalcRegObjects.contains(nullptr)) return true;
    if (!Z_Vals_Ready) CalcPairs();
    const int pair = k / 2;
    if (pair >= Z_Mod.size()) return true;
    // Channels come in twos, magnitude first and then the angle. Id 3 gives k = 2, pair 1 and its
    // magnitude; Id 4 gives k = 3, the same pair and its angle, where pi / 2 radians becomes 90
    // degrees.
    Value = k % 2 == 0 ? Z_Mod[pair] : qRadiansToDegrees(Z_Fi[pair]);
    return true;
}

void TKV61_RK5_TeleMeasurement::ProcessRegsAfterRead()
{
    // Must come before the base processing, which could otherwise show pairs computed from the
    // previous reply.
    Z_Vals_Ready = false;
    TKV61_RK5_TeleMeas_Base::ProcessRegsAfterRead();
}

void TKV61_RK5_TeleMeasurement::LoadControls()
{
    TKV61RK5_ModBusMap* map = MapOf(fInfoRK5);
    const QString size = map ? map->GetStorageStrValue(QStringLiteral("TeleMeasurement\\lvFontSize")).trimmed() : QString();
    const int index = size.isEmpty() ? -1 : cbbFont->findText(size);
    // A size that is not stored or not in the list leaves the present choice. A change of index
    // fires the handler connected in the constructor, which applies the font.
    if (index >= 0) cbbFont->setCurrentIndex(index);
}

// Stores the chooser's text under the key that LoadControls() reads back.
void TKV61_RK5_TeleMeasurement::SaveControls()
{
    if (TKV61RK5_ModBusMap* map = MapOf(fInfoRK5))
        map->SetStorageStrValue(QStringLiteral("TeleMeasurement\\lvFontSize"), cbbFont->currentText());
}

void TKV61_RK5_TeleMeasurement::cbbFontChange()
{
    bool ok = false;
    const int size = cbbFont->currentText().toInt(&ok);
    // Empty or non-numeric text is ignored, and QFont needs a point size above zero.
    if (!ok || size <= 0) return;
    QFont font = lv->font();
    font.setPointSize(size);
    lv->setFont(font);
}

void TKV61_RK5_TeleMeasurement::showEvent(QShowEvent* event)
{
    TKV61_RK5_TeleMeas_Base::showEvent(event);
    Guarded([this] { cbbFontChange(); });
}

// "Yes" only starts a read, and the text appears later through OnReadAllRawData(). "No" shows the
// channel table at once, and "Cancel" does nothing. Both dumps reuse fRegList, so the later one
// replaces the earlier.
void TKV61_RK5_TeleMeasurement::ShowRawData()
{
    const int answer =
        MessageBox(QStringLiteral("Show Raw Data: Values[Yes], Info [No], or Cancel?"), Caption(),
                   MB_YESNOCANCEL | MB_ICONQUESTION);
    if (!dmTeleMeasurement) return;
    if (answer == IDYES) {
        dmTeleMeasurement->ReadAllRegs();
    } else if (answer == IDNO) {
        dmTeleMeasurement->SaveRegInfoList(fRegList);
        if (OnShowText) OnShowText(fRegList, QStringLiteral("Raw Data Infos"));
    }
}

// Writes one line per register with its value and its bytes in decimal, such as "Name=5 [0,5]". A
// register without a value shows "-" but still lists its bytes. A null letter gives an empty text,
// which is shown all the same.
void TKV61_RK5_TeleMeasurement::OnReadAllRawData(TMBLetter* Letter)
{
    fRegList.clear();
    TMBRegs* regs = Letter ? Letter->Regs() : nullptr;
    for (int i = 0; regs && i < regs->Count(); ++i) {
        TMBReg* reg = regs->Items(i);
        const double v = reg->DataToValue().R;
        QStringList bytes;
        for (std::uint8_t b : reg->DataAr())
            bytes << QString::number(b);
        fRegList << reg->Name() + u'=' + (v == TRegValue::NoReal ? QStringLiteral("-") : FloatToStr(v)) +
                        Format(QStringLiteral(" [%s]"), {bytes.join(u',')});
    }
    if (OnShowText) OnShowText(fRegList, QStringLiteral("Raw Data Values"));
}
