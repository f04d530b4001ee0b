#pragma once

// A device window's side of the board dialog, for tests: host texts from a small table, a scripted
// answer to the unsaved-changes question, and the board's memory. In emulation the image is kept in
// the host database (tblBinData, item "ComModule"/"Params"); completions come at once or, when
// Deferred, later from the event loop, as a device line would deliver them.

#include "Events.h"
#include "uComModuleSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class QIODevice;
class TFDConnection;

struct TMemCall
{
    int Start = 0;
    int Size = 0;
    int Option = 0;
    bool Completion = false;
    bool operator==(const TMemCall&) const = default;
};

class TComModuleTestHost
{
public:
    explicit TComModuleTestHost(TFDConnection* Con);

    QByteArray StoredImage() const;
    void StoreImage(const QByteArray& Image);

    int Mem(QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& Done);
    QString LangStr(const QString& Key) const;
    int SaveChange(const QString& Message, QObject* Owner);
    // The dialog's parameters for this host; DBFolder holds ComModule.db.
    TComModuleDlgParams Params(const QString& DBFolder) const;

    bool Deferred = false;
    std::vector<TMemCall> Calls;
    QStringList SaveChangeMessages;
    std::vector<int> SaveChangeAnswers; // taken from the front; 0 when none is left

private:
    void Transfer(QIODevice* Stream, int Start, int Size, int Option);
    TFDConnection* fCon;
};
