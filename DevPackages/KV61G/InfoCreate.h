#pragma once

// The descriptor of a KV61G model: the KV61RT descriptor (identification reply, device objects per slave
// address) opening the model's KV61G window instead of a KV61RT one.

#include "KV61RT/InfoCreate.h"

#include <QPointer>

namespace KV61G {

class TKV61G_MainForm;

class TKV61G_InfoCreate : public KV61RT::TKV61RT_InfoCreate
{
public:
    // nullptr for a DevInfo this descriptor did not make. A window whose Init raises is freed and the
    // exception passed on.
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override;
    // The last window opened through this descriptor; nullptr once it is gone.
    QWidget* KV61GChild() const;

protected:
    // Every model overrides this to make its own window class; the platform has none to offer.
    virtual TKV61G_MainForm* CreateKV61GMainForm(QObject* AOwner);

private:
    QPointer<QWidget> fKV61GChild;
};

} // namespace KV61G
