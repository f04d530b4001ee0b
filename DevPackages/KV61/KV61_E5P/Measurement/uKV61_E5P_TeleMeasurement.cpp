/*
 * Keeps the telemeasurement list supplied with values and also reads the same registers through a
 * second data module for a raw text listing. Init runs the base first, then copies the register
 * names the base has gathered into that module, whose finished read comes back through
 * OnReadAllRawData. Channels whose register name starts with "#" have no value of their own:
 * GetFloatValueByName takes them from modulus and angle arrays that CalcPairs computes from raw
 * register words. The position of a name in the stored register list ties the name, register
 * object, raw word and channel id together, so these lists must stay in step.
 */
#include "uKV61_E5P_TeleMeasurement.h"

#include "uKV61_E5P_frmMeasurement.h"

#include "ExceptionGuard.h"
#include "Format.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "ListView.h"
#include "Messages.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

#include <QComboBox>
#include <QFont>
#include <QtMath>

namespace {

const QString cFontKey = QStringLiteral("TeleMeasurement\\lvFontSize");

// Returns the stored text's lines trimmed and without blank ones, in stored order; a null Info
// gives an empty list.
QStringList StorageLines(TKV61Common_Info* Info, const QString& Key)
{
    if (!Info) return {};
    QStringList lines;
    for (const QString& line : Info->GetStorageStrValue(Key).split(u'\n')) {
        const QString name = line.trimmed();
        if (!name.isEmpty()) lines << name;
    }
    return lines;
}

} // namespace

// A record set with fields Id and Name and one record (7, Ia) gives "[Fields]", "Id=0", "Name=1",
// "", "[Data]", "0=7|Ia". Without records the list ends after the field lines.
void KV61_E5P::SaveDataSetInStringsFast(TDataSet* DataSet, QStringList& Strings)
{
    Strings.clear();
    if (!DataSet) return;
    Strings << QStringLiteral("[Fields]");
    for (int i = 0; i < DataSet->FieldCount(); ++i)
        Strings << DataSet->Fields(i)->FieldName() + u'=' + QString::number(i);
    if (DataSet->IsEmpty()) return;
    Strings << QString() << QStringLiteral("[Data]");
    // The walk below moves the cursor, so the record number is kept and set back afterwards when
    // it is positive.
    const int recNo = DataSet->RecNo();
    int n = 0;
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next()) {
        QStringList values;
        for (int i = 0; i < DataSet->FieldCount(); ++i)
            values << DataSet->Fields(i)->AsString();
        Strings << QString::number(n++) + u'=' + values.join(u'|');
    }
    if (recNo > 0) DataSet->SetRecNo(recNo);
}

// ---------------------------------------------------------------------------------------------------

TKV61_E5P_dmTeleMeasurement::TKV61_E5P_dmTeleMeasurement(QObject* AOwner) : TDataModule(AOwner)
{
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    fdqInfo = new TFDQuery(this);
    fdqInfo->SetName(QStringLiteral("fdqInfo"));
    fdqInfo->SQL().Add(QStringLiteral("SELECT *"));
    fdqInfo->SQL().Add(QStringLiteral("  FROM AnalogChannels;"));
}

TKV61_E5P_dmTeleMeasurement::~TKV61_E5P_dmTeleMeasurement()
{
    // The callback points into the window, so it is dropped before the letter goes down with this
    // module.
    DBLetter->OnReadAllRegs = nullptr;
}

void TKV61_E5P_dmTeleMeasurement::Init(TKV61Common_Info* Info)
{
    KV61::InitAutoFillObjects(Info, DBAutoFill, DBLetter, 0, false);
    TKV61_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    // Without a map or connection the query stays closed.
    if (!map || !map->DBCon) return;
    fdqInfo->SetConnection(map->DBCon);
    fdqInfo->Open();
}

void TKV61_E5P_dmTeleMeasurement::AssignRegList(const QStringList& RegList,
                                               const std::function<void(TMBLetter*)>& OnReadAllRegs)
{
    // Clearing first makes a second call replace the earlier list. The names must be complete
    // before FillRegs builds the registers from them.
    DBAutoFill->RegNameList()->Clear();
    for (const QString& name : RegList)
        DBAutoFill->RegNameList()->Add(name);
    DBAutoFill->FillRegs();
    DBLetter->OnReadAllRegs = OnReadAllRegs;
}

void TKV61_E5P_dmTeleMeasurement::ReadAllRegs()
{
    DBLetter->ReadAllRegs();
}

void TKV61_E5P_dmTeleMeasurement::SaveRegInfoList(QStringList& Dest)
{
    // Opens the query on demand if it has a connection but is not active.
    if (!fdqInfo->Active() && fdqInfo->Connection()) fdqInfo->Open();
    KV61_E5P::SaveDataSetInStringsFast(fdqInfo, Dest);
}

// ---------------------------------------------------------------------------------------------------

TKV61_E5P_TeleMeasurement::TKV61_E5P_TeleMeasurement(QObject* AOwner) : TKV61_frmTeleMeasurment(AOwner)
{
    SetName(QStringLiteral("frmTeleMeasurement"));
    SetClientWidth(417);
    SetClientHeight(380);
    // The box sizes the list's font here.
    QObject::disconnect(cbbFont, nullptr, this, nullptr);
    cbbFont->show();
    // Chosen before the signal is connected, so this initial selection does not run cbbFontChange.
    cbbFont->setCurrentIndex(cbbFont->findText(QStringLiteral("8")));
    connect(cbbFont, &QComboBox::currentTextChanged, this, [this] { Guarded([this] { cbbFontChange(); }); });
    const int widths[] = {150, 100, 100};
    for (int i = 0; i < 3 && i < lv->Columns()->Count(); ++i)
        lv->Column(i)->SetWidth(widths[i]);
    if (lv->Columns()->Count() > 0) {
        lv->Column(0)->SetMinWidth(100);
        lv->Column(0)->SetMaxWidth(200);
    }
}

TKV61_E5P_TeleMeasurement::~TKV61_E5P_TeleMeasurement() = default;

TStatusQueue* TKV61_E5P_TeleMeasurement::Queue() const
{
    return E5P_Queue;
}

bool TKV61_E5P_TeleMeasurement::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* queue = Queue();
    return queue && queue->UpdateStatus(this, Kind);
}

void TKV61_E5P_TeleMeasurement::PostUpdateStatusMessage()
{
    PostMessage(this, WM_UPDATE_STATUS);
}

void TKV61_E5P_TeleMeasurement::Init(TKV61Common_Info* Info)
{
    TKV61_frmTeleMeasurment::Init(Info);
    fRegList.clear();
    // Does nothing when AfterLoadRegNames has already filled the lists.
    LoadCalcRegNames();
    // A repeated Init replaces the module, so two of them never listen side by side.
    delete dmTeleMeasurement;
    dmTeleMeasurement = new TKV61_E5P_dmTeleMeasurement(this);
    dmTeleMeasurement->Init(Info);
    QStringList names;
    for (int i = 0; i < DBAutoFill->RegNameList()->Count(); ++i)
        names << DBAutoFill->RegNameList()->Strings(i);
    dmTeleMeasurement->AssignRegList(names, [this](TMBLetter* L) { Guarded([this, L] { OnReadAllRawData(L); }); });
    LoadControls();
    // The watcher may be called after the window is gone; the guarded pointer is null by then and
    // the call does nothing.
    QPointer<TKV61_E5P_TeleMeasurement> self = this;
    WatchClientQueue([self] {
        if (self && self->Queue()) self->Queue()->ResetInProgress();
    });
}

void TKV61_E5P_TeleMeasurement::LoadCalcRegNames()
{
    // Loads once: a filled list is kept. The value arrays are sized to fCalcRegs here because
    // CalcPairs writes to them by index.
    if (!HasCalcRegs() || !fCalcRegs.isEmpty()) return;
    fCalcRegs = StorageLines(Info(), QStringLiteral("frmTeleMeasurment\\NeedRegisters"));
    fCalcFloats = QList<double>(fCalcRegs.size(), 0.0);
    Graph_data_tmp = QList<std::int16_t>(fCalcRegs.size(), 0);
    fHelpRegs = StorageLines(Info(), QStringLiteral("frmTeleMeasurment\\HelpRegisters"));
}

void TKV61_E5P_TeleMeasurement::AfterLoadRegNames()
{
    LoadCalcRegNames();
    TStringList* names = DBAutoFill->RegNameList();
    for (const QString& name : fCalcRegs + fHelpRegs) {
        // A register the model database lacks is left out: its channels show no value.
        if (!ModelHasReg(name)) continue;
        // Both lists are checked for the name, so a register that also serves as an ordinary
        // channel is requested only once.
        if (!fValueRegNamesArray.contains(name)) fValueRegNamesArray << name;
        if (names->IndexOf(name) < 0) names->Add(name);
    }
}

void TKV61_E5P_TeleMeasurement::AssignHelpRegObjects()
{
    // One entry is kept per name, null included, so that index i means the same register here as
    // in fCalcRegs.
    fCalcRegObjects.clear();
    fHelpRegObjects.clear();
    for (const QString& name : fCalcRegs)
        fCalcRegObjects << DBLetter->Regs()->GetItemByName(name);
    for (const QString& name : fHelpRegs)
        fHelpRegObjects << DBLetter->Regs()->GetItemByName(name);
}

long double TKV61_E5P_TeleMeasurement::ScaleCoef(const QString& RegName, char)
{
    if (RegName == u"Meas_3U0") return 10.0L;
    // A type code without a seventh character has none: it is not "5".
    if (RegName == u"Meas_3I0_meas") return Code7 == u'5' ? 1.0L : 10.0L;
    return 1.0L;
}

void TKV61_E5P_TeleMeasurement::CalcPairs()
{
    for (int i = 0; i < fCalcRegs.size(); ++i) {
        const TMBReg* reg = i < fCalcRegObjects.size() ? fCalcRegObjects[i] : nullptr;
        // A register the model lacks or a reply too short for it counts as zero.
        const TBytes data = reg ? reg->DataAr() : TBytes();
        // The high byte comes first and the word is signed: bytes 0xFF 0x38 give 0xFF38, which is
        // -200. The casts to uint8 stop a negative char from spreading its sign into the upper
        // bits.
        Graph_data_tmp[i] = data.size() >= 2
                                ? std::int16_t(std::uint16_t(std::uint8_t(data[0]) << 8 | std::uint8_t(data[1])))
                                : std::int16_t(0);
        fCalcFloats[i] = Graph_data_tmp[i];
    }
    KV61::CalculateComplexValues(Graph_data_tmp, Z_Re, Z_Im, Z_Mod, Z_Fi, 0.001);
    // Further "#" channels of the same pass reuse these results.
    Z_Vals_Ready = true;
}

bool TKV61_E5P_TeleMeasurement::GetFloatValueByName(int Id, const QString& RegName, double& Value)
{
    // Id 1 starts a new pass over the channels and discards the previous results. A caller must
    // therefore ask for id 1 first, or the "#" channels keep values from the earlier read.
    if (Id == 1) Z_Vals_Ready = false;
    const bool found = TKV61_frmTeleMeasurment::GetFloatValueByName(Id, RegName, Value);
    if (found || !RegName.startsWith(u'#')) return found;
    // A "#" channel outside the pairs, or one whose registers the model lacks, shows no value.
    Value = TRegValue::NoReal;
    const int k = Id - 1;
    // True with NoReal means the channel was handled but has nothing to show. One null register
    // anywhere in the list blanks the "#" channels altogether.
    if (k < 0 || k >= fCalcRegs.size() || fCalcRegObjects.contains(nullptr)) return true;
    if (!Z_Vals_Ready) CalcPairs();
    // Ids count from 1 and two neighbours share a pair: id 3 gives k = 2, the modulus of pair 1,
    // and id 4 gives k = 3, its angle in degrees.
    const int pair = k / 2;
    if (pair >= Z_Mod.size()) return true;
    Value = k % 2 == 0 ? Z_Mod[pair] : qRadiansToDegrees(Z_Fi[pair]);
    return true;
}

void TKV61_E5P_TeleMeasurement::LoadControls()
{
    const QString size = Info() ? Info()->GetStorageStrValue(cFontKey).trimmed() : QString();
    // A stored size the box does not offer leaves the current selection alone.
    const int index = size.isEmpty() ? -1 : cbbFont->findText(size);
    if (index >= 0) cbbFont->setCurrentIndex(index);
}

void TKV61_E5P_TeleMeasurement::SaveControls()
{
    if (Info()) Info()->SetMapStorageStrValue(cFontKey, cbbFont->currentText());
}

void TKV61_E5P_TeleMeasurement::cbbFontChange()
{
    bool ok = false;
    const int size = cbbFont->currentText().toInt(&ok);
    // Text that is not a positive number leaves the list's font unchanged.
    if (!ok || size <= 0) return;
    QFont font = lv->font();
    font.setPointSize(size);
    lv->setFont(font);
}

void TKV61_E5P_TeleMeasurement::OnReadAllRawData(TMBLetter* Letter)
{
    // Cleared first, so a null letter leaves an empty listing.
    fRegList.clear();
    TMBRegs* regs = Letter ? Letter->Regs() : nullptr;
    for (int i = 0; regs && i < regs->Count(); ++i) {
        TMBReg* reg = regs->Items(i);
        // A register with the value 500 and bytes 0x01 0xF4 is listed as "name=500 [1,244]";
        // NoReal is written as "-". Bytes are shown unsigned.
        const double v = reg->DataToValue().R;
        QStringList bytes;
        for (char b : reg->DataAr())
            bytes << QString::number(std::uint8_t(b));
        fRegList << reg->Name() + u'=' + (v == TRegValue::NoReal ? QStringLiteral("-") : FloatToStr(v)) +
                        Format(QStringLiteral(" [%s]"), {bytes.join(u',')});
    }
}

// ---------------------------------------------------------------------------------------------------

TStatusQueue* TKV61_E58_TeleMeasurement::Queue() const
{
    return E58_Queue;
}

long double TKV61_E58_TeleMeasurement::ScaleCoef(const QString& RegName, char)
{
    // Here '0' counts like '5', and the calculated 3I0 follows the same rule as the measured one.
    // Meas_3U0 has no case of its own and gets 1.
    if (RegName == u"Meas_3I0_meas" || RegName == u"Meas_3I0_calc")
        return Code7 == u'5' || Code7 == u'0' ? 1.0L : 10.0L;
    return 1.0L;
}
