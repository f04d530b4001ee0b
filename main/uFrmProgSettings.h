#pragma once

#include "uProgSettings.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

// The page of active device types: active on the left, inactive on the right. A type with an open
// device window cannot be made inactive.
class TfrmTabScan : public QWidget
{
    Q_OBJECT
public:
    // MainForm answers which device windows are open (IChildFormInfo).
    TfrmTabScan(QWidget* Parent, QWidget* MainForm);

    // Both lists from the library table: active libraries left, inactive right, each with its ID.
    void LoadLeftAndRigthItems();
    // Stores the left list as the active device types when it changed and tells OnDevForScanListChange.
    void SaveChange();
    bool IsChange() const { return fIsChange; }
    QStringList LeftNames() const;
    QStringList RightNames() const;
    // Moves the named entries (all with an empty list) to the other side; false when a move was refused.
    bool MoveRight(const QStringList& Names = {});
    bool MoveLeft(const QStringList& Names = {});

    std::function<void()> OnDevForScanListChange;

    QLabel* lstDevForScanLeft;
    QLabel* lstDevForScanRight;
    QListWidget* lstLeft;
    QListWidget* lstRight;
    QPushButton* btnLeft;
    QPushButton* btnRight;
    QPushButton* btnAllLeft;
    QPushButton* btnAllRight;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool MoveItems(QListWidget* From, QListWidget* To, const QList<QListWidgetItem*>& Items);
    static void AddItem(QListWidget* List, const QString& Name, int ID);

    QWidget* fMainForm;
    bool fIsChange = false;
};

// The language page.
class TfrmTabBasic : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmTabBasic(QWidget* Parent);

    // Another language than the current one asks "ApplyNewLangMessage"; on OK stores it and asks the
    // program to end (EndProgram), so the next start uses it.
    void SaveChange();
    bool EndProgram() const { return fEndProgram; }

    QLabel* lblOscil;
    QComboBox* cbbLang;

private:
    std::vector<TLangInfo> fLangInfoAr;
    bool fEndProgram = false;
};

// The program settings dialog: the active device types and the language.
class TfrmProgSettings : public QDialog
{
    Q_OBJECT
public:
    TfrmProgSettings(QWidget* AOwner, QWidget* MainForm);
    // Stores the active page.
    ~TfrmProgSettings() override;

    void SetOnDevForScanListChange(std::function<void()> Value)
    {
        frmTabScan->OnDevForScanListChange = std::move(Value);
    }
    void LoadLeftAndRigthItems() { frmTabScan->LoadLeftAndRigthItems(); }
    // Saves both pages; the dialog closes when the program is to end.
    void Apply();
    // A new language was confirmed: the caller ends the program once the dialog is gone.
    bool EndProgram() const { return frmTabBasic->EndProgram(); }

    QTabWidget* pgc;
    TfrmTabScan* frmTabScan;
    TfrmTabBasic* frmTabBasic;
    QPushButton* btnClose;
    QPushButton* btnApply;
    QPushButton* btnOk;
};
