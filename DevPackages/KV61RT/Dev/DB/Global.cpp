#include "KV61RT/Dev/DB/Global.h"

#include "KV61RT/DB/Utils.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/Libs.h"
#include "KV61RT/Lib/RegInfo/RegPath.h"
#include "KV61RT/RegInfoComp.h"
#include "TFDConnection.h"
#include "uLangIdent.h"
#include "uProgSettings.h"

#include <QVariant>

namespace KV61RT {

TKV61RT_Dev_DB_Global::TKV61RT_Dev_DB_Global(QObject* AOwner) : TKV61RT_Lib_DB(AOwner) {}
TKV61RT_Dev_DB_Global::~TKV61RT_Dev_DB_Global() = default;

void TKV61RT_Dev_DB_Global::Create()
{
    TKV61RT_Lib_DB::Create();
    if (!fMBInfoLib) fMBInfoLib = new TMBInfoLib(this);
    fRegInfoComp = std::make_unique<TRegInfoComparer>();
}

TRegInfoComparer* TKV61RT_Dev_DB_Global::GetRegInfoComparer()
{
    if (!fCompIsReady && fRegInfoComp) {
        fRegInfoComp->LoadConditions(GetStorageStrValue(QStringLiteral("RegInfoComp\\Conditions")));
        fCompIsReady = true;
    }
    return fRegInfoComp.get();
}

void TKV61RT_Dev_DB_Global::InitDB(const QString& Path)
{
    TKV61RT_Lib_DB::InitDB(Path);
    if (!fCon->Connected()) return;
    ExecSQLAndEnumRec(QStringLiteral("SELECT * FROM tblMBInfo;"), {}, [this](const TDBRow& r) {
        const QString name = r.Str(QStringLiteral("Name"));
        if (fMBInfoLib->Find(name)) return;
        fMBInfoLib->AddItem(new TMBInfo(name, quint8(r.Int(QStringLiteral("ReadFunc"))),
                                        quint8(r.Int(QStringLiteral("WriteFunc"))),
                                        quint8(r.Int(QStringLiteral("ByteInReg")))));
    });
    LoadMeasCaptions(LangIdent::IsWellFormed(ProgLanguage.Ident) ? ProgLanguage.Ident : QStringLiteral("Ru"));
    InitLineColor();
}

void TKV61RT_Dev_DB_Global::InitLineColor()
{
    const int v = StorageIntValueDef(QStringLiteral("Grids\\SelectLineColor"), 0);
    fSelectLineColor = v == 0 ? cDefSelectLineColor : v;
}

void TKV61RT_Dev_DB_Global::SetSelectLineColor(int Value)
{
    if (Value == fSelectLineColor) return;
    fSelectLineColor = Value;
    SetStorageIntValue(QStringLiteral("Grids\\SelectLineColor"), Value);
}

void TKV61RT_Dev_DB_Global::LoadMeasCaptions(const QString& Lang)
{
    fUnitCaps.clear();
    ExecSQLAndEnumRec(
        QStringLiteral("SELECT Meas_Units.Name, Meas_Units.MeasType, Meas_Units.SubName,"
                       " Meas_Captions.Caption FROM Meas_Units LEFT JOIN Meas_Captions"
                       " ON (Meas_Units.Link = Meas_Captions.Link) WHERE Meas_Captions.Lang = :Lang"),
        {Lang}, [this](const TDBRow& r) {
            fUnitCaps.push_back({r.Str(QStringLiteral("Name")), r.Str(QStringLiteral("MeasType")),
                                 r.Str(QStringLiteral("SubName")), r.Str(QStringLiteral("Caption"))});
        });
}

QString TKV61RT_Dev_DB_Global::GetMeasCaption(const QString& Name, const QString& MeasType,
                                              const QString& SubName) const
{
    for (const TMeasCaption& m : fUnitCaps)
        if (m.Name == Name && m.MeasType == MeasType && m.SubName == SubName) return m.Caption;
    return {};
}

QString TKV61RT_Dev_DB_Global::GetMeasCaptionbyPath(const QString& RegPath) const
{
    TRegPath path;
    path.Init(RegPath);
    const int n = path.LevelsCount();
    if (n <= 3) return {};
    return GetMeasCaption(path.GetLevels(n - 3), path.GetLevels(n - 2), path.GetLevels(n - 1));
}

QString TKV61RT_Dev_DB_Global::CheckedLangColumn(const QString& Lang) const
{
    if (!LangIdent::IsWellFormed(Lang) || !DBUtils::IsTableColumn(fCon, QStringLiteral("CtlCaptions"), Lang))
        throw TKV61RT_Exception(this, QStringLiteral("Column '%1' not in table 'CtlCaptions'").arg(Lang));
    return LangIdent::QuotedColumn(Lang);
}

bool TKV61RT_Dev_DB_Global::FindCtlCaptionIndex(const QString& Key, const QString& Item, int& Index) const
{
    CheckConnection();
    const QVariant last = fCon->ExecSQLScalar(QStringLiteral("SELECT max(ID) FROM CtlCaptions"));
    Index = last.isNull() ? 1 : last.toInt() + 1;
    if (last.isNull()) return false;
    QVariant id = fCon->ExecSQLScalar(
        QStringLiteral("SELECT ID FROM CtlCaptions WHERE Key = ?1 COLLATE NOCASE AND Item = ?2 COLLATE NOCASE"
                       " ORDER BY ID LIMIT 1"),
        {Key, Item});
    if (id.isNull() && Key.isEmpty() && !Item.isEmpty())
        id = fCon->ExecSQLScalar(QStringLiteral("SELECT ID FROM CtlCaptions WHERE Key IS NULL AND"
                                                " Item = ?1 COLLATE NOCASE ORDER BY ID LIMIT 1"),
                                 {Item});
    if (id.isNull()) return false;
    Index = id.toInt();
    return true;
}

bool TKV61RT_Dev_DB_Global::FindCtlCaption(const QString& Key, const QString& Item, const QString& Lang,
                                           QString* ACaption, int* PIndex) const
{
    int index = 0;
    if (!FindCtlCaptionIndex(Key, Item, index)) return false;
    if (PIndex) *PIndex = index;
    if (ACaption && !Lang.isEmpty())
        *ACaption =
            fCon->ExecSQLScalar(
                    QStringLiteral("SELECT %1 FROM CtlCaptions WHERE ID = ?1").arg(CheckedLangColumn(Lang)),
                    {index})
                .toString();
    return true;
}

void TKV61RT_Dev_DB_Global::AddCtlCaption(const QString& Key, const QString& Item, const QString& Lang,
                                          const QString& ACaption)
{
    const QString column = CheckedLangColumn(Lang);
    int index = 0;
    const bool found = FindCtlCaptionIndex(Key, Item, index);
    if (!PrepareWrite()) return;
    if (found)
        fCon->ExecSQL(
            QStringLiteral("UPDATE CtlCaptions SET Key = ?1, Item = ?2, %1 = ?3 WHERE ID = ?4").arg(column),
            {Key, Item, ACaption, index});
    else
        fCon->ExecSQL(
            QStringLiteral("INSERT INTO CtlCaptions (ID, Key, Item, %1) VALUES (?1, ?2, ?3, ?4)").arg(column),
            {index, Key, Item, ACaption});
}

void TKV61RT_Dev_DB_Global::AddCtlCaption(QObject* Obj, const QString& Key, const QString& AName,
                                          const QString& ACaption)
{
    if (!Obj) return;
    const QString name = AName.isEmpty() ? Obj->objectName() : AName;
    QString caption = ACaption;
    if (caption.isEmpty()) caption = Obj->property("Caption").toString();
    if (caption.isEmpty()) caption = Obj->property("text").toString();
    if (!caption.isEmpty()) AddCtlCaption(Key, name, QStringLiteral("Ru"), caption);
}

void TKV61RT_Dev_DB_Global::LoadCtlPropValues(QObject* Obj, const QStringList& PropNames) const
{
    if (!Obj) return;
    const QString lang =
        LangIdent::IsWellFormed(ProgLanguage.Ident) ? ProgLanguage.Ident : QStringLiteral("Ru");
    for (const QString& prop : PropNames) {
        QString caption;
        if (!FindCtlCaption(prop, Obj->objectName(), lang, &caption) || caption.isEmpty()) continue;
        caption.replace(QStringLiteral("\\s"), QStringLiteral(" "));
        Obj->setProperty(prop.toUtf8().constData(), caption);
    }
}

void TKV61RT_Dev_DB_Global::LoadCtlPropValues(const QList<QObject*>& Objs, const QStringList& PropNames) const
{
    for (QObject* obj : Objs)
        LoadCtlPropValues(obj, PropNames);
}

bool TKV61RT_Dev_DB_Global::LoadCtlCaption(QObject* Obj, const QString& Key, const QString& AName,
                                           const char* PropName) const
{
    if (!Obj) return false;
    const QString item = AName.isEmpty() ? Obj->objectName() : AName;
    const QString lang =
        LangIdent::IsWellFormed(ProgLanguage.Ident) ? ProgLanguage.Ident : QStringLiteral("Ru");
    QString caption;
    if (!FindCtlCaption(Key, item, lang, &caption)) return false;
    caption.replace(QStringLiteral("\\s"), QStringLiteral(" "));
    return Obj->setProperty(PropName, caption);
}

} // namespace KV61RT
