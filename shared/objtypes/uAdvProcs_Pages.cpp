// Page lists built from page tables, and pages loaded from and saved to their rows.
#include "uAdvProcs.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Format.h"
#include "Forms.h"
#include "QueryList.h"
#include "TDataSet.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uDynaForm.h"

#include <QHash>

namespace uAdvProcs_Pages_impl {

constexpr int PageControlTagShift = 10000;

// The built tabs and page controls by tag.
using TPageRegistry = QHash<std::intptr_t, TWinControl*>;

int HexKeyValue(const QString& key)
{
    return int(key.mid(1).toLongLong(nullptr, 16));
}

// A control from the creator, named from its class when it came without a name, tagged and registered.
TWinControl* Register(TControl* control, QObject* AOwner, std::intptr_t tag, TPageRegistry& registry)
{
    auto* win = qobject_cast<TWinControl*>(control);
    if (!win) return nullptr;
    if (win->Name().isEmpty())
        win->SetName(TVclUtils::GetValidComponentName(AOwner, QString::fromLatin1(win->metaObject()->className()),
                                                      QString()));
    win->SetTag(tag);
    registry.insert(tag, win);
    return win;
}

// The page control for the children of parentID, made inside the parent's tab when missing; nullptr
// when the parent has no tab.
TWinControl* PagerOfParent(QObject* AOwner, int parentID, const TCreatePageControlFunc& create,
                           TPageRegistry& registry)
{
    const std::intptr_t pagerTag = std::intptr_t(parentID) + PageControlTagShift;
    if (TWinControl* pager = registry.value(pagerTag)) return pager;
    TWinControl* tab = registry.value(parentID);
    if (!tab) return nullptr;
    return Register(create(AOwner, tab, QString(), QString()), AOwner, pagerTag, registry);
}

QString RowText(TDataSet* DS, const QString& field)
{
    return DS->FieldByName(field)->AsString();
}

void FillOnePage(QObject* AOwner, TWinControl* control, TStrings* text, bool FullMode)
{
    if (control == AOwner && FullMode) ReadComponentFromDFM(AOwner, text);
    else ReadParentChildren(control, text);
}

} // namespace uAdvProcs_Pages_impl

// ================================================================ flags and owners

bool IsFieldActive(TField* F)
{
    return F && !F->IsNull() && F->AsBoolean();
}

bool IsValueDisabled(TField* F)
{
    return !F || IsFieldActive(F);
}

bool IsValueLazy(TField* F)
{
    return F && IsFieldActive(F);
}

bool IsFormEnabled(TField* F)
{
    return F && !F->AsString().isEmpty();
}

void AcceptFormKeyByOwner(QObject* Owner, TWinControl* AParent, const QString& FormKey)
{
    if (FormKey.isEmpty()) return;
    if (auto* keys = qobject_cast<IFormKeyList*>(Owner)) keys->AcceptFormKey(AParent, FormKey);
}

bool AcceptParentKeyByOwner(QObject* Owner, TWinControl* AParent, int Key)
{
    auto* keys = qobject_cast<IParentKeyList*>(Owner);
    if (Key < 1 || !keys || !qobject_cast<IPageItem*>(AParent)) return false;
    keys->AcceptParentKey(AParent, Key);
    return true;
}

int GetAvailableFormCount(TDataSet* DS, int TreeID, TStrings* FormKeys)
{
    if (!DS) return -2;
    TField* disabled = DS->FindField(QStringLiteral("Disabled"));
    TField* formKey = DS->FindField(QStringLiteral("FormKey"));
    TField* tree = DS->FindField(QStringLiteral("TreeID"));
    TField* id = DS->FindField(QStringLiteral("ID"));
    if (!disabled || !formKey || !tree || !id || !DS->FindField(QStringLiteral("DFM"))) return -1;
    const TBookmark mark = DS->GetBookmark();
    int count = 0;
    for (DS->First(); !DS->Eof(); DS->Next()) {
        if (id->AsInteger() < 1 || (TreeID > 0 && tree->AsInteger() != TreeID)) continue;
        if (IsValueDisabled(disabled) || !IsFormEnabled(formKey)) continue;
        ++count;
        if (FormKeys) FormKeys->Add(formKey->AsString());
    }
    if (DS->BookmarkValid(mark)) DS->GotoBookmark(mark);
    return count;
}

// ================================================================ building the tabs

void LoadPagesFromDS(QObject* AOwner, TWinControl* AParent, TDataSet* DS, const TCreatePageControlFunc& CreateFunc,
                     TStrings* PageList, const QString& Prefix)
{
    using namespace uAdvProcs_Pages_impl;
    const TCreatePageControlFunc create =
        CreateFunc ? CreateFunc : TCreatePageControlFunc(&TVclUtils::CreateStdPageControl);
    TVclUtils::FreeChildren(AParent);
    TPageRegistry registry;
    if (!Register(create(AOwner, AParent, QString(), QString()), AOwner, PageControlTagShift, registry)) return;

    TQueryList levels;
    TVclUtils::ParseDataSetByLevels(DS, QStringLiteral("Level"), QStringLiteral("OrdNum"), QStringLiteral("ID"),
                                    &levels);
    TField* compName = DS->FindField(QStringLiteral("CompName"));
    for (int li = 0; li < levels.Count(); ++li) {
        TQueryList* orders = levels.FindItemList(levels.Get(li), false);
        for (int oi = 0; orders && oi < orders->Count(); ++oi) {
            TQueryList* ids = orders->FindItemList(orders->Get(oi), false);
            for (int ii = 0; ids && ii < ids->Count(); ++ii) {
                const int id = HexKeyValue(ids->Get(ii));
                if (!DS->Locate(QStringLiteral("ID"), id)) continue;
                const QString name =
                    compName && !compName->AsString().isEmpty() ? Prefix + compName->AsString() : QString();
                const int parentID = DS->FieldByName(QStringLiteral("Parent_ID"))->AsInteger();
                TWinControl* pager =
                    li == 0 ? registry.value(std::intptr_t(parentID) + PageControlTagShift)
                            : PagerOfParent(AOwner, parentID, create, registry);
                if (!pager) continue;
                TWinControl* tab =
                    Register(create(AOwner, pager, name, RowText(DS, QStringLiteral("Name"))), AOwner, id, registry);
                if (tab && PageList) PageList->AddObject(QString::number(id), tab);
            }
        }
    }
}

void FillPagesFromDS(QObject* AOwner, TStrings* PageList, TDataSet* DS, bool FullMode,
                     const TIntProgressEvent& ProgressEvent)
{
    if (!PageList || PageList->Count() == 0) return;
    if (ProgressEvent) ProgressEvent(-PageList->Count());
    for (int i = 0; i < PageList->Count(); ++i) {
        if (DS->Locate(QStringLiteral("ID"), PageList->Get(i).toInt()) &&
            !IsValueDisabled(DS->FindField(QStringLiteral("Disabled")))) {
            TStringList text;
            text.SetText(DS->FieldByName(QStringLiteral("DFM"))->AsString());
            auto* control = qobject_cast<TWinControl*>(PageList->QObjects(i));
            if (text.Count() > 0 && control) uAdvProcs_Pages_impl::FillOnePage(AOwner, control, &text, FullMode);
        }
        if (ProgressEvent) ProgressEvent(i + 1);
    }
}

void ReplaceIDWithFormKeys(TStrings* List, TDataSet* DS)
{
    if (!List || !DS) return;
    for (int i = 0; i < List->Count(); ++i) {
        bool ok = false;
        const int id = List->Get(i).trimmed().toInt(&ok);
        if (ok && DS->Locate(QStringLiteral("ID"), id))
            List->Put(i, DS->FieldByName(QStringLiteral("FormKey"))->AsString());
    }
}

// ================================================================ one page

void SaveLoadChildrenWithDFM(TStrings* List, TWinControl* AParent, QObject* Owner, bool DoLoad, bool FullMode)
{
    if (!List) return;
    const bool whole = AParent == Owner && FullMode;
    if (DoLoad) {
        if (List->Count() == 0) return;
        if (whole) ReadComponentFromDFM(Owner, List);
        else ReadParentChildren(AParent, List);
        return;
    }
    List->Clear();
    WriteComponentByForm(Owner, List, whole ? Owner : static_cast<QObject*>(AParent), true, !whole);
}

namespace uAdvProcs_Pages_impl {

void LoadPage(TDataSet* DS, TWinControl* AParent, QObject* Owner, int ID, const QString& DataField,
              const TDataSetProc& Proc, bool FullMode, bool AlwaysLoad)
{
    if (!DS->Locate(QStringLiteral("ID"), ID)) return;
    bool lazy = false;
    if (!AlwaysLoad) {
        lazy = IsValueLazy(DS->FindField(QStringLiteral("LazyLoad")));
        if (IsValueDisabled(DS->FindField(QStringLiteral("Disabled")))) return;
    }
    TField* formKeyField = DS->FindField(QStringLiteral("FormKey"));
    if (!IsFormEnabled(formKeyField)) return;
    const QString formKey = formKeyField->AsString();
    if (lazy && AcceptParentKeyByOwner(Owner, AParent, ID)) return;
    TStringList text;
    text.SetText(DS->FieldByName(DataField)->AsString());
    if (text.Count() > 0) {
        if (const TReadCompFunc read = GetReadCompFunc()) {
            const int code = read(Owner, AParent, &text);
            if (code < 0)
                throw Exception(Format(QStringLiteral("SaveLoadChildrenByDataSet: ReadCompFunc failed with code = %d"),
                                       {ID}));
        } else {
            SaveLoadChildrenWithDFM(&text, AParent, Owner, true, FullMode);
        }
    }
    AcceptFormKeyByOwner(Owner, AParent, formKey);
    if (Proc) Proc(DS);
}

void SavePage(TDataSet* DS, TWinControl* AParent, QObject* Owner, int ID, const QString& DataField,
              const TDataSetProc& Proc, bool FullMode, const std::function<void(TStrings*)>& ListProc,
              bool DeleteEmpty)
{
    TStringList text;
    if (const TWriteCompFunc write = GetWriteCompFunc()) {
        const int code = write(Owner, &text, nullptr);
        if (code < 0)
            throw Exception(
                Format(QStringLiteral("SaveLoadChildrenByDataSet: WriteCompFunc failed with code = %d"), {ID}));
    } else {
        SaveLoadChildrenWithDFM(&text, AParent, Owner, false, FullMode);
    }
    if (ListProc) ListProc(&text);
    if (const TSaveVarByKeyFunc save = GetSetSaveVarByKeyFunc()) {
        if (save(text.ToStringList().join(QStringLiteral("\r\n")), QString::number(ID), DataField) < 0)
            throw Exception(QStringLiteral("SaveLoadChildrenByDataSet: Failed to save text by ID: ") +
                            QString::number(ID));
        return;
    }
    SaveListToDataSet(DS, &text, ID, DataField, Proc, DeleteEmpty);
}

} // namespace uAdvProcs_Pages_impl

void SaveLoadChildrenByDataSet(TDataSet* DS, TWinControl* AParent, QObject* Owner, int ID,
                               const QString& DataField, const TDataSetProc& Proc, bool DoLoad,
                               const TIntProgressEvent& ProgressEvent, bool FullMode,
                               const std::function<void(TStrings*)>& ListProc, bool DeleteEmpty, bool AlwaysLoad)
{
    (void)ProgressEvent; // one page: nothing to report
    if (!DS) return;
    if (DoLoad) uAdvProcs_Pages_impl::LoadPage(DS, AParent, Owner, ID, DataField, Proc, FullMode, AlwaysLoad);
    else uAdvProcs_Pages_impl::SavePage(DS, AParent, Owner, ID, DataField, Proc, FullMode, ListProc, DeleteEmpty);
}

void SaveListToDataSet(TDataSet* DS, TStrings* List, int ID, const QString& DataField, const TDataSetProc& Proc,
                       bool DeleteEmpty)
{
    if (!DS || !List) return;
    const bool empty = List->Count() == 0;
    if (DS->Locate(QStringLiteral("ID"), ID)) {
        if (empty && DeleteEmpty) {
            DS->Delete();
            return;
        }
        DS->Edit();
    } else {
        if (empty && DeleteEmpty) return;
        DS->Append();
    }
    if (Proc) Proc(DS);
    DS->FieldByName(QStringLiteral("ID"))->SetAsInteger(ID);
    DS->FieldByName(DataField)->SetAsString(List->ToStringList().join(QStringLiteral("\r\n")));
    DS->Post();
}
