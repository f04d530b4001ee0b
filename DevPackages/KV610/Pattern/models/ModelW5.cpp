// The record of model KV610-W5: the W4 record without the DO, DT and DN protections, with its own window
// class and emulation window.

#include "KV610/Pattern/models/ModelW4W5.h"

#include "KV610/Pattern/ufrmKV610W4.h"

namespace KV610Pattern {

namespace {
QPointer<QWidget> gW5EmulWindow;
} // namespace

const TKV610PatternModel& ModelW5()
{
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m = MakeModelW4W5(false);
        m.CreateWindow = [](QObject* Owner, QObject* Info) -> QWidget* { return new TfrmKV610W5(Owner, Info); };
        m.EmulWindow = &gW5EmulWindow;
        return m;
    }();
    return model;
}

} // namespace KV610Pattern
