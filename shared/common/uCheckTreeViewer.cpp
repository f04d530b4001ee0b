/*
 * Shows a check tree in a form beside its text lines, and loads or saves it through a query list,
 * a string list or a stream. AcceptParams fills the tree from the caller's object or text, and the
 * two buttons run file passes that use the same object routines on an opened stream.
 * EditObjAsCheckTree drives a whole modal session: it creates the viewer, shows it and writes the
 * tree back to the source object when the user confirms.
 */
#include "uCheckTreeViewer.h"

#include "CheckTreeView.h"
#include "ComCtrls.h"
#include "FileDialogs.h"
#include "ImgList.h"
#include "QueryList.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uBaseConst.h"
#include "uCheckTV.h"
#include "uExtraUtils.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <memory>

namespace uCheckTreeViewer_impl {

// A QPointer turns null when the form is destroyed, so TreeViewer gives null once the modal call
// has ended instead of a dangling address.
QPointer<TCheckTreeViewer> gViewer;
const QString cTreeFilter = QStringLiteral("Tree files (*.tree)|*.tree|Any files (*.*)|*.*");

QString ReadUtf8(QIODevice* Stream)
{
    QByteArray bytes = Stream->readAll();
    // The byte order mark that WriteExported puts first is removed here; otherwise it could end up
    // in the first line and so in a node's text.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

} // namespace uCheckTreeViewer_impl

TCheckTreeViewer::TCheckTreeViewer(QObject* AOwner) : TBaseTreeViewer(AOwner, true)
{
    using namespace uCheckTreeViewer_impl;
    SetCaption(QStringLiteral("Check Tree Viewer"));
    ilNodeImages = new TImageList(this);
    ilNodeImages->SetName(QStringLiteral("ilNodeImages"));
    ilChecks = new TImageList(this);
    ilChecks->SetName(QStringLiteral("ilChecks"));
    CheckTree()->SetImages(ilNodeImages);
    CheckTree()->SetStateImages(ilChecks);
    dlgOpen = new TOpenDialog(this);
    dlgOpen->SetName(QStringLiteral("dlgOpen"));
    dlgOpen->SetDefaultExt(QStringLiteral("tree"));
    dlgOpen->SetFilter(cTreeFilter);
    dlgSave = new TSaveDialog(this);
    dlgSave->SetName(QStringLiteral("dlgSave"));
    dlgSave->SetDefaultExt(QStringLiteral("tree"));
    dlgSave->SetFilter(cTreeFilter);
    btnLoad->SetOnClick(TNotifyEvent([this](QObject*) { LoadTreeFromFile(); }));
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { SaveTreeToFile(); }));
}

TJvCheckTreeView* TCheckTreeViewer::CheckTree() const
{
    // The cast is unchecked, so tvTree must really be a TJvCheckTreeView; the constructor already
    // relies on this when it sets the image lists.
    return static_cast<TJvCheckTreeView*>(tvTree);
}

void TCheckTreeViewer::AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                    const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option)
{
    pnlButtons->SetVisible(!AReadOnly);
    rtfList->Clear();
    if (Obj.IsEmpty()) {
        // The text is put into rtfList first so that the tree is built from its separate lines.
        rtfList->Lines()->SetText(AText);
        ImportTreeFromList(CheckTree(), rtfList->Lines());
    } else {
        LoadTreeFromObject(Obj);
    }
    FinishFilling(ACaption, UpdateProc, AReadOnly, Option);
}

void TCheckTreeViewer::LoadTreeFromObject(TTextViewerSource Obj)
{
    // The query list is tested before the general string list, so an object that is both keeps its
    // nested structure and is not read as flat lines. SaveTreeToObject tests in the same order. A
    // source that fits no branch leaves the tree as it is.
    if (auto* qlist = dynamic_cast<TQueryList*>(Obj.Obj)) {
        ImportTreeFromQueryList(CheckTree(), qlist);
        TStringList lines;
        qlist->ExportToListWithTabs(lines);
        rtfList->Lines()->Assign(lines);
    } else if (auto* list = dynamic_cast<TStrings*>(Obj.Obj)) {
        rtfList->Lines()->Assign(*list);
        ImportTreeFromList(CheckTree(), list);
    } else if (Obj.Stream) {
        rtfList->Lines()->SetText(uCheckTreeViewer_impl::ReadUtf8(Obj.Stream));
        ImportTreeFromList(CheckTree(), rtfList->Lines());
    }
    ShowCounts();
}

// The exported lines also replace the contents of rtfList, so the text shown matches what was
// written to the stream.
void TCheckTreeViewer::WriteExported(QIODevice* Stream)
{
    TStringList lines;
    ExportTreeToList(CheckTree(), &lines);
    rtfList->Lines()->Assign(lines);
    Stream->write("\xEF\xBB\xBF", 3);
    Stream->write(lines.Text().toUtf8());
}

// Loading has moved the stream's position, and the new text may be shorter than the old. Buffers
// and files are emptied so that no old tail remains, and the position goes back to 0 because
// resizing a file does not move it. Other devices are only rewound.
void TCheckTreeViewer::OutputResult(TTextViewerSource Obj)
{
    if (Obj.Stream) {
        if (auto* buffer = qobject_cast<QBuffer*>(Obj.Stream)) buffer->buffer().clear();
        if (auto* file = qobject_cast<QFile*>(Obj.Stream)) file->resize(0);
        Obj.Stream->seek(0);
    }
    SaveTreeToObject(Obj);
}

void TCheckTreeViewer::SaveTreeToObject(TTextViewerSource Obj)
{
    if (auto* qlist = dynamic_cast<TQueryList*>(Obj.Obj))
        ExportTreeToQueryList(CheckTree(), qlist);
    else if (auto* list = dynamic_cast<TStrings*>(Obj.Obj))
        ExportTreeToList(CheckTree(), list);
    else if (Obj.Stream)
        WriteExported(Obj.Stream);
}

void TCheckTreeViewer::GetDefaultFileName()
{
    // A name already set is kept; the default in the user data folder serves just for an empty
    // one.
    if (File_Name.isEmpty())
        File_Name = uBaseTextViewer::UserDataFolder() + QStringLiteral("Default.") + dlgSave->DefaultExt();
}

void TCheckTreeViewer::ShowFileSizeAndTime(const QString& FileName)
{
    sbStatus->Panel(2)->SetText(FileName.isEmpty() ? QString() : uBaseTextViewer::FileSizeAndTimeText(FileName));
    sbStatus->Panel(3)->SetText(FileName);
}

void TCheckTreeViewer::LoadTreeFromFile()
{
    RunFilePass(dlgOpen, true, [this](QIODevice* stream) { LoadTreeFromObject(stream); });
}

void TCheckTreeViewer::SaveTreeToFile()
{
    RunFilePass(dlgSave, false, [this](QIODevice* stream) { SaveTreeToObject(stream); });
}

// Load and save share this pass and differ in the dialog, the open flag and the action. The
// callback has two roles: without a stream it asks the user for a file name and returns the answer
// through name, and with one it runs the action.
void TCheckTreeViewer::RunFilePass(TOpenDialog* Dialog, bool DoOpen,
                                   const std::function<void(QIODevice*)>& Action)
{
    // The starting name comes from the open dialog for saves too.
    if (FIgnoreDefaultName)
        File_Name = QFileInfo(dlgOpen->FileName()).fileName();
    else
        GetDefaultFileName();
    // A file to load that does not exist raises the file-open error to the caller.
    const bool done = ProcessStreamWithFileName(
        File_Name,
        [&](QIODevice* stream, QString& name, bool) {
            if (!stream) return uBaseTextViewer::AskFileName(Dialog, name);
            Action(stream);
            return true;
        },
        DoOpen);
    // The shown file name changes only after a completed pass, so a cancelled dialog leaves the
    // display alone.
    if (done) ShowFileName();
}

namespace uCheckTreeViewer {

// The viewer has no owner, so the caller must delete it; EditObjAsCheckTree does so with a
// unique_ptr.
TCheckTreeViewer* CreateCheckTreeViewer(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                        const TViewerUpdateProc& UpdateProc, std::uint8_t Option)
{
    auto* viewer = new TCheckTreeViewer(nullptr);
    viewer->AcceptParams(Obj, AText, ACaption, UpdateProc, Option & cReadOnly, Option);
    viewer->ShowButtons(Option);
    return viewer;
}

bool EditObjAsCheckTree(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                        const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option)
{
    // CreateCheckTreeViewer takes the read-only state from Option alone, so the bit is forced to
    // agree with AReadOnly, whichever way the caller had set it.
    Option = AReadOnly ? (Option | cReadOnly) : (Option & ~cReadOnly);
    std::unique_ptr<TCheckTreeViewer> viewer(CreateCheckTreeViewer(Obj, AText, ACaption, UpdateProc, Option));
    uCheckTreeViewer_impl::gViewer = viewer.get();
    const bool ok = viewer->ShowModal() == mrOk;
    // The source object is written only here, after the dialog closes with OK, so cancelling
    // leaves it without the edits. Plain text passed in AText has no object to receive the result.
    if (ok && !AReadOnly && !Obj.IsEmpty()) viewer->OutputResult(Obj);
    return ok;
}

bool ViewObjAsCheckTree(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                        const TViewerUpdateProc& UpdateProc, std::uint8_t Option)
{
    return EditObjAsCheckTree(Obj, AText, ACaption, UpdateProc, true, Option);
}

TCheckTreeViewer* TreeViewer()
{
    return uCheckTreeViewer_impl::gViewer;
}

} // namespace uCheckTreeViewer
