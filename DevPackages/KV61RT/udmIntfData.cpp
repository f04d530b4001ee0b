#include "udmIntfData.h"

#include "Exception.h"
#include "KV61RT/DB/Utils.h"
#include "KV61RT/Lib/DB.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "uAdvProcs.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QBuffer>
#include <QIODevice>
#include <QRegularExpression>

namespace KV61RT {

namespace udmIntfData_impl {

bool OpenIntfConnection(TFDConnection* Con, const QString& Path)
{
    if (Con->Connected()) return true;
    TKV61RT_Lib_DB::InitConnection(Con, Path);
    if (!Con->Connected()) return false;
    // The interface databases are small: 16 MiB of page cache is plenty.
    Con->Database().ExecScript(QStringLiteral("PRAGMA cache_size = -16384;"));
    return true;
}

QStringList TextLines(const QString& Text)
{
    if (Text.isEmpty()) return {};
    QStringList lines = Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

} // namespace udmIntfData_impl

TdmIntfData::TdmIntfData(QObject* AOwner) : TDataModule(AOwner)
{
    fIntfCon = new TFDConnection(this);
    fIntfDevCon = new TFDConnection(this);
}

TdmIntfData* CreateIntfData(QObject* AOwner)
{
    return new TdmIntfData(AOwner);
}

bool TdmIntfData::Init(const QString& DBPath)
{
    return udmIntfData_impl::OpenIntfConnection(fIntfCon, DBPath);
}

bool TdmIntfData::InitDevIntf(const QString& DBPath, int DevID)
{
    if (!udmIntfData_impl::OpenIntfConnection(fIntfDevCon, DBPath)) return false;
    fDevID = DevID;
    return true;
}

void TdmIntfData::FillFrameHeaders()
{
    const int filled = SetFrameHeadersWithFDCon(fIntfCon, QStringLiteral("tblCommon"));
    // One for the form header plus two for the frame header.
    const int count = filled < 0 ? 0 : (filled & 1) + ((filled & 2) ? 1 : 0);
    if (count < 2)
        throw Exception(
            QStringLiteral("TdmIntfData.FillAdvHeaders: Headers filled: %1, but must be >= 2").arg(count));
}

bool TdmIntfData::InitFormData(const QString& TreeName)
{
    if (!fIntfCon->Connected()) return false;
    TSQLiteStatement st(fIntfCon->Database(),
                        QStringLiteral("SELECT TreeID FROM TreeTypes WHERE TreeName = ?1"));
    st.Bind(1, TreeName);
    if (!st.Step()) return false;
    fTreeID = st.Column(0).toInt();
    return true;
}

bool TdmIntfData::AssignIDValues()
{
    return fIntfDevCon->Connected() && fTreeID >= 0;
}

bool TdmIntfData::LocateByKeyStr(const QString& Table, const QString& KeyStr, const QString& Column,
                                 QVariant& Value) const
{
    if (!fIntfDevCon->Connected()) return false;
    const QString column = DBUtils::CheckedColumn(fIntfDevCon, Table, Column);
    QString where = QStringLiteral("DevID = ?1");
    QVariantList values{fDevID};
    for (const QString& pair : KeyStr.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0) return false;
        const QString field = DBUtils::CheckedColumn(fIntfDevCon, Table, pair.left(eq).trimmed());
        values << pair.mid(eq + 1);
        where += QStringLiteral(" AND %1 = ?%2").arg(field).arg(values.size());
    }
    TSQLiteStatement st(fIntfDevCon->Database(),
                        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY DevID, TreeID, ID LIMIT 1")
                            .arg(column, Table, where));
    for (int i = 0; i < values.size(); ++i)
        st.Bind(i + 1, values[i]);
    if (!st.Step()) return false;
    Value = st.Column(0);
    return true;
}

void TdmIntfData::SaveFormToLines(const QString& KeyStr, QStringList& Lines)
{
    Lines.clear();
    const QString lang =
        ProgLanguage.Ident == QStringLiteral("Ru") ? QStringLiteral("DFM") : ProgLanguage.Ident;
    QVariant text;
    if (LocateByKeyStr(QStringLiteral("FormData"), KeyStr, lang, text))
        Lines = udmIntfData_impl::TextLines(text.toString());
}

void TdmIntfData::SaveExtPropsToLines(const QString& KeyStr, QStringList& Lines)
{
    Lines.clear();
    QVariant text;
    if (LocateByKeyStr(QStringLiteral("FmExtData"), KeyStr, QStringLiteral("ExtProps"), text))
        Lines = udmIntfData_impl::TextLines(text.toString());
}

int TdmIntfData::LoadSaveEqnDataStr(const QString& FormKey, const QString& CtlHash, QString& Str, bool DoRead)
{
    if (!CtlHash.isEmpty() || !fIntfDevCon->Connected()) return -1;
    if (DoRead) {
        TSQLiteStatement st(fIntfDevCon->Database(),
                            QStringLiteral("SELECT EqnData FROM FmEqnData WHERE FormKey = ?1"));
        st.Bind(1, FormKey);
        if (!st.Step()) return -1;
        Str = st.Column(0).toString();
        return int(Str.size());
    }
    // The installed file stays as shipped: the data folder's copy takes the change.
    if (!TKVPaths::MakeWritable(fIntfDevCon)) return -1;
    TSQLiteStatement st(fIntfDevCon->Database(),
                        QStringLiteral("UPDATE FmEqnData SET EqnData = ?1 WHERE FormKey = ?2"));
    st.Bind(1, Str);
    st.Bind(2, FormKey);
    st.Step();
    return fIntfDevCon->Database().Changes() > 0 ? int(Str.size()) : -1;
}

TdmIntfData::TImageRow TdmIntfData::FindImage(const QString& ImageKey) const
{
    TImageRow row;
    const bool model = ImageKey.endsWith(QLatin1Char('L'));
    TFDConnection* con = model ? fIntfDevCon : fIntfCon;
    if (!con->Connected()) return row;
    const QString table = model ? QStringLiteral("FmImages") : QStringLiteral("tblImages");
    const QString key = model ? ImageKey.chopped(1) : ImageKey;
    {
        TSQLiteStatement count(con->Database(), QStringLiteral("SELECT count(*) FROM %1").arg(table));
        if (count.Step()) row.RowCount = count.Column(0).toInt();
    }
    if (key.isEmpty()) return row;
    TSQLiteStatement st(
        con->Database(),
        QStringLiteral("SELECT ImageName, ImageData, ChartData, ChartWidth, ChartHeight FROM %1 "
                       "WHERE ImageKey = ?1 ORDER BY ImageName LIMIT 1")
            .arg(table));
    st.Bind(1, key);
    if (!st.Step()) return row;
    row.Found = true;
    row.Name = st.Column(0).toString();
    row.Data = st.Column(1).toByteArray();
    row.Chart = st.Column(2).toString();
    row.Size = QSize(st.Column(3).toInt(), st.Column(4).toInt());
    return row;
}

int TdmIntfData::LoadImageDataByName(const QString& ImageName, QIODevice& Stream, QString& ImageKey)
{
    if (!fIntfCon->Connected()) return -1;
    TSQLiteStatement st(
        fIntfCon->Database(),
        QStringLiteral("SELECT ImageKey, ImageData FROM tblImages WHERE ImageName = ?1 LIMIT 1"));
    st.Bind(1, ImageName);
    if (!st.Step()) return -1;
    ImageKey = st.Column(0).toString();
    const QByteArray data = st.Column(1).toByteArray();
    return Stream.write(data) == data.size() ? int(data.size()) : -1;
}

void TdmIntfData::ProcessImageNames(const QStringList& ImageNames, QIODevice* Stream,
                                    const TImageNameProc& Proc)
{
    if (ImageNames.isEmpty() || !Stream || !Proc) return;
    for (const QString& name : ImageNames) {
        if (auto* buffer = qobject_cast<QBuffer*>(Stream)) buffer->buffer().clear();
        Stream->seek(0);
        QString key;
        if (LoadImageDataByName(name, *Stream, key) >= 0) {
            Stream->seek(0);
            Proc(name, key, *Stream);
        }
    }
}

int TdmIntfData::LoadSaveImageData(const QString& ImageKey, QIODevice& Stream, QString& ImageName,
                                   bool DoRead)
{
    const TImageRow row = FindImage(ImageKey);
    if (ImageKey.isEmpty() || ImageKey == QStringLiteral("L")) return row.RowCount;
    if (!DoRead || !row.Found) return -1;
    if (Stream.write(row.Data) != row.Data.size()) return -1;
    ImageName = row.Name;
    return int(row.Data.size());
}

int TdmIntfData::LoadSaveChartData(const QString& ImageKey, QStringList& List, QString& ImageName,
                                   QSize& ImageSize, bool DoRead)
{
    const TImageRow row = FindImage(ImageKey);
    if (ImageKey.isEmpty() || ImageKey == QStringLiteral("L")) return row.RowCount;
    if (!DoRead || !row.Found) return -1;
    List = udmIntfData_impl::TextLines(row.Chart);
    ImageSize = row.Size;
    ImageName = row.Name;
    return int(List.size());
}

} // namespace KV61RT
