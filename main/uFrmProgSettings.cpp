/*
 * Lets the user choose the active device types and the program language, and keeps both choices in
 * the widgets until a page's SaveChange stores them. On the device page, buttons, double clicks,
 * keys and drops end in MoveItems, which raises the change flag that SaveChange tests. The
 * language page compares the chosen entry with the global ProgLanguage and, once confirmed,
 * replaces it and raises an end flag. Apply saves the device page before the language page and
 * closes the dialog when that flag is up. The device lists start with the registered types under
 * ID 0, until LoadLeftAndRigthItems refills them from the library table.
 */
#include "uFrmProgSettings.h"

#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "TDialogUtils.h"
#include "uDevInfoTools.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVMainLib.h"
#include "uLanguage.h"
#include "uMainLang.h"

#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The ID sits on the item itself under this role, so it stays with an entry that takeItem carries
// from one list to the other.
constexpr int IDRole = Qt::UserRole;

// Callers pass their object name as Form, so renaming a page or the dialog also changes the key
// its captions are looked up under.
QString SettingsText(const QString& Form, const QString& Element, const QString& Default)
{
    return MainLangText(Form, Element, QStringLiteral("Caption"), Default);
}
} // namespace

// --- TfrmTabScan ---

TfrmTabScan::TfrmTabScan(QWidget* Parent, QWidget* MainForm) : QWidget(Parent), fMainForm(MainForm)
{
    // The name must be set before the labels are made, because it is read back as the form key of
    // their captions.
    setObjectName(QStringLiteral("frmTabScan"));
    const QString form = objectName();
    auto* layout = new QGridLayout(this);
    lstDevForScanLeft =
        new QLabel(SettingsText(form, QStringLiteral("lstDevForScanLeft"), QStringLiteral("Активные")), this);
    lstDevForScanLeft->setObjectName(QStringLiteral("lstDevForScanLeft"));
    lstDevForScanRight =
        new QLabel(SettingsText(form, QStringLiteral("lstDevForScanRight"), QStringLiteral("Неактивные")), this);
    lstDevForScanRight->setObjectName(QStringLiteral("lstDevForScanRight"));
    lstLeft = new QListWidget(this);
    lstLeft->setObjectName(QStringLiteral("lstDevForScanLeftList"));
    lstRight = new QListWidget(this);
    lstRight->setObjectName(QStringLiteral("lstDevForScanRightList"));
    for (QListWidget* list : {lstLeft, lstRight}) {
        // With sorting on, an added entry lands at its alphabetical place, so a row number says
        // nothing about the order of insertion.
        list->setSortingEnabled(true);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->setDefaultDropAction(Qt::MoveAction);
        // Key presses reach the list while drops reach its viewport, so eventFilter has to watch
        // both objects.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    auto* buttons = new QVBoxLayout();
    auto button = [this, buttons](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    buttons->addStretch();
    btnRight = button("btnRight", ">");
    btnAllRight = button("btnAllRight", ">>");
    btnLeft = button("btnLeft", "<");
    btnAllLeft = button("btnAllLeft", "<<");
    buttons->addStretch();
    layout->addWidget(lstDevForScanLeft, 0, 0);
    layout->addWidget(lstDevForScanRight, 0, 2);
    layout->addWidget(lstLeft, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(lstRight, 1, 2);
    // The selection is read at the click and handed over as its own list, so MoveItems can take
    // entries out while it walks through it.
    connect(btnRight, &QPushButton::clicked, this,
            GuardedSlot([this] { MoveItems(lstLeft, lstRight, lstLeft->selectedItems()); }));
    connect(btnLeft, &QPushButton::clicked, this,
            GuardedSlot([this] { MoveItems(lstRight, lstLeft, lstRight->selectedItems()); }));
    connect(btnAllRight, &QPushButton::clicked, this, GuardedSlot([this] { MoveRight(); }));
    connect(btnAllLeft, &QPushButton::clicked, this, GuardedSlot([this] { MoveLeft(); }));
    connect(lstLeft, &QListWidget::itemDoubleClicked, this,
            GuardedSlot([this](QListWidgetItem* item) { MoveItems(lstLeft, lstRight, {item}); }));
    connect(lstRight, &QListWidget::itemDoubleClicked, this,
            GuardedSlot([this](QListWidgetItem* item) { MoveItems(lstRight, lstLeft, {item}); }));

    // Every registered type, those the scan looks for on the left, until the library table replaces them.
    if (DevInfoList())
        for (TKVDevInfo* info : DevInfoList()->List()) {
            // Without MainLib no type counts as scanned, and the whole list starts on the right.
            const bool scanned = MainLib && MainLib->CheckDevInListForScan(info->DeviceName());
            // The ID is 0 here because only the descriptor's name is used; LoadLeftAndRigthItems
            // supplies the library IDs.
            AddItem(scanned ? lstLeft : lstRight, info->DeviceName(), 0);
        }
}

// The ID is attached before the item enters the sorted list, and from addItem on the list owns the
// item.
void TfrmTabScan::AddItem(QListWidget* List, const QString& Name, int ID)
{
    auto* item = new QListWidgetItem(Name);
    item->setData(IDRole, ID);
    List->addItem(item);
}

// Both lists are emptied before KVLib is tested, so without it they end up empty. Loading does not
// raise fIsChange and so does not count as an edit.
void TfrmTabScan::LoadLeftAndRigthItems()
{
    lstLeft->clear();
    lstRight->clear();
    if (!KVLib) return;
    TNameIDList active, inactive;
    KVLib->LoadDevNames(&active, &inactive, true);
    for (const TNameID& dev : active)
        AddItem(lstLeft, dev.Name, dev.ID);
    for (const TNameID& dev : inactive)
        AddItem(lstRight, dev.Name, dev.ID);
}

// The names come in the sorted order of the display. SaveChange stores exactly this list as the
// active types.
QStringList TfrmTabScan::LeftNames() const
{
    QStringList names;
    for (int i = 0; i < lstLeft->count(); ++i)
        names << lstLeft->item(i)->text();
    return names;
}

QStringList TfrmTabScan::RightNames() const
{
    QStringList names;
    for (int i = 0; i < lstRight->count(); ++i)
        names << lstRight->item(i)->text();
    return names;
}

// Refusal is decided per entry: with three entries of which one has an open window, the other two
// still move and the result is false. Null items and items that are not in From are skipped
// without counting as a refusal.
bool TfrmTabScan::MoveItems(QListWidget* From, QListWidget* To, const QList<QListWidgetItem*>& Items)
{
    bool allMoved = true;
    for (QListWidgetItem* item : Items) {
        if (!item || item->listWidget() != From) continue;
        // A device type with an open window stays active.
        if (To == lstRight) {
            // The address -1 asks for a window of this type at whatever address. When the main
            // form does not offer IChildFormInfo, the cast gives null and the entry moves
            // unchecked.
            auto* children = qobject_cast<IChildFormInfo*>(fMainForm);
            if (children && children->FindChildForm(item->text(), -1)) {
                TDialogUtils::ShowCustomLangDialog(QStringLiteral("MainProg\\DeviceMoveError"), MainLangFunc,
                                                   dlgInfo);
                allMoved = false;
                continue;
            }
        }
        // The row is looked up right before the removal, since the rows below shift up with each
        // entry taken. takeItem gives up ownership and addItem hands it to the other list.
        To->addItem(From->takeItem(From->row(item)));
        fIsChange = true;
    }
    return allMoved;
}

// The pointers are collected before anything moves; taking entries out inside this loop would
// shift the rows and skip neighbours.
bool TfrmTabScan::MoveRight(const QStringList& Names)
{
    QList<QListWidgetItem*> items;
    for (int i = 0; i < lstLeft->count(); ++i)
        if (Names.isEmpty() || Names.contains(lstLeft->item(i)->text())) items << lstLeft->item(i);
    return MoveItems(lstLeft, lstRight, items);
}

// The open-window check applies to moves to the right list, so activating types is not refused and
// the result here is true.
bool TfrmTabScan::MoveLeft(const QStringList& Names)
{
    QList<QListWidgetItem*> items;
    for (int i = 0; i < lstRight->count(); ++i)
        if (Names.isEmpty() || Names.contains(lstRight->item(i)->text())) items << lstRight->item(i);
    return MoveItems(lstRight, lstLeft, items);
}

bool TfrmTabScan::eventFilter(QObject* Watched, QEvent* Event)
{
    // Drops go through the same checks as the buttons.
    if (Event->type() == QEvent::Drop) {
        // A drop seen on one of the list frames rather than on a viewport gives no target and goes
        // on to the default handling.
        QListWidget* target = Watched == lstLeft->viewport()    ? lstLeft
                              : Watched == lstRight->viewport() ? lstRight
                                                                : nullptr;
        if (target) {
            // Only moves between the two lists; a drop within one list or from elsewhere changes nothing.
            auto* source = qobject_cast<QListWidget*>(static_cast<QDropEvent*>(Event)->source());
            if (source && source != target && (source == lstLeft || source == lstRight))
                Guarded([&] { MoveItems(source, target, source->selectedItems()); });
            // MoveItems has already moved the entries, so the event is ignored; an accepted move
            // would make the source view remove its selected rows itself.
            Event->ignore();
            return true;
        }
    }
    if (Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        // The arrow that works is the one pointing at the other list, and Return works in both.
        // Returning true also keeps Return from reaching the dialog, where it could press a
        // default button.
        if (Watched == lstLeft && (key == Qt::Key_Right || key == Qt::Key_Return)) {
            Guarded([&] { MoveItems(lstLeft, lstRight, lstLeft->selectedItems()); });
            return true;
        }
        if (Watched == lstRight && (key == Qt::Key_Left || key == Qt::Key_Return)) {
            Guarded([&] { MoveItems(lstRight, lstLeft, lstRight->selectedItems()); });
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

// Moving an entry away and back still counts as a change. The flag falls after SaveDevNames, so a
// save that raises is tried again by the next Apply, and the callback comes last so that its
// listener finds the stored list.
void TfrmTabScan::SaveChange()
{
    if (!fIsChange) return;
    if (KVLib) KVLib->SaveDevNames(LeftNames());
    fIsChange = false;
    if (OnDevForScanListChange) OnDevForScanListChange();
}

// --- TfrmTabBasic ---

TfrmTabBasic::TfrmTabBasic(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("frmTabBasic"));
    auto* layout = new QVBoxLayout(this);
    auto* pnlLang = new QWidget(this);
    pnlLang->setObjectName(QStringLiteral("pnlLang"));
    auto* langLayout = new QHBoxLayout(pnlLang);
    lblOscil =
        new QLabel(SettingsText(objectName(), QStringLiteral("lblOscil"), QStringLiteral("Язык")), pnlLang);
    lblOscil->setObjectName(QStringLiteral("lblOscil"));
    cbbLang = new QComboBox(pnlLang);
    cbbLang->setObjectName(QStringLiteral("cbbLang"));
    langLayout->addWidget(lblOscil);
    langLayout->addWidget(cbbLang, 1);
    layout->addWidget(pnlLang);
    layout->addStretch();
    // The combo box is filled in the order of this array, which lets SaveChange use the current
    // index directly as an array index.
    if (KVLib && KVLib->ProgSettings()) fLangInfoAr = KVLib->ProgSettings()->GetAllowLangList();
    for (const TLangInfo& lang : fLangInfoAr) {
        cbbLang->addItem(lang.Caption, lang.Ident);
        if (lang.Ident == ProgLanguage.Ident) cbbLang->setCurrentIndex(cbbLang->count() - 1);
    }
}

void TfrmTabBasic::SaveChange()
{
    const int index = cbbLang->currentIndex();
    // An empty language list leaves the index at -1, and there is nothing to store.
    if (index < 0 || index >= int(fLangInfoAr.size())) return;
    const TLangInfo& chosen = fLangInfoAr[size_t(index)];
    if (chosen.Ident == ProgLanguage.Ident && chosen.Caption == ProgLanguage.Caption) return;
    const QString text = MainLangFunc(QStringLiteral("MainProg\\ApplyNewLangMessage"));
    // The text is split at the first bar: "Language|Restart now?" gives the caption "Language" and
    // the message "Restart now?". Without a bar the whole text is the message and the caption is
    // empty.
    const int bar = text.indexOf(QLatin1Char('|'));
    const QString caption = bar >= 0 ? text.left(bar) : QString();
    const QString message = bar >= 0 ? text.mid(bar + 1) : text;
    // A refusal changes neither ProgLanguage nor the combo box, so the next Apply asks again.
    if (MessageBox(message, caption, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) return;
    // SaveUseLang takes no language argument, so the global is replaced before the call.
    ProgLanguage = chosen;
    if (KVLib && KVLib->ProgSettings()) KVLib->ProgSettings()->SaveUseLang();
    fEndProgram = true;
}

// --- TfrmProgSettings ---

TfrmProgSettings::TfrmProgSettings(QWidget* AOwner, QWidget* MainForm) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("frmProgSettings"));
    setWindowTitle(SettingsText(objectName(), QStringLiteral("-"), QStringLiteral("Настройки")));
    auto* layout = new QVBoxLayout(this);
    pgc = new QTabWidget(this);
    pgc->setObjectName(QStringLiteral("pgc"));
    frmTabScan = new TfrmTabScan(pgc, MainForm);
    frmTabBasic = new TfrmTabBasic(pgc);
    // The order of adding fixes the page indexes: 0 for devices and 1 for the language. The
    // properties below and the stored ActivePageIndex depend on it.
    pgc->addTab(frmTabScan,
                SettingsText(objectName(), QStringLiteral("tsDevForScan"), QStringLiteral("Устройства")));
    pgc->addTab(frmTabBasic, SettingsText(objectName(), QStringLiteral("tsBasic"), QStringLiteral("Основные")));
    pgc->widget(0)->setProperty("TabSheetName", QStringLiteral("tsDevForScan"));
    pgc->widget(1)->setProperty("TabSheetName", QStringLiteral("tsBasic"));
    layout->addWidget(pgc);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    btnOk = new QPushButton(SettingsText(objectName(), QStringLiteral("btnOk"), QStringLiteral("OK")), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnApply = new QPushButton(
        SettingsText(objectName(), QStringLiteral("btnApply"), QStringLiteral("Применить")), this);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnClose =
        new QPushButton(SettingsText(objectName(), QStringLiteral("btnClose"), QStringLiteral("Закрыть")), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnApply);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    // Closing this way skips Apply, so unsaved edits are dropped with the dialog.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnApply, &QPushButton::clicked, this, GuardedSlot([this] { Apply(); }));
    // An exception in Apply skips accept, so the dialog stays open with the user's choices still
    // in it.
    connect(btnOk, &QPushButton::clicked, this, GuardedSlot([this] {
                Apply();
                accept();
            }));
    if (KVLib && KVLib->ProgSettings()) {
        const TVariable v = KVLib->ProgSettings()->VariableRead(
            MainProgName, objectName(), QStringLiteral("ActivePageIndex"), 0, QString());
        // The stored index is checked against the pages that exist: with two pages 0 and 1 are
        // taken, while 2 or -1 leaves the first page in front.
        if (v.Number >= 0 && v.Number < pgc->count()) pgc->setCurrentIndex(v.Number);
    }
}

// The page index is stored however the dialog was closed. The tab widget still exists here,
// because child widgets are freed after this body has run.
TfrmProgSettings::~TfrmProgSettings()
{
    if (KVLib && KVLib->ProgSettings())
        KVLib->ProgSettings()->VariableSave(MainProgName, objectName(), QStringLiteral("ActivePageIndex"),
                                            pgc->currentIndex());
}

// The device list is stored first, so it is already kept when the language page asks to end the
// program.
void TfrmProgSettings::Apply()
{
    frmTabScan->SaveChange();
    frmTabBasic->SaveChange();
    if (EndProgram()) accept();
}
