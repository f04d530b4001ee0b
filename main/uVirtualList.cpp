#include "uVirtualList.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "Forms.h"
#include "uDevInfoTools.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVMain.h"
#include "uKVMainLib.h"
#include "uLanguage.h"
#include "uMainLang.h"
#include "uProgSettings.h"
#include "uScan.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <memory>

namespace {
const QString VirtualListFrameName = QStringLiteral("frmVirtualList");
const QString FileNotFound = QStringLiteral("<File not found>");
constexpr int VirtualItemHeight = 15;

// Entries of types whose package or database is missing are drawn in the disabled colour, bold when
// the package did not load.
class TVirtualItemDelegate : public QStyledItemDelegate
{
public:
    explicit TVirtualItemDelegate(TfrmVirtualList* List) : QStyledItemDelegate(List), fList(List) {}

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(),
                     std::max(VirtualItemHeight, Option.fontMetrics.height() + 2));
    }

    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyleOptionViewItem opt = Option;
        initStyleOption(&opt, Index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, P, widget);

        const int row = Index.row();
        const bool loaded = fList->EntryLoaded(row);
        const bool connected = fList->EntryDBConnected(row);
        QFont font = Option.font;
        QColor color;
        if (!loaded || !connected) {
            color = Qt::red;
            font.setBold(!loaded);
        } else if (Option.state & QStyle::State_Selected) {
            color = Option.palette.color(QPalette::HighlightedText);
        } else {
            color = Option.palette.color(QPalette::Text);
        }
        P->save();
        P->setFont(font);
        P->setPen(color);
        P->drawText(Option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    text);
        P->restore();
    }

private:
    TfrmVirtualList* fList;
};
} // namespace

TfrmVirtualList::TfrmVirtualList(QObject*, QWidget* AFormParent)
    : QWidget(AFormParent), fFormParent(AFormParent)
{
    setObjectName(VirtualListFrameName);
    setMinimumHeight(80);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grp = new QGroupBox(this);
    grp->setObjectName(QStringLiteral("grp"));
    layout->addWidget(grp);
    auto* grpLayout = new QVBoxLayout(grp);
    grpLayout->setContentsMargins(2, 2, 2, 2);
    lst = new QListWidget(grp);
    lst->setObjectName(QStringLiteral("lst"));
    lst->setItemDelegate(new TVirtualItemDelegate(this));
    lst->viewport()->installEventFilter(this);
    lst->installEventFilter(this);
    grpLayout->addWidget(lst);
    grp->setTitle(KVLib && KVLib->Lang()
                      ? KVLib->Lang()->LangReadStr(MainProgName, VirtualListFrameName, QStringLiteral("grp"),
                                                   QStringLiteral("Caption"), QStringLiteral("Эмуляция"))
                      : QStringLiteral("Эмуляция"));
}

TfrmVirtualList::~TfrmVirtualList()
{
    if (KVLib && KVLib->ProgSettings())
        KVLib->ProgSettings()->VariableSave(MainProgName, objectName(), QStringLiteral("Height"), height());
    // Device objects outlive the list: they must not call back into it.
    for (const QPointer<QObject>& obj : fDevInfoList)
        if (auto* info = qobject_cast<IDevGlobalInfo*>(obj.data()))
            info->SetOnAdditionalRegResive(TNotifyEvent());
}

void TfrmVirtualList::Init(TfrmMain* AMainForm)
{
    fMainForm = AMainForm;
    LoadDevList();
}

void TfrmVirtualList::LoadHeightValue()
{
    if (!KVLib || !KVLib->ProgSettings()) return;
    const TVariable v = KVLib->ProgSettings()->VariableRead(MainProgName, objectName(), QStringLiteral("Height"),
                                                            TVariable::NoNumber, QString());
    if (v.Number != TVariable::NoNumber && v.Number > 0) resize(width(), qMax(minimumHeight(), v.Number));
}

QList<QWidget*> TfrmVirtualList::ChildForms() const
{
    return fMainForm ? fMainForm->DevForms() : QList<QWidget*>();
}

void TfrmVirtualList::LoadDevList()
{
    for (QWidget* child : ChildForms()) {
        auto* info = qobject_cast<IDevFormInfo*>(child);
        if (!info || info->DevAdres() != 0) continue;
        CloseAndFreeChildForm(child);
    }
    LoadDevItems();
    ReadDevObjInfo();
}

void TfrmVirtualList::AddEntry(const QString& Text, TKVDevInfo* Info)
{
    lst->addItem(Text);
    fEntryInfos.push_back(Info);
}

void TfrmVirtualList::LoadDevItems()
{
    for (const QPointer<QObject>& obj : fDevInfoList)
        if (auto* info = qobject_cast<IDevGlobalInfo*>(obj.data()))
            info->SetOnAdditionalRegResive(TNotifyEvent());
    lst->clear();
    fEntryInfos.clear();
    fDevInfoList.clear();
    if (!KVLib || !EmulTypeList) return;
    TNameIDList names;
    TNameIDList paths;
    KVLib->LoadDevNames(&names, nullptr);
    KVLib->LoadLibNames(&paths);
    for (int i = 0; i < names.size(); ++i) {
        const TNameID& dev = names[i];
        // The package of a type activated in this run is loaded now (the shared helper keeps a package
        // that registers nothing from taking another's descriptor).
        if (!EmulTypeList->Contains(dev.ID))
            AddEmulType(dev.ID, i < paths.size() ? paths[i].Name : QString());
        QObject* obj = EmulTypeList->CreateDevObject(dev.ID, 0);
        fDevInfoList.append(obj);
        AddEntry(dev.Name, EmulTypeList->GetDevInfo(dev.ID));
    }
    if (MainLib) MainLib->LoadDevListForScan();
}

void TfrmVirtualList::ReadDevObjInfo()
{
    for (const QPointer<QObject>& obj : fDevInfoList) {
        if (!obj) continue;
        auto* info = qobject_cast<IDevGlobalInfo*>(obj.data());
        if (!info)
            throw Exception(QStringLiteral("Emul Object does not support IDevGlobalInfo interface: ") +
                            QString::fromLatin1(obj->metaObject()->className()));
        info->SetOnAdditionalRegResive(TNotifyEvent(this, &TfrmVirtualList::OnEmulInfoReceived));
        info->GetAdditionalReg();
    }
}

void TfrmVirtualList::OnEmulInfoReceived(QObject*)
{
    ++fRefreshCount;
    const QString selected =
        lst->currentItem() && lst->currentItem()->isSelected() ? lst->currentItem()->text() : QString();
    for (const QPointer<QObject>& obj : fDevInfoList) {
        if (!obj) continue;
        auto* info = qobject_cast<IDevGlobalInfo*>(obj.data());
        if (!info) throw Exception(QStringLiteral("Emul Obj not support IDevInfo interface"));
        const QString name = info->DeviceName();
        TKVDevInfo* desc = nullptr;
        if (!MainLib || !MainLib->CheckDevInListForScan(name) ||
            !TryGetKVDevInfoByName(name, EmulInfoList(), desc))
            continue;
        auto it = std::find(fEntryInfos.begin(), fEntryInfos.end(), desc);
        if (it == fEntryInfos.end()) {
            AddEntry(name, desc);
        } else {
            QListWidgetItem* item = lst->item(int(it - fEntryInfos.begin()));
            if (item && item->text().size() < name.size()) item->setText(name);
        }
    }
    if (!selected.isEmpty()) SelectDevInList(selected, QString());
}

TKVDevInfo* TfrmVirtualList::EntryInfo(int Row) const
{
    return Row >= 0 && Row < int(fEntryInfos.size()) ? fEntryInfos[Row] : nullptr;
}

bool TfrmVirtualList::EntryLoaded(int Row) const
{
    TKVDevInfo* info = EntryInfo(Row);
    int id = -1;
    return info && EmulTypeList && EmulTypeList->FindDevInfo(info, id) && id >= 0 && LibHandleList &&
           LibHandleList->IsLoaded(id);
}

bool TfrmVirtualList::EntryDBConnected(int Row) const
{
    TKVDevInfo* info = EntryInfo(Row);
    return info && info->DBConnected();
}

void TfrmVirtualList::OpenDevForm()
{
    QListWidgetItem* item = lst->currentItem();
    if (!item || !item->isSelected()) return;
    const bool secret = IsSecretKeyState();
    TKVDevInfo* desc = EntryInfo(lst->row(item));
    if (!desc) throw Exception(QStringLiteral("OpenDevForm: KVDevInfo is not assigned"));
    int id = -1;
    if (!EmulTypeList || !EmulTypeList->FindDevInfo(desc, id)) id = -1;
    auto pathOr = [](const QString& Path) { return Path.isEmpty() ? FileNotFound : Path; };
    if (id < 0 || !LibHandleList || !LibHandleList->IsLoaded(id)) {
        ShowLibModuleNotFound(id >= 0 && KVLib ? pathOr(KVLib->GetLibraryPath(id)) : FileNotFound);
        return;
    }
    if (!desc->DBConnected()) {
        ShowDatabaseNotFound(KVLib ? pathOr(KVLib->GetDBPath(id)) : FileNotFound);
        return;
    }
    for (QWidget* child : ChildForms()) {
        auto* form = qobject_cast<IDevFormInfo*>(child);
        if (!form) continue;
        const bool self = form->DevName() == desc->DeviceName() && form->DevAdres() == 0;
        if (fOnlyOneDev && !self) {
            ShowReplaceDevModule({desc->DeviceName(), EmulDevCaption(form->DevName(), form->DevAdres())});
            return;
        }
        if (self) {
            ShowChildForm(child);
            return;
        }
    }
    if (MainLib && !MainLib->LangIsReady(id, desc->DeviceName())) return;
    QObject* obj = EmulTypeList->CreateDevObject(id, 0);
    if (!obj) return;
    if (!desc->AssignBaseOwner(obj))
        throw Exception(
            Format(QStringLiteral("TfrmVirtualList.OpenDevForm: Class %s does not implement IBaseOwner"),
                   {QString::fromLatin1(obj->metaObject()->className())}));
    if (secret) {
        ShowServiceForm(desc->CreateCustomForm(AppObject(), obj, KVServiceCode));
        return;
    }
    QWidget* window = desc->CreateDevForm(AppObject(), obj);
    if (window && fMainForm) fMainForm->AddDevForm(window);
}

int TfrmVirtualList::FindDevObjIndex(QObject* Obj) const
{
    if (!Obj || !EmulTypeList) return -1;
    TKVDevInfo* desc = EmulTypeList->GetDevInfo(Obj);
    if (!desc) return -1;
    auto it = std::find(fEntryInfos.begin(), fEntryInfos.end(), desc);
    return it == fEntryInfos.end() ? -1 : int(it - fEntryInfos.begin());
}

void TfrmVirtualList::UpdateUserDevInfo(QObject* Obj)
{
    const int index = FindDevObjIndex(Obj);
    auto* info = qobject_cast<IDevGlobalInfo*>(Obj);
    if (index >= 0 && info) lst->item(index)->setText(info->DeviceName());
}

void TfrmVirtualList::SelectDevInList(const QString& DevName, const QString&)
{
    lst->clearSelection();
    for (int i = 0; i < lst->count(); ++i)
        if (lst->item(i)->text() == DevName) {
            lst->setCurrentRow(i);
            lst->item(i)->setSelected(true);
            return;
        }
}

void TfrmVirtualList::ClearSelection()
{
    lst->clearSelection();
}

int TfrmVirtualList::GetCurID() const
{
    QListWidgetItem* item = lst->currentItem();
    if (!item || !item->isSelected() || !EmulTypeList) return 0;
    int id = -1;
    TKVDevInfo* desc = EntryInfo(lst->row(item));
    return desc && EmulTypeList->FindDevInfo(desc, id) && id > 0 ? id : 0;
}

void TfrmVirtualList::FreeDeviceForms()
{
    for (QWidget* child : ChildForms()) {
        auto* info = qobject_cast<IDevFormInfo*>(child);
        if (!info || info->DevAdres() == 0) continue;
        CloseAndFreeChildForm(child);
    }
}

bool TfrmVirtualList::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == lst->viewport() && Event->type() == QEvent::MouseButtonDblClick) {
        Guarded([this] { OpenDevForm(); });
        return true;
    }
    if (Watched == lst && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded([this] { OpenDevForm(); });
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
