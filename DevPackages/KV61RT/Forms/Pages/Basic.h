#pragma once

// The bases of the platform's page frames.

#include "Forms.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"

namespace KV61RT {

// Every platform frame: a caption record for its data and a refresh of its controls.
class TfrmKV61RT_Basic : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61RT_Basic(QObject* AOwner = nullptr) : TFrame(AOwner) {}

    const TDataCaption& DataCaption() const { return fDataCaption; }
    void SetDataCaption(const TDataCaption& Value) { fDataCaption = Value; }
    // Descendants bring their controls up to date with their data.
    virtual void UpdateControlValues() {}

private:
    TDataCaption fDataCaption;
};

// Page frames (grids, work data, About page).
class TfrmKV61RT_Page : public TfrmKV61RT_Basic
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61RT_Page(QObject* AOwner = nullptr) : TfrmKV61RT_Basic(AOwner) {}
};

// List frames.
class TfrmKV61RT_ListBasic : public TfrmKV61RT_Basic
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61RT_ListBasic(QObject* AOwner = nullptr) : TfrmKV61RT_Basic(AOwner) {}
};

} // namespace KV61RT
