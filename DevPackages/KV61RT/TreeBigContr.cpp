/*
 * Keeps a single form with a settings tree frame on one tab and a spare tab beside it, and hands
 * both out through free functions. CreateTreeBigContr has to run first, since the getters return
 * null while no container exists.
 */
#include "KV61RT/TreeBigContr.h"

#include "ComCtrls.h"
#include "KV61RT/Forms/Trees/Big.h"

#include <QPointer>

namespace KV61RT {

namespace uTreeBigContr_impl {

// Becomes null by itself when the form is destroyed, by its owner or by FreeTreeBigContr, so the
// getters return no dangling pointer and a new container can be created afterwards.
QPointer<TfrmTreeBigContr> gContainer;

} // namespace uTreeBigContr_impl

TfrmTreeBigContr::TfrmTreeBigContr(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("TreeBig Container"));
    SetClientWidth(1164);
    SetClientHeight(600);
    pcPages = new TPageControl(this);
    pcPages->setObjectName(QStringLiteral("pcPages"));
    pcPages->SetParent(this);
    pcPages->SetAlign(alClient);
    tsTreeBig = new TTabSheet(this);
    tsTreeBig->setObjectName(QStringLiteral("tsTreeBig"));
    tsTreeBig->SetCaption(QStringLiteral("TreeBig"));
    tsTreeBig->SetPageControl(pcPages);
    tsExtra = new TTabSheet(this);
    tsExtra->setObjectName(QStringLiteral("tsExtra"));
    tsExtra->SetCaption(QStringLiteral("Extra"));
    tsExtra->SetPageControl(pcPages);
    Virt_TreeBig = new TfrmTreeBig(this);
    Virt_TreeBig->setObjectName(QStringLiteral("Virt_TreeBig"));
    Virt_TreeBig->SetParent(tsTreeBig);
    Virt_TreeBig->SetAlign(alClient);
}

void CreateTreeBigContr(QObject* AOwner)
{
    if (!uTreeBigContr_impl::gContainer) uTreeBigContr_impl::gContainer = new TfrmTreeBigContr(AOwner);
}

void FreeTreeBigContr()
{
    // Deleting null does nothing, so a call without a container is harmless.
    delete uTreeBigContr_impl::gContainer.data();
}

TfrmTreeBigContr* GetTreeBigOwner()
{
    return uTreeBigContr_impl::gContainer;
}

TfrmTreeBig* GetTreeBigObject()
{
    return uTreeBigContr_impl::gContainer ? uTreeBigContr_impl::gContainer->Virt_TreeBig : nullptr;
}

TWinControl* GetExtraWinControl(int)
{
    return uTreeBigContr_impl::gContainer ? uTreeBigContr_impl::gContainer->tsExtra : nullptr;
}

} // namespace KV61RT
