#pragma once

// The descriptor of a KV61G model: the KV61RT descriptor (identification reply, device objects per slave
// address) opening the model's KV61G window instead of a KV61RT one.

#include "KV61RT/InfoCreate.h"

namespace KV61G {

class TKV61G_MainForm;

class TKV61G_InfoCreate : public KV61RT::TKV61RT_InfoCreate
{
public:
    // The last window opened through this descriptor (the platform's Child); nullptr once it is gone.
    QWidget* KV61GChild() const { return Child(); }

protected:
    // Every model overrides this to make its own window class; the platform has none to offer.
    virtual TKV61G_MainForm* CreateKV61GMainForm(QObject* AOwner);
    // The KV61G window instead of a KV61RT one; the rest of opening it is the platform's.
    QWidget* OpenDevForm(QObject* AOwner, KV61RT::TKV61RT_Dev* Dev) override;
};

} // namespace KV61G
