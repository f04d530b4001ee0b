/*
 * Creates the controls shared by the LED schemes and offers steps that a derived layout calls. The
 * controls are children of the panel, and their names are the keys under which the layout stores
 * their places.
 */
#include "uKV610LNb_VDLedScheme.h"

#include "QBPanel.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"

namespace KV610Pattern {

TVDLedScheme::TVDLedScheme(QObject* AOwner, int DesignWidth, int DesignHeight)
    : TSchemeFrame(AOwner, DesignWidth, DesignHeight)
{
    btnVDFunction = NewButton(QStringLiteral("btnVDFunction"), QStringLiteral("Назначение на VD!"));
    cbb = new TKVComboBox(this);
    cbb->SetName(QStringLiteral("cbb"));
    cbb->SetParent(pnl);
    cbb->SetBitNumber(0);
    lbl = new TLabel(this);
    lbl->SetName(QStringLiteral("lbl"));
    lbl->SetParent(pnl);
    lbl->SetCaption(QStringLiteral("0"));
}

TButton* TVDLedScheme::NewButton(const QString& Name, const QString& Caption)
{
    auto* b = new TButton(this);
    b->SetName(Name);
    b->SetParent(pnl);
    b->SetCaption(Caption);
    return b;
}

void TVDLedScheme::PlaceCombo(TSchemeBuilder& B, const TSchemeLayout& L, int Top, int Left, int Right, int Q)
{
    // The height is twice the text but at least 8 more than it: T = 5 gives 13, T = 9 gives 18.
    const int h = std::max(L.T + 8, 2 * L.T);
    B.Control(QStringLiteral("cbb"), QRect(Left, Top, Right - Left, h), L.T);
    B.Control(QStringLiteral("lbl"), QRect(Right + 3 * Q, Top - L.T - 4, 3 * L.T, L.T + 4), L.T);
}

void TVDLedScheme::AddLed(TSchemeLayout& L, int Left, const TSchemeElement& AG, const TSchemeElement& AR)
{
    // QRect's bottom() is top + height − 1, hence the + 1. AG must lie above AR for a positive
    // height. Each lamp sits level with its gate's output, so the connecting line stays
    // horizontal.
    L.LedRect = QRect(Left, AG.Rect.top(), L.U, AR.Rect.bottom() + 1 - AG.Rect.top());
    const int cx = Left + L.U / 2;
    L.LampRadius = L.U / 4;
    L.Lamps << qMakePair(QPoint(cx, AG.Out().y()), RGB(0, 128, 0))
            << qMakePair(QPoint(cx, AR.Out().y()), RGB(255, 0, 0));
}

} // namespace KV610Pattern
