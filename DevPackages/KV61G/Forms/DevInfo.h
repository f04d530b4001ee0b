#pragma once

// A frame that lists what each position of a KV61G device's type code means, after the model's
// description in the storage key "DevInfoSpec\Spec.Ru" of its device map (INI text: [CodeNames] names the
// positions, 0 being the whole code; [CodeN] gives the meaning of each character at position N).

#include "Forms.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

class QTableWidget;
class TGroupBox;

namespace KV61RT {
class TKV61RT_Dev;
class TKV61RT_Dev_Map;
} // namespace KV61RT

namespace KV61G {

// (caption, meaning) in the order of the [CodeNames] lines.
using TSpecRows = QList<QPair<QString, QString>>;

class TfrmKV61G_DevInfo : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61G_DevInfo(QObject* AOwner = nullptr);

    void Init(KV61RT::TKV61RT_Dev* Dev);
    // Fills the list from the description and the device's code.
    void DecodeTypeCode();
    QTableWidget* lstSpec() const { return fList; }

    // The rows a description gives for a code. Positions count from 1; a position that is no number
    // counts as 0 (the whole code); one below 0 or past the code gives an empty meaning, a character
    // its section lacks "0".
    static TSpecRows DecodeSpec(const QString& Description, const QString& Code);

private:
    QPointer<KV61RT::TKV61RT_Dev> fDev;
    QPointer<KV61RT::TKV61RT_Dev_Map> fMap;
    TGroupBox* gbxSpec = nullptr;
    QTableWidget* fList = nullptr;
};

} // namespace KV61G
