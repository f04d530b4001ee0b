#pragma once

// Two panels with a splitter between them, sized by a share in percent.

#include "Forms.h"
#include "uLibTypes.h"

#include <array>
#include <cstdint>

class TGroupBox;
class TPanel;
class TSplitter;

// The width of a left- or right-aligned control, the height of a top- or bottom-aligned one, else 0.
int GetAlignedSizeEx(TControl* Control, TAlign Alignment);
void SetAlignedSizeEx(TControl* Control, int Size, TAlign Alignment);
int GetAlignedSize(TControl* Control);
void SetAlignedSize(TControl* Control, int Size);

class TTwoPanelFrame : public TFrame, public IPartialDivision
{
    Q_OBJECT
    Q_INTERFACES(IPartialDivision)
    Q_PROPERTY(int DividerPos READ GetDividerPos WRITE SetDividerPos STORED false)
    Q_PROPERTY(int SharePos READ GetSharePos WRITE SetSharePos STORED false)
public:
    Q_INVOKABLE explicit TTwoPanelFrame(QObject* AOwner = nullptr);
    // Dir -1: panel 0 is the sized one (left or top); 1: panel 1 (right or bottom); else no panels.
    TTwoPanelFrame(QObject* AOwner, TWinControl* AParent, int ASharePercent, bool AHoriz, std::int8_t ADir,
                   bool AWholeArea);

    void AddPanels();
    void AddTwoPanels(TAlign Alignment, int AlignedIndex);
    TPanel* CreatePanel(TAlign Alignment, double Share);
    TSplitter* CreateSplitter(TAlign Alignment);
    TGroupBox* CreateGroupBox(const QString& ACaption, TWinControl* AParent);
    TPanel* GetPanels(int Index) const;
    // With ACreate and no group box at Index yet: a new one titled ACaption in that panel; else the panel.
    TWinControl* GetWinControl(int Index, const QString& ACaption, bool ACreate);
    int GetAlignedControlIndex() const;
    TControl* GetAlignedControl() const;
    int GetDividerPosEx(TAlign& Alignment) const;
    int GetDividerPos() const;
    void SetDividerPos(int Value); // 0 or below: ignored
    int GetSharePos() const;
    void SetSharePos(int Value);

    void SetPercentDivision(int Value) override { SetSharePos(Value); }
    void SetPixelDivision(int Value) override { SetDividerPos(Value); }

private:
    // The frame's size along the aligned panel's axis.
    int FrameSizeFor(TAlign Alignment) const;

    TSplitter* fSplitter = nullptr;
    std::array<TPanel*, 2> fPanels{};
    std::array<TGroupBox*, 2> fGroups{};
    double fShare = 0.5;
    std::int8_t fDir = 0;
    bool fHoriz = false;
};
