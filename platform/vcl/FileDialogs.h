#pragma once

#include "Classes.h"
#include "StdCtrls.h"

#include <functional>

// The platform's file dialogs: non-visual components (the owner is the Qt parent) that create a
// QFileDialog only while Execute runs, with a widget parent when the owner is a widget.
// Filter is the platform's text "Caption (*.a)|*.a|Caption (*.b *.c)|*.b;*.c"; FilterIndex counts from 1.
class TFileDialog : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(int FilterIndex READ FilterIndex WRITE SetFilterIndex)
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE SetDefaultExt)
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(QString InitialDir READ InitialDir WRITE SetInitialDir)

public:
    explicit TFileDialog(QObject* AOwner = nullptr) : TComponent(AOwner) {}

    QString Title() const { return fTitle; }
    void SetTitle(const QString& v) { fTitle = v; }
    QString Filter() const { return fFilter; }
    void SetFilter(const QString& v) { fFilter = v; }
    int FilterIndex() const { return fFilterIndex; }
    void SetFilterIndex(int v) { fFilterIndex = v; }
    QString DefaultExt() const { return fDefaultExt; }
    void SetDefaultExt(const QString& v) { fDefaultExt = v; }
    QString FileName() const { return fFileName; }
    void SetFileName(const QString& v) { fFileName = v; }
    QString InitialDir() const { return fInitialDir; }
    void SetInitialDir(const QString& v) { fInitialDir = v; }

    virtual bool IsSaveDialog() const = 0;

    // Shows the dialog; true when the user accepted (FileName and FilterIndex then hold the choice).
    bool Execute();

    // Qt's name filters for the platform's filter text ("Caption (*.a)" per entry).
    static QStringList QtNameFilters(const QString& filter);

    // Replaces what Execute shows (tests answer without a window); returns the previous runner.
    using TRunner = std::function<bool(TFileDialog&)>;
    static TRunner SetRunner(TRunner runner);

    // What the title and the captions of the filter pass through before Execute shows them (the program
    // puts the texts the windows give into its language); returns the previous one.
    using TTextHook = std::function<QString(const QString&)>;
    static TTextHook SetTextHook(TTextHook hook);

private:
    QString fTitle;
    QString fFilter;
    int fFilterIndex = 1;
    QString fDefaultExt;
    QString fFileName;
    QString fInitialDir;
};

class TOpenDialog : public TFileDialog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TOpenDialog(QObject* AOwner = nullptr) : TFileDialog(AOwner) {}
    bool IsSaveDialog() const override { return false; }
};

// Asks before an existing file is replaced.
class TSaveDialog : public TOpenDialog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TSaveDialog(QObject* AOwner = nullptr) : TOpenDialog(AOwner) {}
    bool IsSaveDialog() const override { return true; }
};

class QToolButton;

// A file name edit with a browse button at its right end that opens the platform's open or save dialog
// with the edit's default extension, filter and title, starting at the name typed.
class TJvFilenameEdit : public TCustomEdit
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE SetDefaultExt)
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(QString DialogTitle READ DialogTitle WRITE SetDialogTitle)
public:
    enum TDialogKind
    {
        dkOpen,
        dkSave
    };

    Q_INVOKABLE explicit TJvFilenameEdit(QObject* AOwner = nullptr);

    QString FileName() const { return Text(); }
    void SetFileName(const QString& v) { SetText(v); }
    QString DefaultExt() const { return fDefaultExt; }
    void SetDefaultExt(const QString& v) { fDefaultExt = v; }
    QString Filter() const { return fFilter; }
    void SetFilter(const QString& v) { fFilter = v; }
    QString DialogTitle() const { return fDialogTitle; }
    void SetDialogTitle(const QString& v) { fDialogTitle = v; }
    // A save dialog asks before an existing file is replaced.
    TDialogKind DialogKind() const { return fDialogKind; }
    void SetDialogKind(TDialogKind v) { fDialogKind = v; }

    QToolButton* Button() const { return fButton; }
    // What the browse button does: the dialog, and the chosen name into the edit.
    void Browse();

protected:
    void SizeChanged(const QSize& oldSize) override;

private:
    QToolButton* fButton;
    QString fDefaultExt;
    QString fFilter;
    QString fDialogTitle;
    TDialogKind fDialogKind = dkOpen;
};
