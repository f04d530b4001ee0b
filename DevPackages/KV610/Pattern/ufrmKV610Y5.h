#pragma once

// The device window of the KV610-Y5 relays: the KV610-VS6 window over the Y5 record, with the "Patches"
// menu whose "БНН" clears the BNN blocking of every input.

#include "uKV610Y5_PatcheBNN.h"
#include "ufrmKV610VS6.h"

#include <QPointer>

class TMenuItem;

class TfrmKV610_Y5 : public TfrmKV610_VS6
{
    Q_OBJECT
public:
    TfrmKV610_Y5(QObject* AOwner, QObject* Info);

    TMenuItem* mmN2;
    TMenuItem* mmPatch;
    TMenuItem* mmBNN;
    // The patch now running, none between runs.
    TPatcheBNN* RunningPatch() const { return fPatch.data(); }
    // Asks for the password again and, once access is granted and no patch runs, starts one.
    void mmBNNClick();

private:
    void StartPatch();
    QPointer<TPatcheBNN> fPatch;
};
