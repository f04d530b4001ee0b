/*
 * Builds an empty editor form with fixed caption, size, colour and font, and makes bare signal
 * grids whose lifetime follows the owner passed in.
 */
#include "uGenRndEditor.h"

#include "Graphics.h"
#include "uEtherGrid.h"

TfrmGenRndEditor::TfrmGenRndEditor(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("frmGenRndEditor"));
    SetClientWidth(885);
    SetClientHeight(509);
    SetColor(clBtnFace);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11);
}

TEtherGrid* CreateEtherGrid(QObject* AOwner, TWinControl* AParent, TStrings* Holder)
{
    Q_UNUSED(AParent);
    Q_UNUSED(Holder);
    return new TEtherGrid(AOwner);
}
