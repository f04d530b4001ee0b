#include "ufrmKV61_E5P_Load_DBTreePage.h"

#include "KV61/KV61Forms/Units/uJVUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "udmKV61_E5P_Config.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "JvPageList.h"
#include "QueryList.h"
#include "TStrings.h"
#include "TreeView.h"
#include "TypInfo.h"

namespace {

// "Name=Value" lines: the name and the value, trimmed.
bool SplitPropLine(const QString& Line, QString& Name, QString& Value)
{
    const qsizetype eq = Line.indexOf(u'=');
    if (eq <= 0) return false;
    Name = Line.left(eq).trimmed();
    Value = Line.mid(eq + 1);
    return !Name.isEmpty();
}

// Sets a property from its text; a name the object lacks or a value it refuses leaves it unchanged.
void SetPropText(QObject* Obj, const QString& Name, const QString& Value)
{
    if (!Obj) return;
    Guarded([&] { SetPropValue(Obj, Name, Value); });
}

} // namespace

TfrmKV61_E5P_Load_DBTreePage::TfrmKV61_E5P_Load_DBTreePage(QObject* AOwner) : Tfrm61_DBTreePage(AOwner)
{
    SetName(QStringLiteral("frmKV61_E5P_Load_DBTreePage"));
    SetAlign(alClient);
}

TfrmKV61_E5P_Load_DBTreePage::~TfrmKV61_E5P_Load_DBTreePage() = default;

TdmKV61_E5P_Config* TfrmKV61_E5P_Load_DBTreePage::NewConfig()
{
    return new TdmKV61_E5P_Config(this);
}

TCreateGroupFrameFunc TfrmKV61_E5P_Load_DBTreePage::GroupFrameBuilder() const
{
    return CreateGroupFrame;
}

bool TfrmKV61_E5P_Load_DBTreePage::OptionOn(const QString& Key)
{
    return OptionsList->GetValueByKey(Key, QStringLiteral("0")) != u"0";
}

void TfrmKV61_E5P_Load_DBTreePage::Init(TKV61Common_Info* Info)
{
    fdmConfig = NewConfig();
    fdmConfig->Init(Info);
    // The options are read once, here, and serve the steps below.
    DoLoadOptionsList(Info);
    LoadOptionsList = false;
    const QString keyName = OptionsList->GetValueByKey(QStringLiteral("KeyName"), QString());
    fdmConfig->SetKeyName(keyName.isEmpty() ? Name() : keyName);
    const QString frameKey = OptionsList->GetValueByKey(QStringLiteral("FrameKey"), QString());
    if (frameKey.isEmpty()) throw Exception(QStringLiteral("Error: FrameKey is not specified"));
    if (TQueryList* owner = OptionsList->GetItemList(QStringLiteral("Owner")))
        if (TStrings* lines = owner->GetItemStrings(QStringLiteral("PropValues"))) ApplyOwnerProps(lines);
    if (TStrings* lines = OptionsList->GetItemStrings(QStringLiteral("PropValues"))) ApplyOwnProps(lines);
    NodeNames = OptionsList->GetItemStrings(QStringLiteral("TreeView"));
    PageListProxy = std::make_shared<TJvPageListProxy>(pgPageList, frameKey);
    Tfrm61_DBTreePage::Init(Info);
}

void TfrmKV61_E5P_Load_DBTreePage::ApplyOwnerProps(TStrings* Lines)
{
    PropValues = Lines;
    QObject* owner = Owner();
    for (int i = 0; i < Lines->Count(); ++i) {
        QString name, value;
        if (!SplitPropLine(Lines->Strings(i), name, value)) continue;
        if (KV61::KV61_Lib) value = KV61::KV61_Lib->GetLangPropValue(name, value);
        SetPropText(owner, name, value);
    }
}

void TfrmKV61_E5P_Load_DBTreePage::ApplyOwnProps(TStrings* Lines)
{
    PropValues = Lines;
    auto* list = dynamic_cast<TQueryList*>(Lines);
    for (int i = 0; i < Lines->Count(); ++i) {
        const QString component = Lines->Strings(i).trimmed();
        QObject* target = component == u"@Self" ? static_cast<QObject*>(this) : FindComponent(component);
        if (!target) continue;
        TStrings* props = list ? list->GetData(i) : nullptr;
        if (!props) continue;
        for (int k = 0; k < props->Count(); ++k) {
            QString name, value;
            if (SplitPropLine(props->Strings(k), name, value)) SetPropText(target, name, value);
        }
    }
}

void TfrmKV61_E5P_Load_DBTreePage::CreateRunTimeComponents()
{
    AddTreeViewNodes();
    AddTreeViewPages();
}

void TfrmKV61_E5P_Load_DBTreePage::AddTreeViewNodes()
{
    if (!NodeNames || pgTreeView->Items()->Count() > 0 || !OptionOn(QStringLiteral("LoadTreeView"))) return;
    QString text;
    ExportToStrWithTabs(text, NodeNames, 0);
    KV61::SetNodesText(pgTreeView, text);
}

void TfrmKV61_E5P_Load_DBTreePage::CreateGroupsForAllPages()
{
    if (!OptionOn(QStringLiteral("CreateGroups")) || !fdmConfig) return;
    AddLangTranslations();
    TStringList hiFirst;
    TCreateGroupRec rec;
    rec.EventList = EventList();
    rec.Access = Access();
    rec.HiFirstList = &hiFirst;
    const QString lang = KV61::TKV61_Lib::LangIdent();
    rec.Lang = lang.isEmpty() ? QStringLiteral("Ru") : lang;
    const TCreateGroupFrameFunc build = GroupFrameBuilder();
    for (int i = 0; i < pgPageList->PageCount(); ++i) {
        rec.AFrameParentName.clear();
        build(fdmConfig, pgPageList->Pages(i), DBLetter, rec, nullptr);
    }
    for (int i = 0; i < hiFirst.Count(); ++i)
        AddRegAsHiFirst(hiFirst.Strings(i));
}
