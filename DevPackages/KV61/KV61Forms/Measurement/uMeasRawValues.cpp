/*
 * Collects register values as name=value lines in a read-only memo. One fill is BeginAddValues, an
 * AddValue call for each register, then EndAddValues, and closing the window calls the handler
 * given at creation.
 */
#include "KV61/KV61Forms/Measurement/uMeasRawValues.h"

#include "ExceptionGuard.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"

#include <QCloseEvent>

TfmMeasRawValues::TfmMeasRawValues(QObject* AOwner) : TForm(AOwner)
{
    setWindowFlag(Qt::Tool, true);
    SetName(QStringLiteral("fmMeasRawValues"));
    SetPosition(poScreenCenter);
    resize(320, 360);
    meValues = new TMemo(this);
    meValues->SetName(QStringLiteral("meValues"));
    meValues->SetParent(this);
    meValues->SetAlign(alClient);
    meValues->SetReadOnly(true);
    meValues->SetScrollBars(ssVertical);
}

void TfmMeasRawValues::BeginAddValues()
{
    // fAdding keeps BeginUpdate and EndUpdate paired: a second begin before the end empties the
    // memo again without nesting the update lock.
    if (!fAdding) meValues->Lines()->BeginUpdate();
    fAdding = true;
    meValues->Lines()->Clear();
}

void TfmMeasRawValues::AddValue(const QString& Name, const QString& Value)
{
    meValues->Lines()->Add(Name + u'=' + Value);
}

void TfmMeasRawValues::EndAddValues()
{
    if (fAdding) meValues->Lines()->EndUpdate();
    fAdding = false;
}

void TfmMeasRawValues::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    // The base class decides first, so a refused close does not reach the handler.
    if (event->isAccepted() && OnCloseEvent.Assigned()) Guarded([this] { OnCloseEvent(this); });
}

TfmMeasRawValues* CreateMeasRawValues(const QString& Caption, const TNotifyEvent& OnClose)
{
    auto* form = new TfmMeasRawValues();
    form->SetCaption(Caption);
    form->OnCloseEvent = OnClose;
    return form;
}
