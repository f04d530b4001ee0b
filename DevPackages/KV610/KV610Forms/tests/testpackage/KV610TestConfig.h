#pragma once

// The test package's configuration tabs: the output relays KL1 .. KL5 with their mode frame, the event
// journal's masks as a function table, and the user-nameable objects.

#include "KV610/KV610Forms/Units/uChanelFrame.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"

#include <QPointer>

class TKV610_RootInfo;
class TPageControl;

class TfrmKV610Test_KLFrame : public TChnlFrame
{
    Q_OBJECT
public:
    explicit TfrmKV610Test_KLFrame(QObject* AOwner = nullptr);
    void SetDM(Tdm* Value) override;
    void SetChanelId(int Value) override;
    // Records the channel numbers the copies hand on.
    void CopyAddidionData(int ChanelIndex) override { Addition << ChanelIndex; }
    QList<TControl*> Editors;
    QList<int> Addition;
};

class TfrmKV610Test_KLList : public TlstFrame
{
    Q_OBJECT
public:
    explicit TfrmKV610Test_KLList(QObject* AOwner = nullptr);
    void InitInfo(TKV610_RootInfo* Info);
    void FirstActive() override;
    TfrmKV610Test_KLFrame* Frame = nullptr;

private:
    QPointer<TKV610_RootInfo> fInfo;
};

// A page that builds its group boxes whenever an item is bound.
class TfrmKV610Test_FunctionPage : public TfrmFunctionPage
{
    Q_OBJECT
public:
    explicit TfrmKV610Test_FunctionPage(QObject* AOwner = nullptr) : TfrmFunctionPage(AOwner) {}
    void SetDM(Tdm* Value) override;
};

class TfrmKV610Test_EventMaskLst : public TfrmFunctionLst
{
    Q_OBJECT
public:
    explicit TfrmKV610Test_EventMaskLst(QObject* AOwner = nullptr);
    void InitInfo(TKV610_RootInfo* Info);
    void FirstActive() override;
};

class TfrmKV610Test_CustomNameLst : public TfrmFunctionLst
{
    Q_OBJECT
public:
    explicit TfrmKV610Test_CustomNameLst(QObject* AOwner = nullptr);
    void InitInfo(TKV610_RootInfo* Info);
    void FirstActive() override;
};

// Adds the three tabs to a configuration page control.
struct TKV610TestConfigTabs
{
    TfrmKV610Test_KLList* KL = nullptr;
    TfrmKV610Test_EventMaskLst* Events = nullptr;
    TfrmKV610Test_CustomNameLst* Names = nullptr;
    void Create(QObject* Owner, TPageControl* Pgc);
    void Init(TKV610_RootInfo* Info);
};
