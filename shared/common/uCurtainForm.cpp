#include "uCurtainForm.h"

#include "Exception.h"
#include "ExtCtrlsExt.h"

#include <QPointer>

namespace uCurtainForm_impl {
QPointer<TfmCurtain> gCurtain;
QPointer<TForm> gHost;
} // namespace uCurtainForm_impl

TfmCurtain::TfmCurtain(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("Curtain Form (Caption is hidden)"));
    SetClientWidth(384);
    SetClientHeight(269);
    imgCurtain = new TImage(this);
    imgCurtain->SetName(QStringLiteral("imgCurtain"));
    imgCurtain->SetParent(this);
    imgCurtain->SetAlign(alClient);
}

void TfmCurtain::AcceptFormImage(TForm* Form)
{
    if (!Form) return;
    SetBorderStyle(bsNone);
    SetBorderIcons(TBorderIcons());
    const QImage image = Form->grab(Form->rect()).toImage();
    imgCurtain->Picture()->SetImage(image);
    // Laid over the host as a child: top-level windows placed at screen points are not reliable on
    // every window system.
    setParent(Form, Qt::Widget);
    SetBounds(0, 0, image.width(), image.height());
    raise();
}

void ShowCurtainForm(TForm* Form)
{
    using namespace uCurtainForm_impl;
    if (!gCurtain) gCurtain = new TfmCurtain(nullptr);
    gCurtain->AcceptFormImage(Form);
    gHost = Form;
    gCurtain->SetVisible(true);
}

void CloseCurtainForm(TForm* Form)
{
    using namespace uCurtainForm_impl;
    if (Form != gHost.data())
        throw Exception(QStringLiteral("Host Form is not the same as it was on the Create moment"));
    delete gCurtain.data();
    gHost.clear();
}

TfmCurtain* fmCurtain()
{
    return uCurtainForm_impl::gCurtain;
}
