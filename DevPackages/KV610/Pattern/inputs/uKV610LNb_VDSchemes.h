#pragma once

// The LED drawings the configuration page shows: the block schemes of the potential and latching modes
// (with the colour combo and the dialog buttons) and their time diagrams. These plain drawings keep the
// page's controls and names; the output relays' LED schemes take their place when they join.

#include "KV610/KV610Forms/Units/uKV610_frmDiagram.h"

#include <QList>
#include <QStringList>

class TButton;
class TKVComboBox;
class TLabel;

namespace KV610Pattern {

class TVDLedSchemeBase : public TKV610_frmDiagram
{
    Q_OBJECT
public:
    TVDLedSchemeBase(QObject* AOwner, bool Latching);

    TButton* btnVDFunction;
    TButton* btnReset = nullptr; // the latching mode only
    TKVComboBox* cbb;            // the LED's colour bit
    TLabel* lbl;                 // the colour value, 0 or 1
    // The language form the button caption is read under.
    virtual QString LangFormName() const = 0;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool fLatching;
};

class TVDPotentialScheme : public TVDLedSchemeBase
{
    Q_OBJECT
public:
    explicit TVDPotentialScheme(QObject* AOwner = nullptr) : TVDLedSchemeBase(AOwner, false) {}
    QString LangFormName() const override { return QStringLiteral("TfrmVDPotential"); }
};

class TVDFixationScheme : public TVDLedSchemeBase
{
    Q_OBJECT
public:
    explicit TVDFixationScheme(QObject* AOwner = nullptr) : TVDLedSchemeBase(AOwner, true) {}
    QString LangFormName() const override { return QStringLiteral("TfrmFixation"); }
};

class TVDTimeDiagramBase : public TKV610_frmDiagram
{
    Q_OBJECT
public:
    TVDTimeDiagramBase(QObject* AOwner, bool Latching);
    QStringList CaptionAr; // the signal names, top down
    // New signal names, shown at once.
    void SetCaptionAr(const QStringList& Value);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    static constexpr int cTop = 40, cStep = 60;
    bool fLatching;
    QList<TLabel*> fNames;
};

class TVDTimePotential : public TVDTimeDiagramBase
{
    Q_OBJECT
public:
    explicit TVDTimePotential(QObject* AOwner = nullptr) : TVDTimeDiagramBase(AOwner, false) {}
};

class TVDTimeFixation : public TVDTimeDiagramBase
{
    Q_OBJECT
public:
    explicit TVDTimeFixation(QObject* AOwner = nullptr) : TVDTimeDiagramBase(AOwner, true) {}
};

} // namespace KV610Pattern
