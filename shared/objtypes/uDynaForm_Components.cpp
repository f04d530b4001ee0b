#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "FormStreaming.h"
#include "Forms.h"
#include "Grids.h"
#include "ListView.h"
#include "QueryList.h"
#include "QuotedStrings.h"
#include "StdCtrlsExt.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "TreeView.h"
#include "uDynaForm.h"
#include "uLibTypes.h"
#include "uPropUtils.h"

#include <QFile>
#include <QIODevice>

namespace {

QString ReadText(QIODevice* stream)
{
    QByteArray bytes = stream->readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

void WriteAll(QIODevice* stream, const QByteArray& bytes)
{
    if (stream->write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
}

void ReplaceLines(TStrings* list, const QStringList& lines)
{
    list->BeginUpdate();
    list->Clear();
    list->AddStrings(lines);
    list->EndUpdate();
}

std::unique_ptr<TForm> NewDesignedForm()
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetPosition(poDesigned);
    form->Font()->SetSize(10);
    return form;
}

// The value of "Name = value" in a section's lines, names compared without regard to case.
QString SectionValue(const TStrings* lines, const QString& name)
{
    if (!lines) return {};
    for (int i = 0; i < lines->Count(); ++i) {
        const QString line = lines->Get(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && SameText(Trim(line.left(eq)), name)) return Trim(line.mid(eq + 1));
    }
    return {};
}

bool TryReadNormalDate(const QString& text, TDateTime& date)
{
    const QStringList parts = Trim(text).split(u'.');
    if (parts.size() != 3) return false;
    bool okD, okM, okY;
    const int d = parts[0].toInt(&okD), m = parts[1].toInt(&okM), y = parts[2].toInt(&okY);
    return okD && okM && okY && TryEncodeDate(y, m, d, date);
}

[[maybe_unused]] const bool BuiltInClassesRegistered = (RegisterBuiltInClasses(), true);

} // namespace

// --- a single component ---

void ReadComponentFromDFM(QObject* Component, TStrings* Lines)
{
    if (Component && Lines) ReadComponentFromText(Component, Lines->Text());
}

void ReadComponentFromDFM(QObject* Component, QIODevice* Stream)
{
    if (Component && Stream) ReadComponentFromText(Component, ReadText(Stream));
}

void ReadComponentFromList(QObject* Component, TStrings* List)
{
    ReadComponentFromDFM(Component, List);
}

void WriteComponentToList(const QObject* Component, TStrings* List, bool RemoveUnnamed)
{
    if (!Component || !List) return;
    ReplaceLines(List, WriteComponentToLines(Component));
    if (RemoveUnnamed && qobject_cast<const TControl*>(Component)) RemoveComponentsWithEmptyName(List);
}

void WriteComponentToText(const QObject* Component, QIODevice* Stream)
{
    if (!Component || !Stream) return;
    WriteAll(Stream, FormTextString(WriteComponentTree(Component)).toUtf8());
}

void WriteComponentToText(const QObject* Component, TStrings* List)
{
    WriteComponentToList(Component, List, false);
}

void ConvertTextToBinary(TStrings* List, QIODevice* Output)
{
    if (List && Output) WriteAll(Output, ObjectTextToBinary(List->Text()));
}

void ConvertBinaryToText(QIODevice* Input, TStrings* List)
{
    if (Input && List) List->SetText(ObjectBinaryToText(Input->readAll()));
}

void ReadComponentFromFile(QObject* Component, const QString& FileName, bool Binary)
{
    if (!Binary || !Component) return;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()),
                        ExceptionKind::File);
    ReadComponentFromBinary(Component, file.readAll());
}

void WriteComponentToFile(const QObject* Component, const QString& FileName, bool Binary, bool WriteMethods,
                          TStrings* List)
{
    if (!Component) return;
    if (Binary) {
        QFile file(FileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, file.errorString()),
                            ExceptionKind::File);
        WriteAll(&file, WriteComponentToBinary(Component));
        return;
    }
    TStringList lines;
    WriteComponentToList(Component, &lines, false);
    if (WriteMethods && lines.Count() > 0) {
        const QString end = lines.Get(lines.Count() - 1);
        lines.Delete(lines.Count() - 1);
        TStringList methods;
        WriteMethodsToList(Component, &methods, true);
        const QString indent = lines.Count() > 0 ? IndentStr(lines.Get(lines.Count() - 1)) : QString();
        // The writer names already the handlers it can bind again; each event is listed once.
        for (int i = 0; i < methods.Count(); ++i) {
            const QString line = methods.Get(i);
            const QString head = line.left(line.indexOf(u'=') + 1);
            bool present = false;
            for (int j = 0; j < lines.Count() && !present; ++j)
                present = GetLevelValue(lines.Get(j)) == 1 && Trim(lines.Get(j)).startsWith(head);
            if (!present) lines.Add(indent + line);
        }
        lines.Add(end);
    }
    if (List) {
        List->AddStrings(lines);
        return;
    }
    lines.SaveToFile(FileName, TEncoding::UTF8());
}

void WriteMethodsToList(const QObject* Component, TStrings* Dst, bool Clear)
{
    if (!Component || !Dst) return;
    QString indent;
    if (Clear)
        Dst->Clear();
    else if (Dst->Count() > 0)
        indent = IndentStr(Dst->Get(Dst->Count() - 1));
    for (const PPropInfo& prop : GetPropList(Component->metaObject())) {
        const QString method = GetMethodValue(Component, prop, QString());
        if (!method.isEmpty())
            Dst->Add(indent + QStringLiteral("%1 = %2").arg(QLatin1String(prop.name()), method));
    }
}

std::vector<PPropInfo> CreatePropInfo(const QObject* Instance, const std::vector<TTypeKind>& Kinds,
                                      bool InSet)
{
    std::vector<PPropInfo> list;
    if (!Instance) return list;
    for (const PPropInfo& prop : GetPropList(Instance->metaObject())) {
        const bool in = std::find(Kinds.begin(), Kinds.end(), PropKind(prop)) != Kinds.end();
        if (in == InSet) list.push_back(prop);
    }
    return list;
}

QString GetMethodValue(const QObject* Instance, const PPropInfo& Prop, const QString& DefaultName)
{
    if (!Instance || PropKind(Prop) != tkMethod) return {};
    const TMethod m = GetMethodProp(Instance, Prop);
    if (!m.Assigned()) return DefaultName;
    return m.Code->IsPublished() ? QString::fromLatin1(m.Code->MethodName()) : QString();
}

// --- components of a form as text ---

bool WriteComponentByForm(QObject* Form, TStrings* Dst, QObject* Component, bool RemoveEvents,
                          bool OnlyChildren)
{
    if (!Form || !Dst) return false;
    if (!qobject_cast<TForm*>(Form)) throw Exception::InvalidCast();
    TStringList all;
    WriteComponentToList(Form, &all, false);
    const bool ok = ExtractChildItemsEx(&all, Dst, Component ? Component : Form, RemoveEvents, OnlyChildren);
    if (!ok && !OnlyChildren)
        throw Exception(QStringLiteral("WriteFormToList: Failed to Extract Component from DFM List"));
    return ok;
}

int WriteComponentsFromForm(QObject* OwnerForm, TStrings* Dst, const std::vector<QObject*>& Components,
                            bool RemoveEvents, bool OnlyChildren)
{
    if (!OwnerForm || !Dst) return 0;
    if (!qobject_cast<TForm*>(OwnerForm)) throw Exception::InvalidCast();
    TStringList all;
    WriteComponentToList(OwnerForm, &all, false);
    int count = 0;
    for (QObject* c : Components) {
        if (!c || c == OwnerForm) continue;
        TStringList block;
        if (!ExtractChildItemsEx(&all, &block, c, RemoveEvents, OnlyChildren)) continue;
        PackDFMLines(&block);
        Dst->AddStrings(block);
        ++count;
    }
    return count;
}

void WriteFormToList(QObject* Form, TStrings* Dst, bool OnlyChildren)
{
    if (!Form || !Dst) return;
    if (!OnlyChildren) {
        WriteComponentToList(Form, Dst, false);
        return;
    }
    TStringList text;
    WriteComponentToList(Form, &text, true);
    if (!ExtractChildren(&text, Dst))
        throw Exception(QStringLiteral("WriteFormToList: Failed to Extract Children from DFM List"));
}

void WriteChildrenToList(TWinControl* Parent, QObject* Owner, TStrings* Dst, int Level, bool Clear,
                         const TBooleanCompFunc& Test, int MaxLevel)
{
    if (!Parent || !Dst) return;
    QString kept;
    bool hasKept = false;
    if (Clear) {
        Dst->Clear();
    } else if (Dst->Count() > 0) {
        kept = Dst->Get(Dst->Count() - 1);
        Dst->Delete(Dst->Count() - 1);
        hasKept = true;
    }
    for (TControl* child : Parent->ControlList()) {
        if (OwnerOf(child) != Owner) continue;
        TStringList text;
        WriteComponentToList(child, &text, false);
        if (MaxLevel < 0 || Level <= MaxLevel) RemoveComponentsWithEmptyName(&text);
        AddStringsWithPrefix(&text, Dst, GetLevelStr(Level), -1);
        auto* windowed = qobject_cast<TWinControl*>(child);
        if (windowed && windowed->ControlCount() > 0)
            WriteChildrenToList(windowed, Owner, Dst, Level + 1, false, Test, MaxLevel);
    }
    if (hasKept) Dst->Add(kept);
}

void WriteWinControlToList(TWinControl* Control, TStrings* Dst)
{
    if (!Control || !Dst) return;
    WriteComponentToList(Control, Dst, true);
    WriteChildrenToList(Control, OwnerOf(Control), Dst, 1, false);
}

void WriteComponentToListEx(QObject* Component, TStrings* Dst)
{
    if (auto* windowed = qobject_cast<TWinControl*>(Component))
        WriteWinControlToList(windowed, Dst);
    else
        WriteComponentToList(Component, Dst, true);
}

void WriteFormChildren(TForm* Form, TStrings* Dst, const TBooleanCompFunc& Test)
{
    WriteChildrenToList(Form, Form, Dst, 1, true, Test, -1);
}

// --- components from text ---

int ReadParentChildren(TWinControl* Parent, TStrings* Children, const std::function<void(TStrings*)>& Proc)
{
    if (!Parent || !Children || Children->Count() == 0) return 0;
    FreeChildren(Parent);
    TStringList text;
    WriteComponentToList(Parent, &text, false);
    InsertDFMLines(Children, &text, text.Count() - 1);
    if (Proc) Proc(&text);
    ReadComponentFromList(Parent, &text);
    return 0;
}

int ReadFormChildren(TForm* Form, TStrings* Children)
{
    if (!Form || !Children || Children->Count() == 0) return 0;
    FreeChildren(Form);
    TStringList text;
    WriteComponentToList(Form, &text, false);
    const int indent = GetPrefixLen(Children->Get(0));
    const QString prefix = MultiChars(u' ', indent >= 2 ? indent - 2 : indent);
    AddStringsWithPrefix(Children, &text, prefix, text.Count() - 1);
    ReadComponentFromList(Form, &text);
    AddComponentsToListHolder(Form, Form, 0, -1);
    return 0;
}

int AddComponentsToListHolder(QObject* Form, QObject* Owner, int Start, int Count)
{
    (void)Start;
    (void)Count;
    auto* holder = qobject_cast<ICompListHolder*>(Form);
    const TComponentBase* owner = AsComponent(Owner);
    if (!holder || !owner) return 0;
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        QObject* c = owner->Components(i);
        auto* hashed = qobject_cast<IHashControl*>(c);
        if (!hashed) continue;
        const int hash = hashed->GetHashID();
        if (hash != 0) holder->PutCompAndHash(hash, c);
    }
    return 0;
}

std::unique_ptr<TForm> CreateFormForDFMList(TStrings* Children, int ClientWidth, int ClientHeight)
{
    std::unique_ptr<TForm> form = NewDesignedForm();
    ReadParentChildren(form.get(), Children);
    form->SetClientWidth(ClientWidth);
    form->SetClientHeight(ClientHeight);
    return form;
}

std::unique_ptr<TForm> CreateFormForControl(TControl* Control, TForm* Form, bool ClientAlign)
{
    if (!Control) return nullptr;
    if (!Form) Form = qobject_cast<TForm*>(OwnerOf(Control));
    if (!Form) return nullptr;
    TStringList text;
    WriteComponentByForm(Form, &text, Control, true, false);
    std::unique_ptr<TForm> form = NewDesignedForm();
    ReadParentChildren(form.get(), &text);
    form->SetClientWidth(Control->Width());
    form->SetClientHeight(Control->Height());
    if (ClientAlign)
        if (TControl* first = TVclUtils::GetFirstChild(form.get(), false)) first->SetAlign(alClient);
    return form;
}

void TCompRec::Clear()
{
    FClass = nullptr;
    FComp = nullptr;
    BegIdx = -1;
    EndIdx = 0;
    PrefixLen = 0;
}

bool TCompRec::Init(TClass AClass, int FirstLine, int Indent)
{
    Clear();
    if (!AClass || !AClass->inherits(&TControl::staticMetaObject)) return false;
    FClass = AClass;
    BegIdx = FirstLine;
    PrefixLen = Indent;
    return true;
}

bool TCompRec::Finish(int LastLine)
{
    EndIdx = LastLine;
    return FClass && BegIdx >= 0 && BegIdx < LastLine;
}

int TCompRec::CreateComp(TStrings* Lines, int LastLine, QObject* Owner, QObject* Parent)
{
    if (!qobject_cast<TWinControl*>(Parent) || !AsComponent(Owner)) return 0;
    // An object line alone (no property of its own) still makes its control.
    if (FComp || EndIdx != 0 || BegIdx > LastLine || !FClass) return 1;
    EndIdx = LastLine;
    std::unique_ptr<QObject> made(CreateComponent(FClass, Owner));
    if (!qobject_cast<TControl*>(made.get())) return 1;
    InsertFormChild(Parent, made.get());
    TStringList text;
    for (int i = BegIdx; i <= LastLine; ++i)
        text.Add(Lines->Get(i));
    text.Add(GetPrefixStr(Lines->Get(BegIdx)) + QStringLiteral("end"));
    ReadComponentFromList(made.get(), &text);
    FComp = made.release();
    AdjustTitleOfControl(FComp);
    return 3;
}

void CreateChildrenForParent(TWinControl* Parent, QObject* Owner, TStrings* Lines,
                             const std::function<void(QObject*)>& OnAddChild, bool Clear)
{
    if (!Parent || !Lines) return;
    if (Clear) FreeChildren(Parent);
    int level = 0;
    std::vector<TCompRec> records;
    auto finish = [&](int k, int line, bool endCheck) {
        TCompRec& r = records[size_t(k)];
        if (endCheck && r.Exists()) {
            r.EndIdx = line;
            return;
        }
        QObject* parent = k == 0 ? Parent : records[size_t(k) - 1].FComp;
        if (r.CreateComp(Lines, line - 1, Owner, parent) == 3 && OnAddChild) OnAddChild(r.FComp);
    };
    for (int i = 0; i < Lines->Count(); ++i) {
        const QString raw = Lines->Get(i);
        const int indent = GetPrefixLen(raw);
        const QString t = Trim(raw);
        const qsizetype colon = t.indexOf(u':');
        const QString cls = colon < 0 ? QString() : Trim(t.mid(colon + 1));
        const QString head = colon < 0 ? t : Trim(t.left(colon));
        const qsizetype blank = head.indexOf(u' ');
        const QString keyword = blank < 0 ? head : head.left(blank);
        const QString name = blank < 0 ? QString() : Trim(head.mid(blank + 1));
        if (keyword == QLatin1String("object") && !name.isEmpty() && !cls.isEmpty()) {
            ++level;
            const QString valid =
                TVclUtils::GetValidComponentName(Owner, cls, IsValidIdent(name) ? name : QString());
            if (valid != name)
                Lines->Put(i, GetPrefixStr(raw) + QStringLiteral("object ") + valid + QStringLiteral(": ") +
                                  cls);
            if (int(records.size()) < level) records.resize(size_t(level));
            if (!records[size_t(level) - 1].Init(GetClass(cls), i, indent))
                throw Exception(QStringLiteral("CreateChildrenForParent: Not found class for ") +
                                QuotedStr(cls));
            if (level > 1) finish(level - 2, i, false);
        } else if (t == QLatin1String("end") && level > 0 && indent == records[size_t(level) - 1].PrefixLen) {
            --level;
            finish(level, i, true);
        }
    }
}

int ReplaceFormClassName(TStrings* Lines, const QString& ClassName, const QString& FormName)
{
    if (!Lines || Lines->Count() == 0) return 0;
    const QString first = Lines->Get(0);
    const qsizetype colon = first.indexOf(u':', 1);
    if (colon < 0) return 1;
    if (ClassName.isEmpty()) return 2;
    const QString head =
        FormName.isEmpty() ? first.left(colon + 1) : QStringLiteral("object ") + FormName + u':';
    Lines->Put(0, head + u' ' + ClassName);
    return 2;
}

void AdjustTitleOfControl(QObject* Control)
{
    if (auto* adjustable = qobject_cast<ITitleAdjustable*>(Control)) adjustable->AdjustTitle();
}

void RegisterBuiltInClasses()
{
    RegisterClass<TLabel>();
    RegisterClass<TEdit>();
    RegisterClass<TMemo>();
    RegisterClass<TCheckBox>();
    RegisterClass<TRadioButton>();
    RegisterClass<TListBox>();
    RegisterClass<TGroupBox>();
    RegisterClass<TRadioGroup>();
    RegisterClass<TPanel>();
    RegisterClass<TSplitter>();
    RegisterClass<TStringGrid>();
    RegisterClass<TImage>();
    RegisterClass<TButton>();
    RegisterClass<TPageControl>();
    RegisterClass<TProgressBar>();
    RegisterClass<TTreeView>();
    RegisterClass<TListView>();
    RegisterClass<TStatusBar>();
    RegisterClass<TShape>();
}

// --- forms from text ---

int ReadFormFromDFM(TForm* Form, TStrings* Text)
{
    if (!Form || !Text || Trim(Text->Text()).isEmpty()) return 0;
    try {
        ReadComponentFromDFM(Form, Text);
    } catch (const std::exception&) {
        return 1;
    }
    return 2;
}

int ReadFormFromDFM(TForm* Form, QIODevice* Text)
{
    if (!Form || !Text) return 0;
    Text->seek(0);
    const QString text = ReadText(Text);
    if (Trim(text).isEmpty()) return 0;
    try {
        ReadComponentFromText(Form, text);
    } catch (const std::exception&) {
        return 1;
    }
    return 2;
}

std::unique_ptr<TForm> CreateFormByDFM(TStrings* Text)
{
    auto form = std::make_unique<TForm>(nullptr);
    return ReadFormFromDFM(form.get(), Text) >= 2 ? std::move(form) : nullptr;
}

std::unique_ptr<TForm> CreateFormByDFM(QIODevice* Text)
{
    auto form = std::make_unique<TForm>(nullptr);
    return ReadFormFromDFM(form.get(), Text) >= 2 ? std::move(form) : nullptr;
}

QString GetResultFromDynaForm(const QString& Text, const QString& Input, const QString& Prompt,
                              const QString& Default, const QString& Brackets, TQueryList* QList,
                              const std::function<void(TForm*)>& UpdateProc)
{
    QString result = Default;
    std::unique_ptr<TQueryList> own;
    if (!QList) {
        own = std::make_unique<TQueryList>();
        if (Brackets.size() >= 2) own->SetLeftAndRightChars(Brackets.left(1), Brackets.mid(1, 1));
        QList = own.get();
    }
    TStringList lines;
    lines.SetText(Text);
    QList->ImportFromStrings(lines, QString(), false);
    const TStrings* options = QList->GetItemStrings(QStringLiteral("Options"));
    const QString resultProp = SectionValue(options, QStringLiteral("Result"));
    const QString promptProp = SectionValue(options, QStringLiteral("Prompt"));
    const int dataType = TextAsVarType(SectionValue(options, QStringLiteral("DataType")));
    TStrings* dfm = QList->GetItemStrings(QStringLiteral("DFM"));
    if (!dfm) return result;
    std::unique_ptr<TForm> form = CreateFormByDFM(dfm);
    if (!form) return result;

    QVariant start = Input;
    bool detect = true;
    if (dataType == 7) {
        TDateTime date = Date();
        if (!Trim(Input).isEmpty() && !TryReadNormalDate(Input, date)) return result;
        start = date;
        detect = false;
    } else if (dataType == 256) {
        start = QuotedStr(Input);
    }
    if (!SetChildPropValue(form.get(), resultProp, start, detect)) return result;
    if (!promptProp.isEmpty()) SetChildPropValue(form.get(), promptProp, Prompt, false);
    if (UpdateProc) UpdateProc(form.get());
    if (form->ShowModal() != mrOk) return result;
    const QVariant value = GetChildPropValue(form.get(), resultProp);
    return dataType == 7 ? GetNormalDateStr(value.toDouble()) : value.toString();
}
