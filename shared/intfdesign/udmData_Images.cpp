#include "udmData.h"

#include "Exception.h"
#include "TCRCUtils.h"
#include "TDataSet.h"
#include "TDialogUtils.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TParams.h"
#include "TSavepoint.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "udmDataPrivate.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSize>

#include <memory>
#include <vector>

namespace IntfDesign {

namespace udmData_Images_impl {

// Opens a keyed query on every row (or the one key), on its first row.
void OpenKeyed(TFDQuery* Q, const QString& Name, const QVariant& Value)
{
    udmData_Pages_impl::SetParams(Q, {Name}, {Value});
    Q->First();
}

QString Text(TDataSet* DS, const QString& Name)
{
    TField* f = DS ? DS->FindField(Name) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// A missing Active column, or a NULL in it, counts as active.
bool RowIsActive(TDataSet* DS)
{
    TField* f = DS->FindField(QStringLiteral("Active"));
    return !f || f->IsNull() || f->AsBoolean();
}

int IntOrZero(TDataSet* DS, const QString& Name)
{
    bool ok = false;
    const int v = Text(DS, Name).trimmed().toInt(&ok);
    return ok ? v : 0;
}

QByteArray ReadAllFromStart(QIODevice* Stream)
{
    if (!Stream) return {};
    Stream->seek(0);
    return Stream->readAll();
}

// Empties the stream and writes Bytes into it; the bytes written.
int ReplaceContents(QIODevice* Stream, const QByteArray& Bytes)
{
    if (!Stream) return -1;
    if (auto* buffer = qobject_cast<QBuffer*>(Stream))
        buffer->buffer().clear();
    else if (auto* file = qobject_cast<QFile*>(Stream))
        file->resize(0);
    Stream->seek(0);
    if (Stream->write(Bytes) != Bytes.size())
        throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
    return int(Bytes.size());
}

} // namespace udmData_Images_impl

// ================================================================ images and charts

TDataSet* TdmData::GetImageDataSet(const QString& ImageKey)
{
    if (!udmData_impl::IsOpen(IntfCon)) return nullptr;
    udmData_Images_impl::OpenKeyed(fdqImages, QStringLiteral("ImageKey"), ImageKey);
    return fdqImages;
}

TDataSet* TdmData::GetChartDataSet(const QString& ChartKey)
{
    return GetImageDataSet(ChartKey);
}

void TdmData::ClearImageDataSet()
{
    if (!udmData_impl::IsOpen(IntfCon)) return;
    IntfCon->ExecSQL(QStringLiteral("DELETE FROM tblImages"));
    if (fdqImages->Active()) fdqImages->Refresh();
}

int TdmData::FillImageDataSet(TStrings* PicList)
{
    if (!PicList || !udmData_impl::IsOpen(IntfCon)) return 0;
    // Every file is read before the table changes, and the table changes in one transaction, so a file
    // that cannot be read or a failing insert leaves the old images as they were.
    struct TPic
    {
        QString Name;
        QByteArray Bytes;
    };
    std::vector<TPic> pics;
    for (int i = 0; i < PicList->Count(); ++i) {
        const QString path = PicList->Get(i);
        if (!QFileInfo::exists(path)) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(path, f.errorString()),
                            ExceptionKind::File);
        pics.push_back({QFileInfo(path).completeBaseName(), f.readAll()});
    }
    {
        TSavepoint sp(IntfCon);
        IntfCon->ExecSQL(QStringLiteral("DELETE FROM tblImages"));
        for (const TPic& p : pics)
            IntfCon->ExecSQL(
                QStringLiteral("INSERT INTO tblImages (ImageKey, ImageName, ImageData, Active) VALUES (?, ?, ?, 1)"),
                {TCRCUtils::NewLinkIDStr(true), p.Name, p.Bytes});
        sp.Commit();
    }
    if (fdqImages->Active()) fdqImages->Refresh();
    return int(pics.size());
}

void TdmData::PrepareImageDataSet(const QString& ImageKey, bool KeyAsName, bool& Found, QString& Key,
                                  TDataSet*& DataSet)
{
    Key = ImageKey;
    Found = false;
    TFDQuery* q = fdqImages;
    if (!KeyAsName && Key.endsWith(u'L')) {
        Key.chop(1);
        q = fdqDevImages;
    }
    DataSet = q;
    if (Key.isEmpty() || !udmData_impl::IsOpen(q->Connection())) return;
    // The search runs over every row, whatever key an earlier call left in the parameter.
    udmData_Images_impl::OpenKeyed(q, QStringLiteral("ImageKey"), QVariant());
    Found = q->Locate(KeyAsName ? QStringLiteral("ImageName") : QStringLiteral("ImageKey"), Key);
}

namespace udmData_Images_impl {

// The table behind a prepared image dataset and its connection.
struct TImageTable
{
    TFDConnection* Con;
    QString Table;
};

TImageTable TableOf(TdmData* M, TDataSet* DS)
{
    if (DS == M->fdqDevImages) return {M->IntfDevCon, QStringLiteral("FmImages")};
    return {M->IntfCon, QStringLiteral("tblImages")};
}

// A written row keeps the name given, else the one it has; a row without either asks the user once
// (a cancelled question leaves the name empty).
void StoreImageName(const TImageTable& T, const QString& Key, const QString& StoredName, QString& ImageName)
{
    if (ImageName.isEmpty()) ImageName = StoredName;
    if (ImageName.isEmpty()) {
        QString entered;
        if (TDialogUtils::ShowStrQueryDialog(QStringLiteral("Set ImageName for ImageKey = ") + Key,
                                             QStringLiteral("ImageName"), entered))
            ImageName = entered;
    }
    if (!ImageName.isEmpty() && ImageName != StoredName)
        T.Con->ExecSQL(QStringLiteral("UPDATE %1 SET ImageName = ? WHERE ImageKey = ?").arg(T.Table),
                       {ImageName, Key});
}

} // namespace udmData_Images_impl

int TdmData::LoadSaveImageData(const QString& ImageKey, QIODevice* Stream, QString& ImageName, bool DoRead,
                               bool KeyAsName)
{
    using namespace udmData_Images_impl;
    bool found = false;
    QString key;
    TDataSet* ds = nullptr;
    PrepareImageDataSet(ImageKey, KeyAsName, found, key, ds);
    if (key.isEmpty()) {
        if (!udmData_impl::IsOpen(static_cast<TFDQuery*>(ds)->Connection())) return 0;
        OpenKeyed(static_cast<TFDQuery*>(ds), QStringLiteral("ImageKey"), QVariant());
        return ds->RecordCount();
    }
    if (DoRead) {
        if (!found || !RowIsActive(ds)) return -1;
        TField* data = ds->FindField(QStringLiteral("ImageData"));
        const QByteArray bytes = data && !data->IsNull() ? data->AsBytes() : QByteArray();
        ImageName = KeyAsName ? Text(ds, QStringLiteral("ImageKey")) : Text(ds, QStringLiteral("ImageName"));
        return ReplaceContents(Stream, bytes);
    }
    if (KeyAsName) return -1;
    const TImageTable t = TableOf(this, ds);
    QString storedName = found ? Text(ds, QStringLiteral("ImageName")) : QString();
    if (!found)
        t.Con->ExecSQL(QStringLiteral("INSERT INTO %1 (ImageKey) VALUES (?)").arg(t.Table), {key});
    int result = 0;
    if (Stream) {
        const QByteArray bytes = ReadAllFromStart(Stream);
        t.Con->ExecSQL(QStringLiteral("UPDATE %1 SET ImageData = ? WHERE ImageKey = ?").arg(t.Table), {bytes, key});
        result = int(bytes.size());
    }
    StoreImageName(t, key, storedName, ImageName);
    static_cast<TFDQuery*>(ds)->Refresh();
    return result;
}

int TdmData::LoadSaveChartData(const QString& ImageKey, TStrings* List, QString& ImageName, QSize& ImageSize,
                               bool DoRead, bool KeyAsName)
{
    using namespace udmData_Images_impl;
    bool found = false;
    QString key;
    TDataSet* ds = nullptr;
    PrepareImageDataSet(ImageKey, KeyAsName, found, key, ds);
    if (key.isEmpty()) {
        if (!udmData_impl::IsOpen(static_cast<TFDQuery*>(ds)->Connection())) return 0;
        OpenKeyed(static_cast<TFDQuery*>(ds), QStringLiteral("ImageKey"), QVariant());
        return ds->RecordCount();
    }
    if (DoRead) {
        if (!found || !RowIsActive(ds)) return -1;
        if (List) List->SetText(Text(ds, QStringLiteral("ChartData")));
        ImageSize = QSize(IntOrZero(ds, QStringLiteral("ChartWidth")), IntOrZero(ds, QStringLiteral("ChartHeight")));
        ImageName = KeyAsName ? Text(ds, QStringLiteral("ImageKey")) : Text(ds, QStringLiteral("ImageName"));
        return List ? List->Count() : 0;
    }
    if (KeyAsName) return -1;
    const TImageTable t = TableOf(this, ds);
    const QString storedName = found ? Text(ds, QStringLiteral("ImageName")) : QString();
    if (!found)
        t.Con->ExecSQL(QStringLiteral("INSERT INTO %1 (ImageKey) VALUES (?)").arg(t.Table), {key});
    int result = 0;
    if (List) {
        t.Con->ExecSQL(
            QStringLiteral("UPDATE %1 SET ChartData = ?, ChartWidth = ?, ChartHeight = ? WHERE ImageKey = ?")
                .arg(t.Table),
            {List->Text(), ImageSize.width(), ImageSize.height(), key});
        result = List->Count();
    }
    StoreImageName(t, key, storedName, ImageName);
    static_cast<TFDQuery*>(ds)->Refresh();
    return result;
}

// ================================================================ equations

int TdmData::LoadSaveEqnDataStr(const QString& FormKey, const QString& CtlHash, QString& Str, bool DoRead)
{
    if (!udmData_impl::IsOpen(IntfDevCon)) return -1;
    const bool ctl = !CtlHash.isEmpty();
    const QString where = ctl ? QStringLiteral(" WHERE FormKey = ? AND CtlHash = ?") : QStringLiteral(" WHERE FormKey = ?");
    const QString table = ctl ? QStringLiteral("CtlEqnData") : QStringLiteral("FmEqnData");
    QVariantList key{FormKey};
    if (ctl) key << CtlHash;
    const qint64 rows =
        IntfDevCon->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table) + where, key).toLongLong();
    if (DoRead) {
        if (rows == 0) {
            Str.clear();
            return -1;
        }
        Str = IntfDevCon->ExecSQLScalar(QStringLiteral("SELECT EqnData FROM %1").arg(table) + where, key).toString();
        return int(Str.size());
    }
    if (rows == 0) {
        IntfDevCon->ExecSQL(ctl ? QStringLiteral("INSERT INTO CtlEqnData (FormKey, CtlHash, EqnData) VALUES (?, ?, ?)")
                                : QStringLiteral("INSERT INTO FmEqnData (FormKey, EqnData) VALUES (?, ?)"),
                            QVariantList(key) << Str);
    } else {
        IntfDevCon->ExecSQL(QStringLiteral("UPDATE %1 SET EqnData = ?").arg(table) + where, QVariantList{Str} + key);
    }
    if (fdqEqnData->Active()) fdqEqnData->Refresh();
    if (fdqFormEqn->Active()) fdqFormEqn->Refresh();
    return int(Str.size());
}

int TdmData::SaveListToEqnData(const QString& FormKey, const QString& CtlHash, TStrings* List)
{
    if (!List) return -1;
    QString s = List->Text();
    return LoadSaveEqnDataStr(FormKey, CtlHash, s, false) < 0 ? -1 : List->Count();
}

int TdmData::LoadListFromEqnData(const QString& FormKey, const QString& CtlHash, TStrings* List)
{
    if (!List) return -1;
    QString s;
    if (LoadSaveEqnDataStr(FormKey, CtlHash, s, true) < 0) return -1;
    List->SetText(s);
    return List->Count();
}

int TdmData::LoadSaveListFromEqnData(const QString& FormKey, const QString& CtlHash, TStrings* List, bool DoLoad)
{
    return DoLoad ? LoadListFromEqnData(FormKey, CtlHash, List) : SaveListToEqnData(FormKey, CtlHash, List);
}

// ================================================================ device map data

namespace udmData_Images_impl {

// The address-map row of a cluster name (ignoring case) as (Name, TypeName, Adres, Length); false when
// there is none.
bool FindCluster(TFDQuery* DevData, const QString& Name)
{
    if (!udmData_impl::IsOpen(DevData->Connection())) return false;
    OpenKeyed(DevData, QStringLiteral("Name"), QVariant());
    return !Name.isEmpty() && DevData->LocateNoCase(QStringLiteral("Name"), Name);
}

int MoveBlob(TFDConnection* Con, const QString& Select, const QString& Update, const QVariantList& Key,
             QIODevice* Stream, bool DoRead)
{
    if (DoRead) {
        const QByteArray bytes = Con->ExecSQLScalar(Select, Key).toByteArray();
        return ReplaceContents(Stream, bytes);
    }
    const QByteArray bytes = ReadAllFromStart(Stream);
    Con->ExecSQL(Update, QVariantList{bytes} + Key);
    return int(bytes.size());
}

} // namespace udmData_Images_impl

QString TdmData::GetClusterType(const QString& ClusterName)
{
    if (!udmData_Images_impl::FindCluster(fdqDevData, ClusterName)) return {};
    return udmData_Images_impl::Text(fdqDevData, QStringLiteral("TypeName"));
}

int TdmData::AddClusterNames(TStrings* ANames, const QStringList& Names)
{
    if (!ANames) return 0;
    ANames->Clear();
    for (const QString& name : Names) {
        if (!udmData_Images_impl::FindCluster(fdqDevData, name)) continue;
        const int adres = fdqDevData->FieldByName(QStringLiteral("Adres"))->AsInteger();
        ANames->AddIntObject(QStringLiteral("%1 | %2").arg(name).arg(adres), adres);
    }
    return ANames->Count();
}

int TdmData::LoadSaveDevDataByClusterName(QIODevice* Stream, const QString& ClusterName, bool DoRead)
{
    if (!Stream || !udmData_Images_impl::FindCluster(fdqDevData, ClusterName)) return -1;
    const QString name = udmData_Images_impl::Text(fdqDevData, QStringLiteral("Name"));
    const int n = udmData_Images_impl::MoveBlob(
        dbcDevice, QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = ?"),
        QStringLiteral("UPDATE tblAdresMap SET EmulData = ? WHERE Name = ?"), {name}, Stream, DoRead);
    if (!DoRead) fdqDevData->Refresh();
    return n;
}

int TdmData::LoadSaveDevDataWithStream(QIODevice* Stream, bool Option)
{
    if (!Stream || !udmData_impl::IsOpen(dbcDevice)) return -1;
    const QVariantList key{QStringLiteral("MapSetingsB_UST"), QStringLiteral("rsUST")};
    const QString where = QStringLiteral(" WHERE Name = ? AND TypeName = ?");
    if (dbcDevice->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM tblAdresMap") + where, key).toInt() == 0)
        return -1;
    const int n = udmData_Images_impl::MoveBlob(dbcDevice, QStringLiteral("SELECT EmulData FROM tblAdresMap") + where,
                                                QStringLiteral("UPDATE tblAdresMap SET EmulData = ?") + where, key,
                                                Stream, Option);
    if (!Option && fdqDevData->Active()) fdqDevData->Refresh();
    return n;
}

int TdmData::GetDevDataLength()
{
    if (!udmData_impl::IsOpen(dbcDevice)) return 0;
    return dbcDevice
        ->ExecSQLScalar(QStringLiteral("SELECT Length FROM tblAdresMap WHERE Name = ?"), {QStringLiteral("MapSetingsB_UST")})
        .toInt();
}

int TdmData::LoadSaveDevBinData(QIODevice* Stream, const QString& Section, const QString& Key, bool DoRead)
{
    if (!Stream || !udmData_impl::IsOpen(dbcDevice)) return -1;
    const QVariantList key{Section, Key};
    const QString where = QStringLiteral(" WHERE Section = ? AND Key = ?");
    const bool exists =
        dbcDevice->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM tblBinData") + where, key).toInt() > 0;
    if (!exists) {
        if (DoRead) return -1;
        dbcDevice->ExecSQL(QStringLiteral("INSERT INTO tblBinData (Section, Key) VALUES (?, ?)"), key);
    }
    const int n = udmData_Images_impl::MoveBlob(dbcDevice, QStringLiteral("SELECT Value FROM tblBinData") + where,
                                                QStringLiteral("UPDATE tblBinData SET Value = ?") + where, key,
                                                Stream, DoRead);
    if (!DoRead && fdqDevBinData->Active()) fdqDevBinData->Refresh();
    return n;
}

void TdmData::LoadSaveDefSettingsInDB(TStrings* List, bool DoRead)
{
    if (!List) return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    const QString section = QStringLiteral("Settings"), key = QStringLiteral("Default");
    if (DoRead) {
        if (LoadSaveDevBinData(&buffer, section, key, true) <= 0) return;
        QByteArray text = buffer.data();
        if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
        List->SetText(QString::fromUtf8(text));
        return;
    }
    bytes = QByteArray("\xEF\xBB\xBF") + List->Text().toUtf8();
    LoadSaveDevBinData(&buffer, section, key, false);
}

void TdmData::SaveBitListToDB(TStrings* List)
{
    if (List) SetDevStrValue(QStringLiteral("MainForm\\NFBitList"), List->Text());
}

void TdmData::LoadBitListFromDB(TStrings* List)
{
    if (!List) return;
    List->Clear();
    List->SetText(GetDevStrValue(QStringLiteral("MainForm\\NFBitList")));
}

void TdmData::SaveNumInfoRecsToDB(TStrings* List)
{
    if (List) SetDevStrValue(QStringLiteral("MainForm\\NumInfoRecs"), List->Text());
}

void TdmData::LoadNumInfoRecsFromDB(TStrings* List)
{
    if (!List) return;
    List->Clear();
    List->SetText(GetDevStrValue(QStringLiteral("MainForm\\NumInfoRecs")));
}

int TdmData::GetPhysMapKeys(TStrings* ANames)
{
    if (!ANames) return 0;
    ANames->SetText(GlobalStrFunc(QStringLiteral("DevInfo\\PhysMapKeys")));
    return ANames->Count();
}

// ================================================================ the common table

int TdmData::FillCommonValues(TStrings* Values, const QString& Section, const QString& Key, bool DoCheck)
{
    if (!Values) return 0;
    Values->Clear();
    if (!udmData_impl::IsOpen(IntfCon)) return 0;
    TStringList lines;
    lines.SetText(IntfCon
                      ->ExecSQLScalar(QStringLiteral("SELECT Value FROM tblCommon WHERE Section = ? AND Key = ?"),
                                      {Section, Key})
                      .toString());
    if (DoCheck)
        AddClusterNames(Values, lines.ToStringList());
    else
        Values->Assign(lines);
    return Values->Count();
}

int TdmData::FillClusterNames(TStrings* ANames)
{
    return FillCommonValues(ANames, QStringLiteral("IntfDesigner"), QStringLiteral("ClusterNames"), true);
}

int TdmData::FillMeasImageNames(TStrings* ANames)
{
    return FillCommonValues(ANames, QStringLiteral("IntfDesigner"), QStringLiteral("MeasImageNames"), false);
}

bool TdmData::FillAdvHeaders()
{
    return SetFrameHeadersWithFDCon(IntfCon, QStringLiteral("tblCommon")) > 2;
}

} // namespace IntfDesign
