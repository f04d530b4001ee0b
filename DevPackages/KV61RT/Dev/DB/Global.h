#pragma once

#include "KV61RT/Lib/DB.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace KV61RT {

class TMBInfoLib;
class TRegInfoComparer;

// The database every device of the platform shares: Modbus access descriptions, the common clusters,
// measurement and control captions and the grid colours.
class TKV61RT_Dev_DB_Global : public TKV61RT_Lib_DB
{
    Q_OBJECT
public:
    static constexpr int cDefSelectLineColor = 15389333; // $EAD295

    explicit TKV61RT_Dev_DB_Global(QObject* AOwner = nullptr);
    ~TKV61RT_Dev_DB_Global() override;

    void Create() override;
    void InitDB(const QString& Path) override;

    TMBInfoLib* MBInfoLib() const { return fMBInfoLib; }
    // Loads the conditions of "RegInfoComp\Conditions" on first use.
    TRegInfoComparer* GetRegInfoComparer();

    void InitLineColor();
    int SelectLineColor() const { return fSelectLineColor; }
    void SetSelectLineColor(int Value);

    // The caption of the measurement entry with exactly these names in the program language.
    QString GetMeasCaption(const QString& Name, const QString& MeasType, const QString& SubName) const;
    // For a path of more than three levels: the entry of its last three levels; else empty.
    QString GetMeasCaptionbyPath(const QString& RegPath) const;
    // Rereads the measurement captions for a language.
    void LoadMeasCaptions(const QString& Lang);

    // Control captions. Keys and items compare without case; Index is the row's ID when found, else
    // the next free ID (1 for an empty table).
    bool FindCtlCaptionIndex(const QString& Key, const QString& Item, int& Index) const;
    bool FindCtlCaption(const QString& Key, const QString& Item, const QString& Lang, QString* ACaption,
                        int* PIndex = nullptr) const;
    void AddCtlCaption(const QString& Key, const QString& Item, const QString& Lang, const QString& ACaption);
    // The object's caption (AName: its object name by default; ACaption: its "Caption" or "text" property
    // by default) stored as the Russian caption of Key.
    void AddCtlCaption(QObject* Obj, const QString& Key, const QString& AName = {},
                       const QString& ACaption = {});
    // For each property P: the caption of key P and the object's name in the program language, "\s" shown
    // as a blank, written to P when not empty.
    void LoadCtlPropValues(QObject* Obj, const QStringList& PropNames) const;
    void LoadCtlPropValues(const QList<QObject*>& Objs, const QStringList& PropNames) const;
    // The caption of the control (its object name when AName is empty) in the program language, "\s"
    // shown as a blank, written to its property PropName. False when there is none.
    bool LoadCtlCaption(QObject* Obj, const QString& Key, const QString& AName, const char* PropName) const;

private:
    struct TMeasCaption
    {
        QString Name, MeasType, SubName, Caption;
    };
    QString CheckedLangColumn(const QString& Lang) const;

    TMBInfoLib* fMBInfoLib = nullptr; // owned as a child
    std::unique_ptr<TRegInfoComparer> fRegInfoComp;
    bool fCompIsReady = false;
    int fSelectLineColor = cDefSelectLineColor;
    std::vector<TMeasCaption> fUnitCaps;
};

} // namespace KV61RT
