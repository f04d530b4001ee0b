/*
 * Provides the common start of the relay schemes: it creates the buttons and the delay editor,
 * derives the units from the panel size and lays out the settings button with gate G. Layout then
 * hands over to the derived class's Build, which may rely on G and the units being there.
 */
#include "uKV610LNb_KLRelayScheme.h"

#include "ExtCtrls.h"
#include "QBPanel.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"

namespace KV610Pattern {

TKLRelayScheme::TKLRelayScheme(QObject* AOwner, int DesignWidth, int DesignHeight, int CaptionCount,
                               const TSchemeUnits& Units)
    : TSchemeFrame(AOwner, DesignWidth, DesignHeight), fCaptionCount(CaptionCount), fUnits(Units)
{
    btnKLSettings = NewButton(QStringLiteral("btnKLSettings"), QStringLiteral("Назначения на физ. реле"));
    btnDI = NewButton(QStringLiteral("btnDI"), QStringLiteral("Назначение лог. вых."));
    edtTWork = NewEditor(QStringLiteral("edtTWork"));
}

TButton* TKLRelayScheme::NewButton(const QString& Name, const QString& Caption)
{
    auto* b = new TButton(this);
    b->SetName(Name);
    b->SetParent(pnl);
    b->SetCaption(Caption);
    return b;
}

TKVSpinEdit* TKLRelayScheme::NewEditor(const QString& Name)
{
    auto* e = new TKVSpinEdit(this);
    e->SetName(Name);
    e->SetParent(pnl);
    e->SetShowRegCaption(false);
    return e;
}

// The block is made at the origin and has to be placed before RecordDelay, which takes the
// editor's position from its final rectangle.
TElIORect* TKLRelayScheme::MakeDelay(TSchemeBuilder& B, const TSchemeLayout& L, const QString&) const
{
    return B.Make(TSchemeKind::Delay, 0, 0, RoundEven(1.2 * L.P), 1.7, 1, 1);
}

const TSchemeElement& TKLRelayScheme::RecordDelay(TSchemeBuilder& B, TElIORect* D, const QString& Editor,
                                                  int Entry) const
{
    // Entry is the index of the block's text in CaptionAr; a missing entry gives an empty caption.
    const TSchemeElement& e = B.Record(Editor, D, CaptionAr.value(Entry));
    // The editor sits inside the block, two pixels off its frame.
    const QRect r = e.Rect;
    B.Control(Editor, QRect(r.left() + 2, r.top() + 2, r.width() - 4, r.height() - 4), 0);
    return e;
}

TElIORect* TKLRelayScheme::MakeGate(TSchemeBuilder& B, int Height, double Ratio, int InCount, TElType Type,
                                    std::initializer_list<int> Inverted)
{
    TElIORect* g = B.Make(TSchemeKind::Logical, 0, 0, Height, Ratio, InCount, 1);
    static_cast<TElLogical*>(g)->ElType = Type;
    for (int i : Inverted)
        g->SetInputType(i, itInversion);
    return g;
}

// Returns a layout with Drawn unset when the size is not positive or, unless AnyCaptionCount is
// set, the number of captions is not exact. Otherwise the units are whole pixels: with divisors
// 14, 10 and 25, a 665 by 337 panel gives U 47, P 33, T 13 and R 11.
TSchemeLayout TKLRelayScheme::Layout(int W, int H) const
{
    TSchemeLayout L;
    if ((!AnyCaptionCount && CaptionAr.size() != fCaptionCount) || W <= 0 || H <= 0) return L;
    L.Drawn = true;
    L.U = W / fUnits.UDiv;
    L.P = H / fUnits.PDiv;
    L.T = H / fUnits.TDiv;
    L.R = L.U / 4;
    // The builder takes T and R by value, so both must be computed before it is made.
    TSchemeBuilder B(L, L.T, L.R);
    const int bh = 3 * L.P;
    const QRect btn(L.U, L.P, RoundEven(0.7 * bh), bh);
    B.Control(QStringLiteral("btnKLSettings"), btn, ButtonFont(L.T));
    TElIORect* g = MakeGate(B, bh, 0.4, 3, fLogic);
    g->SetRect(TSchemeBuilder::Box(btn.left() + btn.width() + L.R, btn.top(), bh, 0.4));
    g->AllInputsType(itArrow);
    B.Record(QStringLiteral("G"), g);
    // Comes last because the derived part looks up G by name and uses its output without a check.
    Build(B, L);
    return L;
}

} // namespace KV610Pattern
