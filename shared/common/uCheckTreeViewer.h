#pragma once

#include "uBaseTreeViewer.h"

class QIODevice;
class TImageList;
class TJvCheckTreeView;
class TOpenDialog;
class TSaveDialog;

// The tree viewer for check trees: nodes with a check box or a radio item, a tick and a picture,
// loaded from and saved to ".tree" files (UTF-8 with the byte-order mark).
class TCheckTreeViewer : public TBaseTreeViewer
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCheckTreeViewer(QObject* AOwner = nullptr);

    void AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                      const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option) override;
    void OutputResult(TTextViewerSource Obj) override;
    void LoadTreeFromObject(TTextViewerSource Obj);
    // As OutputResult, without emptying a stream first.
    void SaveTreeToObject(TTextViewerSource Obj);
    void GetDefaultFileName();
    void ShowFileSizeAndTime(const QString& FileName);
    void ShowFileName() { ShowFileSizeAndTime(File_Name); }
    void LoadTreeFromFile();
    void SaveTreeToFile();

    TJvCheckTreeView* CheckTree() const;

    TImageList* ilNodeImages;
    TImageList* ilChecks;
    TOpenDialog* dlgOpen;
    TSaveDialog* dlgSave;

protected:
    QString FindNodeCaption() const override { return QStringLiteral("TCheckTreeViewer.FindNode"); }

private:
    void WriteExported(QIODevice* Stream);
    // Loads or saves File_Name: picks the starting name, lets Dialog change it, then runs Action on the
    // open file and shows its name.
    void RunFilePass(TOpenDialog* Dialog, bool DoOpen, const std::function<void(QIODevice*)>& Action);
};

namespace uCheckTreeViewer {

TCheckTreeViewer* CreateCheckTreeViewer(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                        const TViewerUpdateProc& UpdateProc, std::uint8_t Option);
bool EditObjAsCheckTree(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                        const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option);
bool ViewObjAsCheckTree(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                        const TViewerUpdateProc& UpdateProc, std::uint8_t Option);
TCheckTreeViewer* TreeViewer();

} // namespace uCheckTreeViewer
