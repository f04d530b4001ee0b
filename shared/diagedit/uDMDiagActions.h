#pragma once

#include "Classes.h"
#include "Menus.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <memory>

class QPaintDevice;
class TCanvas;
class TControl;
class TDataSet;
class TField;
class TOpenDialog;
class TSaveDialog;
class TWinControl;

namespace DiagEdit {

class TDiagContainer;
class TdmMoveResize;

// One diagram with its editing commands: the container, its move-and-resize module, the two context
// menus and the file dialogs. Stores its diagram in a ".dgm" file named after it.
class TdmDiagActions : public TDataModule
{
    Q_OBJECT
public:
    explicit TdmDiagActions(QObject* AOwner = nullptr);
    ~TdmDiagActions() override;

    TPopupMenu* pmConnections = nullptr;
    TPopupMenu* pmObjects = nullptr;
    TOpenDialog* dlgOpen = nullptr;
    TSaveDialog* dlgSave = nullptr;

    void CreateContainer(TWinControl* AParent, TCanvas* ACanvas);
    void FreeContainer();
    TDiagContainer* DiagContr() const { return FDiagContr.get(); }
    TdmMoveResize* MoveResize() const { return FMoveResize; }
    void LinkEvents();
    void UnlinkEvents();
    void FillCreateMenu(int Link);
    void FillMarkerMenu(int Link);

    void SetDesignMode(bool Value);
    bool GetDesignMode() const;
    TControl* GetCurrentNodeControl() const;
    bool NeedSave() const { return FNeedSave; }
    void SetNeedSave(bool value) { FNeedSave = value; }

    virtual void LoadDiagram(const QString& Name);
    virtual void SaveDiagram(const QString& Name);
    // "Save To ..." and "Load From ...": through the dialogs.
    void SaveDiagramToFile();
    void LoadDiagramFromFile();
    void LoadDefaultDiagramFile();
    void SaveDefaultDiagramFile();

    // Where a diagram's file is written (the data folder) and where it is read from (the data folder,
    // else the program folder; empty when neither has it).
    static QString DiagramWritePath(const QString& FileName);
    static QString DiagramReadPath(const QString& FileName);

    // The menu item of that name, or nullptr.
    TMenuItem* MenuItem(const QString& Name) const;

protected:
    QString DiagramName(const QString& Name) const { return Name.isEmpty() ? this->Name() : Name; }
    bool FNeedSave = false;

private:
    void BuildMenus();
    TMenuItem* AddItem(TMenuItem* Parent, const char* Name, const char* Caption, void (TDiagContainer::*Command)());
    TMenuItem* AddSub(TMenuItem* Parent, const char* Name, const char* Caption);
    QString DefaultFileName() const;

    TdmMoveResize* FMoveResize = nullptr;
    std::unique_ptr<TDiagContainer> FDiagContr;
    QMap<QString, TMenuItem*> FItems;
};

// The same module keeping its diagram in a blob of the caller's dataset, in the record keyed
// "frmMain.<tab>.<name>" / "DiagramChart".
class TdmTableDiagActions : public TdmDiagActions
{
    Q_OBJECT
public:
    TdmTableDiagActions(QObject* AOwner, TDataSet* ADataSet, const QString& AModuleName);

    void GenKeyFieldsAndValues(const QString& Name);
    void LoadDiagramEx(const QString& Name, const QString& TabName);
    void LoadDiagram(const QString& Name) override;
    void SaveDiagram(const QString& Name) override;

    QString KeyFields;
    QString KeyValues;
    QString TabName() const { return FTabName; }
    // The blob column this module reads and writes; empty: the one of the program's list.
    void SetBlobFieldName(const QString& Name) { FBlobFieldName = Name; }

private:
    TField* BlobField() const;

    QString FTabName;
    QString FBlobFieldName;
    QPointer<TDataSet> FDataStore;
    QString FModuleName;
};

// The modules of one owner, one per diagram name (names compared without regard to case).
class TDiagActionsList
{
public:
    TDiagActionsList(QObject* AOwner, TDataSet* ADataSet, const QString& AModuleName);
    // A list of one window's own, whose table modules use the blob column "BinData_" + Suffix (or
    // "BinData" without one) whatever the program's list is.
    TDiagActionsList(QObject* AOwner, TDataSet* ADataSet, const QString& AModuleName, const QString& Suffix);
    ~TDiagActionsList();
    TDiagActionsList(const TDiagActionsList&) = delete;
    TDiagActionsList& operator=(const TDiagActionsList&) = delete;

    int Count() const { return int(FItems.size()); }
    TdmDiagActions* Find(const QString& Name) const;
    TdmDiagActions* CreateDiagActions(const QString& Name, TWinControl* Parent, TCanvas* Canvas);
    void SaveDiagActions(const QString& Name);
    void SaveDiagrams();
    void EnableDesignMode(bool Value);
    void Clear();
    QList<TdmDiagActions*> Modules() const;

private:
    QPointer<QObject> FOwner;
    QPointer<TDataSet> FDataStore;
    QString FModuleName;
    QString FBlobFieldName; // empty: the program's list's
    QMap<QString, TdmDiagActions*> FItems; // keyed by the lower-case name, so in sorted order
};

// --- the routines device windows call ---
void CreateDiagActionsList(QObject* AOwner, TDataSet* ADataSet, const QString& AModuleName, const QString& Suffix);
void FreeDiagActionsList();
TdmDiagActions* CreateDiagActions(const QString& Name, TWinControl* Parent, TCanvas* Canvas);
TdmDiagActions* CreateAndLoadDiagActions(const QString& Name, TWinControl* Parent, TCanvas* Canvas, bool DesignMode);
TdmDiagActions* CreateAndLoadDiagActionsEx(const QString& Name, const QString& TabName, TWinControl* Parent,
                                           TCanvas* Canvas, bool DesignMode, bool Load);
void EnableDesignMode(bool Value, bool ForAll);
bool IsDesignModeEnabled();
void ClearDiagActionsDiagram(bool OnlyControls);
void SaveDiagActionsDiagrams(const QString& Name);
void SaveDiagramToFile();
void LoadDiagramFromFile();
TControl* GetCurrentNodeControl();

// The list and the blob-field suffix in use (nullptr / empty without a list).
TDiagActionsList* DiagActionsList();
TdmDiagActions* CurrentDiagActions();
QString DiagBlobFieldName();

} // namespace DiagEdit
