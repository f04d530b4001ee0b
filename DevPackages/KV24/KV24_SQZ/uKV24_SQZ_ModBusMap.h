#pragma once

// The KV24-SQZ register map: the family's map over the model database "KV24-SQ", with the menu of the
// configuration presets and the preset columns of table RegData, one BLOB column per hardware variant.

#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TConvertStringList;
class TFDQuery;
class TStrings;

// Maps a register name of a file to today's name (an old-generation name to its register).
using TRegNameTransFunc = std::function<QString(const QString& Name)>;

class TKV24_SQZ_ModBusMap : public TKV61_ModBusMap
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SQZ_ModBusMap(QObject* AOwner = nullptr);
    ~TKV24_SQZ_ModBusMap() override;

    // The preset columns of RegData in the order the preset table reads them.
    static QStringList PresetColumns();

    // The preset menu: source = preset column, conversion = its caption.
    TConvertStringList* ConfigMenuList() const { return FMenuList.get(); }
    TFDQuery* fdqMenus = nullptr;
    TFDQuery* fdqConfig = nullptr;

    void OpenConfigQuery();
    void CloseConfigQuery();
    // The presets of RegDataInfo ("conf") into ConfigMenuList, in row order.
    void FillConfigMenuList();
    // The family's selection dialog over the presets; on OK AColumn and ACaption are the chosen preset's
    // column and caption and the result is true; on cancel both are kept.
    bool SelectConfigItems(QString& AColumn, QString& ACaption);
    // The lines from Start on ("name=value", value decimal or "$" hex) into preset column ConfName: each
    // named configuration register of one word gets the value's low 16 bits, high byte first. Lines whose
    // (translated) name has no such register or whose value is not a number are skipped; a column that is
    // not a preset BLOB column writes nothing. Answers the number of registers written.
    int WriteConfigDataFromList(TStrings* List, const QString& ConfName, const TRegNameTransFunc& ATransFunc,
                                int Start);

private:
    std::unique_ptr<TConvertStringList> FMenuList;
    bool IsPresetBlobColumn(const QString& Column) const;
};
