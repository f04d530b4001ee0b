#pragma once

// A group box of channel tiles of one kind, numbered from MinChanelNumber on, each bound to the
// register the group's name mask gives for its number.

#include "Forms.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"

#include <QList>
#include <QPointer>
#include <cstdint>

class TDBMBRegsAutoFill;
class TGroupBox;
class TMBLetterAutoFill;
class TPanel;

class TfrmMeasIOGroup : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMeasIOGroup(QObject* AOwner = nullptr);

    TGroupBox* grp;
    TPanel* pnlChanels;
    QString GroupCaptionMask;
    QList<TfrmMeasIOChanel*> ChanelList;
    std::uint8_t MinChanelNumber = 1;

    void Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, const QString& RegNameMask,
              const TfrmMeasIOChanelClass& ChanelClas);
    int ChanelCount() const { return fChanelCount; }
    // Builds Value tiles anew (nothing when unchanged) and captions the group with its channel range.
    void SetChanelCount(int Value);
    void DelAllDIChanels();

private:
    TfrmMeasIOChanelClass fChanelClas;
    int fChanelCount = 0;
    QPointer<TMBLetterAutoFill> fDBLetter;
    QPointer<TDBMBRegsAutoFill> fDBAutoFill;
    QString fRegNameMask;
};
