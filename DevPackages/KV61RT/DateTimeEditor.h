#pragma once

// The device window's clock dialog: the clock frame in a window of its own.

#include "Forms.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"

namespace KV61RT {

class TKV61RT_DateTimeEdit;
class TKV61RT_Dev_Map;

class TKV61RT_DateTimeEditor : public TForm
{
    Q_OBJECT
public:
    explicit TKV61RT_DateTimeEditor(QObject* AOwner = nullptr);

    void Init(TKV61RT_Dev_Map* Map, const TKV61RTNotifyEvent& OnComplete);

    TKV61RT_DateTimeEdit* DateTimeEdit = nullptr;

private:
    void ResizeProc(QObject* Sender, int Height);
};

// Runs the dialog modally over the map; OnComplete follows a finished clock write.
void ShowDateTimeEditor(TKV61RT_Dev_Map* Map, const TKV61RTNotifyEvent& OnComplete);

} // namespace KV61RT
