#include "uTwoPanels.h"

#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "StdCtrls.h"

#include <cmath>

namespace uTwoPanels_impl {

// To the nearest integer, a half to the even neighbour.
int RoundHalfEven(double v)
{
    return int(std::nearbyint(v));
}

bool Horizontal(TAlign a)
{
    return a == alLeft || a == alRight;
}

bool Vertical(TAlign a)
{
    return a == alTop || a == alBottom;
}

} // namespace uTwoPanels_impl

int GetAlignedSizeEx(TControl* Control, TAlign Alignment)
{
    if (!Control) return 0;
    if (uTwoPanels_impl::Horizontal(Alignment)) return Control->Width();
    if (uTwoPanels_impl::Vertical(Alignment)) return Control->Height();
    return 0;
}

void SetAlignedSizeEx(TControl* Control, int Size, TAlign Alignment)
{
    if (!Control) return;
    if (uTwoPanels_impl::Horizontal(Alignment)) Control->SetWidth(Size);
    else if (uTwoPanels_impl::Vertical(Alignment)) Control->SetHeight(Size);
}

int GetAlignedSize(TControl* Control)
{
    return Control ? GetAlignedSizeEx(Control, Control->Align()) : 0;
}

void SetAlignedSize(TControl* Control, int Size)
{
    if (Control) SetAlignedSizeEx(Control, Size, Control->Align());
}

TTwoPanelFrame::TTwoPanelFrame(QObject* AOwner) : TFrame(AOwner) {}

TTwoPanelFrame::TTwoPanelFrame(QObject* AOwner, TWinControl* AParent, int ASharePercent, bool AHoriz,
                               std::int8_t ADir, bool AWholeArea)
    : TFrame(AOwner), fShare(ASharePercent / 100.0), fDir(ADir), fHoriz(AHoriz)
{
    SetParent(AParent);
    if (AWholeArea) SetAlign(alClient);
    AddPanels();
}

void TTwoPanelFrame::AddPanels()
{
    if (fDir == -1) AddTwoPanels(fHoriz ? alLeft : alTop, 0);
    else if (fDir == 1) AddTwoPanels(fHoriz ? alRight : alBottom, 1);
}

void TTwoPanelFrame::AddTwoPanels(TAlign Alignment, int AlignedIndex)
{
    const int other = 1 - AlignedIndex;
    fPanels[AlignedIndex] = CreatePanel(Alignment, AlignedIndex == 0 ? fShare : 1 - fShare);
    fSplitter = CreateSplitter(Alignment);
    fPanels[other] = CreatePanel(alClient, 0);
}

TPanel* TTwoPanelFrame::CreatePanel(TAlign Alignment, double Share)
{
    using uTwoPanels_impl::RoundHalfEven;
    auto* panel = new TPanel(this);
    panel->SetParent(this);
    if (uTwoPanels_impl::Horizontal(Alignment)) panel->SetWidth(RoundHalfEven(Share * (ClientWidth() - 4)));
    else if (uTwoPanels_impl::Vertical(Alignment)) panel->SetHeight(RoundHalfEven(Share * (ClientHeight() - 4)));
    panel->SetAlign(Alignment);
    return panel;
}

TSplitter* TTwoPanelFrame::CreateSplitter(TAlign Alignment)
{
    auto* splitter = new TSplitter(this);
    splitter->SetParent(this);
    splitter->SetAlign(Alignment);
    return splitter;
}

TGroupBox* TTwoPanelFrame::CreateGroupBox(const QString& ACaption, TWinControl* AParent)
{
    auto* box = new TGroupBox(this);
    box->SetParent(AParent ? AParent : this);
    box->SetCaption(ACaption);
    box->SetAlign(alClient);
    return box;
}

TPanel* TTwoPanelFrame::GetPanels(int Index) const
{
    return Index >= 0 && Index <= 1 ? fPanels[Index] : nullptr;
}

TWinControl* TTwoPanelFrame::GetWinControl(int Index, const QString& ACaption, bool ACreate)
{
    TPanel* panel = GetPanels(Index);
    if (ACreate && panel && !fGroups[Index]) {
        // The group box titles its own panel, so it goes inside that panel.
        fGroups[Index] = CreateGroupBox(ACaption, panel);
        return fGroups[Index];
    }
    return panel;
}

int TTwoPanelFrame::GetAlignedControlIndex() const
{
    for (int i = 0; i < 2; ++i)
        if (fPanels[i] && fPanels[i]->Align() != alClient) return i;
    return -1;
}

TControl* TTwoPanelFrame::GetAlignedControl() const
{
    const int i = GetAlignedControlIndex();
    return i < 0 ? nullptr : fPanels[i];
}

int TTwoPanelFrame::GetDividerPosEx(TAlign& Alignment) const
{
    TControl* c = GetAlignedControl();
    if (!c) {
        Alignment = alClient;
        return -1;
    }
    Alignment = c->Align();
    return GetAlignedSizeEx(c, Alignment);
}

int TTwoPanelFrame::GetDividerPos() const
{
    TAlign a;
    return GetDividerPosEx(a);
}

void TTwoPanelFrame::SetDividerPos(int Value)
{
    if (Value > 0) SetAlignedSize(GetAlignedControl(), Value);
}

int TTwoPanelFrame::FrameSizeFor(TAlign Alignment) const
{
    return uTwoPanels_impl::Horizontal(Alignment) ? Width() : Height();
}

int TTwoPanelFrame::GetSharePos() const
{
    TControl* c = GetAlignedControl();
    const int whole = c ? FrameSizeFor(c->Align()) : 0;
    if (whole <= 0) return -1;
    return uTwoPanels_impl::RoundHalfEven(GetAlignedSize(c) * 100.0 / whole);
}

void TTwoPanelFrame::SetSharePos(int Value)
{
    TControl* c = GetAlignedControl();
    if (c) SetAlignedSize(c, uTwoPanels_impl::RoundHalfEven(Value * 0.01 * FrameSizeFor(c->Align())));
}
