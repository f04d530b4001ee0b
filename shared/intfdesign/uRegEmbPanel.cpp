#include "uRegEmbPanel.h"

#include "Controls.h"
#include "Exception.h"
#include "ExtCtrlsExt.h"
#include "TParseUtils.h"
#include "uDesignTypes.h"
#include "uRegCommon.h"
#include "uRegCtlUtils.h"

#include <QPainter>
#include <QPen>

TRegEmbPnl::TRegEmbPnl(QObject* AOwner) : TImagePanel(AOwner), TRegSenderLink(this, adNone)
{
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetShowCaption(false);
    SetCaption(QString());
    SetAlign(alClient);
    SetAutoSize(false);
    fLinkID = NewLinkID();
}

TRegEmbPnl::~TRegEmbPnl()
{
    delete fEmbedControl.data();
    LeaveSender();
}

int TRegEmbPnl::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

// --- the embedded page ---

void TRegEmbPnl::SetEmbedControl(TControl* Control)
{
    fEmbedControl = Control;
}

TControl* TRegEmbPnl::GetEmbedControl()
{
    return fEmbedControl.data();
}

void TRegEmbPnl::ForceFirstShow()
{
    if (fEmbedControl || fTargetStr.isEmpty()) return;
    if (fFirstShowEvent)
        fFirstShowEvent(this, fTargetStr, fTokenStr);
    else
        DrawImage();
    fWasShown = true;
}

int TRegEmbPnl::GetChangeCount()
{
    auto* count = IsDesignMode() ? nullptr : qobject_cast<IChangeCount*>(fEmbedControl.data());
    return count ? count->GetChangeCount() : 0;
}

int TRegEmbPnl::GetRestoreCount()
{
    auto* count = IsDesignMode() ? nullptr : qobject_cast<IRestoreCount*>(fEmbedControl.data());
    return count ? count->GetRestoreCount() : 0;
}

void TRegEmbPnl::RestoreProc(QObject* Sender, int Option)
{
    if (IsDesignMode()) return;
    if (auto* restore = qobject_cast<IRestoreProc*>(fEmbedControl.data())) restore->RestoreProc(Sender, Option);
}

void TRegEmbPnl::LoadComponents()
{
    if (IsDesignMode()) return;
    if (auto* load = qobject_cast<ILoadComponents*>(fEmbedControl.data())) load->LoadComponents();
}

void TRegEmbPnl::SetPageChangeEvent(const TNotifyEvent& Event)
{
    if (auto* events = qobject_cast<IPageChangeEvents*>(fEmbedControl.data())) events->SetPageChangeEvent(Event);
}

void TRegEmbPnl::SetPageChangingEvent(const TTabChangingEvent& Event)
{
    if (auto* events = qobject_cast<IPageChangeEvents*>(fEmbedControl.data()))
        events->SetPageChangingEvent(Event);
}

// --- tokens and indexes ---

void TRegEmbPnl::AcceptTokens(const QString& Value)
{
    fTokenStr = Value;
    if (Value.isEmpty()) return;
    if (!fEmbedControl) {
        fOneTarget = false;
        ForceFirstShow();
    }
    if (auto* tokens = qobject_cast<ITokenAcceptable*>(fEmbedControl.data())) tokens->AcceptTokens(Value);
}

int TRegEmbPnl::GetDataIndex()
{
    auto* list = qobject_cast<IListable*>(fDataSender.data());
    return list ? list->GetCurIndex() : -1;
}

QString TRegEmbPnl::TokenStrDef()
{
    TTemplateRec rec;
    GetTemplateRec(this, Owner(), rec, true, false);
    return rec.TokenSizeStr;
}

QString TRegEmbPnl::ApplyDataIndex(int Index)
{
    QString s = fTokenStr.isEmpty() ? TokenStrDef() : fTokenStr;
    if (Index >= 0) return TParseUtils::SetEquIntValue(s, Index, nullptr);
    if (!s.isEmpty())
        throw Exception(QStringLiteral("TRegEmbPnl.TokenIndex: Failed to ApplyDataIndex with %1").arg(Index));
    return s;
}

void TRegEmbPnl::AcceptIndexValue(int Value)
{
    if (Value < 0) return;
    if (fEmbedControl) {
        fTokenStr = ApplyDataIndex(Value);
        if (auto* tokens = qobject_cast<ITokenAcceptable*>(fEmbedControl.data())) tokens->AcceptTokens(fTokenStr);
        return;
    }
    if (fApplyDataType != adNone) ForceFirstShow();
}

void TRegEmbPnl::ApplyServerChange()
{
    if (!fEmbedControl) {
        if (fApplyDataType != adNone) ForceFirstShow();
        return;
    }
    if (fApplyDataType == adToken) AcceptIndexValue(GetDataIndex());
}

// --- the design-time picture ---

void TRegEmbPnl::SetTargetStr(const QString& Value)
{
    if (Value == fTargetStr) return;
    fTargetStr = Value;
    fPictureShown = false;
    if (Value.isEmpty() || !LoadImage(Value)) ClearPicture();
}

bool TRegEmbPnl::LoadImage(const QString& ImageKey)
{
    if (!IsDesignMode()) return false;
    if (fPictureShown) return true;
    fStream.close();
    fStream.setData(QByteArray());
    fStream.open(QIODevice::ReadWrite);
    fPictureShown = LoadPictureByKey(&fStream, Picture(), ImageKey, true);
    Invalidate();
    return fPictureShown;
}

void TRegEmbPnl::ClearPicture()
{
    Picture()->Clear();
    Invalidate();
}

void TRegEmbPnl::PaintBackground(QPainter& Canvas)
{
    if (!IsDesignMode() || Picture()->Empty()) return;
    const QRect r = ClientRect();
    Canvas.save();
    Canvas.setPen(QPen(Qt::red, 1));
    Canvas.drawLine(r.topLeft(), r.bottomRight());
    Canvas.drawLine(r.bottomLeft(), r.topRight());
    Canvas.restore();
}

TControl* CreateRegEmbPnl(QObject* AOwner, TWinControl* AParent)
{
    auto* panel = new TRegEmbPnl(AOwner);
    if (AParent) panel->SetParent(AParent);
    return panel;
}
