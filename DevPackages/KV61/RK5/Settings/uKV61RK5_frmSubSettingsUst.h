#pragma once

// The page control of one setting group of the KV61-RK5: one tab per protection stage, each with its
// stage page. A relay whose software version starts with "2" has ZPN stages where the others have OBR
// stages; the tabs of the stages the relay lacks are hidden and hold no page. The pages are made on the
// first activation; a page builds its controls when its tab is first shown.

#include "uFrmPageControl.h"

#include <QList>
#include <QPointer>
#include <QString>

class TKV61RK5_Info;
class TTabSheet;

// Which relays have the stage of a tab.
enum class TStageTabShown
{
    Always,
    BeforeV2, // software versions not starting with "2"
    FromV2,   // software versions starting with "2"
};

// Makes the stage page of a tab for one setting group, and gives it the device object.
struct TStagePageMaker
{
    TfrmPage* (*Create)(QObject* Owner) = nullptr;
    void (*Init)(TfrmPage* Page, TKV61RK5_Info* Info) = nullptr;
};

struct TStageTab
{
    QString Tab;   // "tsMTZ1"
    QString Stage; // the page's name is "frame" + Stage + "_" + group
    TStageTabShown Shown = TStageTabShown::Always;
    TStagePageMaker Group1;
    TStagePageMaker Group2;
};

class TfrmSubSettingsRK5Ust : public TfrmPageControl
{
    Q_OBJECT
public:
    TfrmSubSettingsRK5Ust(int Group, QObject* AOwner = nullptr);

    // The fifteen stage tabs of this model in their order.
    static const QList<TStageTab>& Tabs();
    // The stage tabs this group page shows (another model's table on a sister model's page).
    const QList<TStageTab>& StageTabs() const { return *fTabs; }
    // A software version text that selects the ZPN stages instead of the OBR stages.
    static bool IsV2(const QString& POVers) { return POVers.startsWith(QLatin1Char('2')); }

    int Group() const { return fGroup; }
    TKV61RK5_Info* fInfoRK5 = nullptr; // not owned
    void Init(TKV61RK5_Info* Info) { fInfoRK5 = Info; }

    TTabSheet* Sheet(int Order) const { return fSheets.value(Order); }
    // The stage page on the tab of that order; nullptr when the tab holds none.
    TfrmPage* Page(int Order) const { return fPages.value(Order).data(); }

    // Makes the stage pages of the tabs the relay has, each placed and given the device object.
    void FirstActive() override;

protected:
    // A sister model's group page: its own table of stage tabs, which must outlive the page.
    TfrmSubSettingsRK5Ust(int Group, const QList<TStageTab>& StageTabs, QObject* AOwner);
    // The captions of the model's language table; called by the group's own class.
    void LoadCaptions();

private:
    // Activates the page control and the page on its tab, then reads it; no tab is restored.
    void LoadGroup();

    int fGroup;
    const QList<TStageTab>* fTabs;
    QList<TTabSheet*> fSheets;
    QList<QPointer<TfrmPage>> fPages;
};

class TfrmSubSettingsRK5Ust1 : public TfrmSubSettingsRK5Ust
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSubSettingsRK5Ust1(QObject* AOwner = nullptr);
};

class TfrmSubSettingsRK5Ust2 : public TfrmSubSettingsRK5Ust
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSubSettingsRK5Ust2(QObject* AOwner = nullptr);
};
