#pragma once

// The window of one KV61-VS5 relay: the KV61-RK5 device window under this model's names, with this
// model's information page and configuration tab and, until their pages come, empty pages on the
// settings, measurement, log and oscillogram tabs. The factory settings come from the model database's stored
// device values (the relay's own password left out of them).

#include "ufrmKV61RK5.h"

namespace KV61VS5 {

class TKV61VS5_Info;

class TfrmKV61VS5 : public TfrmKV61RK5
{
    Q_OBJECT
public:
    // DevInfo must be a KV61-VS5 device object (else the model's "DevInfo" text is raised).
    TfrmKV61VS5(QObject* AOwner, QObject* DevInfo);

    TKV61VS5_Info* InfoVS5() const;

    // Reads the password, and with access and the user's yes writes the model database's factory
    // settings to the relay; the page control reads again afterwards.
    void mmDefaultUstToDevClick() override;

private:
    // A device object of this model; else the model's "DevInfo" text is raised before anything is made.
    static QObject* CheckedInfo(QObject* DevInfo);
    void WriteFactorySettings();
};

} // namespace KV61VS5

using TfrmKV61VS5 = KV61VS5::TfrmKV61VS5;
