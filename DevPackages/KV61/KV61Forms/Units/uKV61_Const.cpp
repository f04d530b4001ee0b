#include "uKV61_Const.h"

namespace KV61 {

QString setTitleSave;
QString setTitleOpen;
QString setFilter;
QString conTitleSave;
QString conTitleOpen;
QString conFilter;

QString InfoRegName(TInfoRegValueType Type)
{
    switch (Type) {
    case irvVersion:
        return QStringLiteral("INFO_VERPO");
    case irvSerial:
        return QStringLiteral("INFO_SN");
    case irvSpec:
        return QStringLiteral("INFO_COD");
    }
    return {};
}

namespace {

// Empties the dialog texts when the library unloads, as its finalization always did.
struct TDialogTextsReset
{
    ~TDialogTextsReset()
    {
        for (QString* s :
             {&setTitleSave, &setTitleOpen, &setFilter, &conTitleSave, &conTitleOpen, &conFilter})
            s->clear();
    }
} DialogTextsReset;

} // namespace

} // namespace KV61
