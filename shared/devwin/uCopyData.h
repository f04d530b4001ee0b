#pragma once

#include "Classes.h"

#include <QList>
#include <QStringList>
#include <QVector>

class TMBLetter;
class Tdm;

// One pending copy of a channel's settings to other channels: reads the source channel, writes its
// bytes into each destination channel, and confirms the writes to the device with its command only
// when every write was answered normally.
class TCopyData : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCopyData(QObject* AOwner = nullptr);

    Tdm* CopyDM; // owned
    QStringList RegsNameMaskAr;
    QVector<int> DestChanelIndexAr;

    virtual void OnCopyReadAllRegs(TMBLetter* Sender);

    // The module of one destination channel, filled from the source and written; kept (owned by this
    // object) until its writes are answered.
    Tdm* CopyFuncData(int Id, Tdm* SourseDM, const QStringList& RegNameMask, const QString& ChanelIndexMask);

private:
    void DestWritten(Tdm* Dest, int Id);

    int fWritesOutstanding = 0;
    QStringList fFailed;
};
