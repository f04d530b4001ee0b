#pragma once

// The logic scheme of one KV24-SQZ protection stage, drawn from the stage's settings: an overcurrent
// stage (with its blocking input and the acceleration by the breaker contact), a current cut-off stage
// or an earth-fault stage (its 3U0 and 3I0 starts and the direction element). The settings page fills
// the paint information from the stage's page and shows the window modally.

#include "KV61/KV61Forms/ufrmKV61_Scheme.h"

#include <QString>

class TKV61Common_Info;

enum TSchemeType
{
    schNone,
    schMTZ,
    schTO,
    schZNZ
};

struct TSchemePaintInfo
{
    int ChannelID = 0;
    int U0Start = 0;   // ZNZ: the 3U0 start in use when 1
    int I0Start = 0;   // ZNZ: the 3I0 start in use when 1
    int Direction = 0; // ZNZ: directional when 1
    QString EntityName;
    QString DIBlock; // a blocking input is drawn only when the text holds "DI"
    QString IWork;
    QString TWork;
    QString UWork;
    QString ChartKind;
    QString BKVName; // MTZ: the breaker-contact input of the acceleration; none when empty
    QString Angle;
    QString AngleWidth;
    QString ACaption;
    TSchemeType SchemeType = schNone;
};

class TKV24_SQ_Scheme : public TfrmKV61_Scheme
{
    Q_OBJECT
public:
    explicit TKV24_SQ_Scheme(QObject* AOwner = nullptr);

    // Takes the device and a copy of the record, chooses the drawing and shows the window modally.
    void ShowScheme(TKV61Common_Info* DevInfo, const TSchemePaintInfo& PaintInfo);
    // Everything of ShowScheme but the modal showing.
    void PrepareScheme(TKV61Common_Info* DevInfo, const TSchemePaintInfo& PaintInfo);
    const TSchemePaintInfo& PaintInfo() const { return fPaintInfo; }

    void On_MTZ_Paint(QObject* Sender);
    void On_TO_Paint(QObject* Sender);
    void On_ZNZ_Paint(QObject* Sender);

private:
    // The overcurrent and cut-off stages share their main line; the acceleration branch only for MTZ.
    void PaintStage(bool WithChart);
    QString Lang(const QString& Text) const;
    QString SpecText() const;
    QSize Area() const;

    TKV61Common_Info* fInfo = nullptr;
    TSchemePaintInfo fPaintInfo;
};
