/*
 * Turns a click into an action: opening another page with a target key and a token text, closing
 * the owning window, or calling the Ctrl-click event. The event filter notes the keys held with
 * the mouse, Click reads them, and ClickEvent chooses by action type. For a page, TokenWithParams
 * asks GetDataIndex for a live index, falls back to TokenIndex, and uses that one index for both
 * the tokens and a masked caption. The caption also follows the data sender and accepted token
 * texts. A negative index means that there is none.
 */
#include "uRegButton.h"

#include "Exception.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "TParseUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "TypInfo.h"
#include "uRegCommon.h"
#include "uRegCtlUtils.h"

#include <QMouseEvent>
#include <QPushButton>

namespace uRegButton_impl {

// A published integer property of Component, 255 when it has none.
int IntPropOr255(QObject* Component, const char* Name)
{
    const QString name = QString::fromLatin1(Name);
    // 255 lies outside the 0 to 127 that GetDataIndex accepts, so a missing or non-numeric
    // property ends there as "no index".
    if (!IsPublishedProp(Component, name)) return 255;
    bool ok = false;
    const int v = GetPropValue(Component, name, false).toInt(&ok);
    return ok ? v : 255;
}

} // namespace uRegButton_impl

std::int64_t EncodeGrpTabToInt64(int GrpIndex, int TabIndex)
{
    // Group 2 and tab 3 give 2 * 256 + 3 = 515. An index above 255 would lose its upper bits;
    // GetDataIndex checks the range before it encodes.
    return (std::int64_t(GrpIndex & 0xFF) << 8) | std::int64_t(TabIndex & 0xFF);
}

void DecodeInt64ToGrpTab(std::int64_t Value, int& GrpIndex, int& TabIndex)
{
    GrpIndex = int((Value >> 8) & 0xFF);
    TabIndex = int(Value & 0xFF);
}

TRegButton::TRegButton(QObject* AOwner)
    : TButton(AOwner), TRegSenderLink(this, adNone), fTargetValues(std::make_unique<TStringList>())
{
    fLinkID = NewLinkID();
    // Ctrl is taken from the click itself: the window system's key state cannot be asked reliably.
    PushButton()->installEventFilter(this);
}

TRegButton::~TRegButton()
{
    // Done in the destructor body, while the members and base parts of the button still exist.
    LeaveSender();
}

int TRegButton::GetHashID()
{
    return LinkTextToInt(fLinkID);
}

bool TRegButton::eventFilter(QObject* Watched, QEvent* Event)
{
    // Qt shows the event to this filter before the push button handles it, so the modifiers are in
    // place when the release causes the click.
    if (Watched == PushButton() &&
        (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease))
        fClickModifiers = static_cast<QMouseEvent*>(Event)->modifiers();
    return TButton::eventFilter(Watched, Event);
}

// --- clicks ---

void TRegButton::Click()
{
    // The modifiers are used up by one click; otherwise a later click without a mouse event, such
    // as one from the keyboard, would still count as a Ctrl click.
    const Qt::KeyboardModifiers held = fClickModifiers;
    fClickModifiers = Qt::NoModifier;
    if (held.testFlag(Qt::ControlModifier)) {
        DoCtrlClick();
        return;
    }
    ClickEvent(this);
    TButton::Click();
}

void TRegButton::ClickEvent(QObject*)
{
    // Only the button's own action is skipped; Click still runs the inherited click, and a Ctrl
    // click still reaches its event.
    if (fDisableClicks) return;
    switch (fActionType) {
    case regShowForm:
        ShowDesignForm();
        break;
    case regCloseOwner:
        CloseOwner();
        break;
    default:
        break;
    }
}

void TRegButton::DoCtrlClick()
{
    if (fCtrlClickEvent.Assigned()) fCtrlClickEvent(this);
}

void TRegButton::ShowDesignForm()
{
    if (!fShowProc) {
        MessageBox(QStringLiteral("ShowProc is not assigned"), QStringLiteral("ShowDesignForm"),
                   MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The tokens first: an error in them leaves the target page unopened.
    const QString tokens = TokenWithParams();
    fShowProc(fTargetRec.FTargetStr, tokens);
}

void TRegButton::CloseOwner()
{
    if (TForm* form = TVclUtils::GetOwnerForm(this)) form->Close();
}

void TRegButton::SetDisableClicks(bool Value)
{
    fDisableClicks = Value;
    // fModalType itself stays untouched, so enabling clicks again brings back the modal result and
    // the Cancel or Default role.
    ApplyModalType(Value ? mtNone : fModalType);
}

void TRegButton::ApplyModalType(TModalType Type)
{
    switch (Type) {
    case mtNone:
        SetModalResult(mrNone);
        SetCancel(false);
        SetDefault(false);
        break;
    case mtCancel:
        SetCancel(true);
        SetDefault(false);
        SetModalResult(mrCancel);
        break;
    case mtAgree:
        SetCancel(false);
        SetDefault(true);
        SetModalResult(mrOk);
        break;
    }
}

// --- targets ---

TStrings* TRegButton::TargetValues() const
{
    return fTargetValues.get();
}

void TRegButton::SetTargetValues(TStrings* Values)
{
    // Handing the button its own list must not assign the list to itself. Another list is copied
    // line by line and stays with the caller; null empties the lines.
    if (Values != fTargetValues.get()) {
        if (Values)
            fTargetValues->Assign(*Values);
        else
            fTargetValues->Clear();
    }
    UpdateTargetValues();
}

void TRegButton::SetTargetStr(const QString& Value)
{
    fTargetRec.FTargetStr = Value;
    UpdateTargetValues();
    // Overrides an action set earlier: a button meant to close its window needs its action type
    // set after the target.
    fActionType = regShowForm;
}

void TRegButton::UpdateTargetValues()
{
    if (!fUseTargetIdx || fTargetRec.FTargetStr.isEmpty()) return;
    if (fTargetIdx < 0) fTargetIdx = 0;
    while (fTargetValues->Count() <= fTargetIdx)
        fTargetValues->Add(QString());
    const qsizetype eq = fTargetRec.FTargetStr.indexOf(u'=');
    fTargetValues->Put(fTargetIdx, eq < 0 ? QString() : fTargetRec.FTargetStr.mid(eq + 1));
}

void TRegButton::SetTargetIdx(int Value)
{
    // Without indexed targets, or with a negative index, the number is only remembered and the
    // current target stays.
    if (!fUseTargetIdx || Value < 0) {
        fTargetIdx = Value;
        return;
    }
    fTargetIdx = Value;
    while (fTargetValues->Count() <= Value)
        fTargetValues->Add(QString());
    const QString line = fTargetValues->Get(Value);
    // The reverse of UpdateTargetValues: line "1_2_3" becomes the target "FormKey=1_2_3", and an
    // empty line clears the target. The action type is not changed here.
    fTargetRec.FTargetStr = line.isEmpty() ? QString() : QStringLiteral("FormKey=") + line;
}

bool TRegButton::ParseTargetStr()
{
    const QStringList parts = fTargetRec.FTargetStr.split(u'_');
    // Accepts exactly three integers, as in "1_2_3". Any other text answers false and leaves
    // fFormDataRec as it was.
    if (parts.size() != 3) return false;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return false;
    }
    fFormDataRec = TDesignFormDataRec::Create(v[0], v[1], v[2]);
    return true;
}

// --- indexes, tokens and captions ---

std::int64_t TRegButton::GetDataIndex()
{
    if (fApplyDataType == adTabIndex) {
        auto* holder = qobject_cast<ICompListHolder*>(Owner());
        QObject* vars = nullptr;
        if (!holder || !holder->GetCompByHash(-1, vars) || !vars) return -1;
        const int tab = uRegButton_impl::IntPropOr255(vars, "TabIndex");
        const int grp = uRegButton_impl::IntPropOr255(vars, "GroupIdx");
        // Both indexes must lie within 0 to 127, which also sorts out the 255 of a missing
        // property. Group 1 and tab 4 give 260.
        return tab < 128 && grp < 128 && tab >= 0 && grp >= 0 ? EncodeGrpTabToInt64(grp, tab) : -1;
    }
    auto* list = qobject_cast<IListable*>(fDataSender.data());
    return list ? list->GetCurIndex() : -1;
}

int TRegButton::TokenIndex()
{
    // A value taken by ApplyTokenNameAndValue wins over the template. The template's number is
    // read anew on each call and not kept in fTokenIndex.
    if (fTokenIndex >= 0) return fTokenIndex;
    TTemplateRec rec;
    GetTemplateRec(this, Owner(), rec, false, false);
    if (rec.TokenValueStr.isEmpty()) return fTokenIndex;
    // The last entry counts: "3|7" gives 7.
    const QString last = rec.TokenValueStr.section(u'|', -1).trimmed();
    bool ok = false;
    const int v = last.toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("TRegButton.TokenIndex: Failed to get int value for '%1'")
                            .arg(rec.TokenValueStr));
    return v;
}

QString TRegButton::TokenStrDef()
{
    TTemplateRec rec;
    GetTemplateRec(this, Owner(), rec, false, false);
    return rec.TokenSizeStr;
}

QString TRegButton::ApplyGrpTabIndex(const QString& Tokens, std::int64_t Index)
{
    int grp = 0, tab = 0;
    DecodeInt64ToGrpTab(Index, grp, tab);
    QStringList entries = Tokens.split(u'|');
    for (QString& e : entries) {
        // Names stay and values are replaced: with index 515, "GRP=0|TAB=0" becomes "GRP=2|TAB=3".
        // Any name other than GRP gets the tab index.
        const QString name = e.section(u'=', 0, 0);
        e = name + u'=' + QString::number(name.trimmed() == QLatin1String("GRP") ? grp : tab);
    }
    return entries.join(u'|');
}

QString TRegButton::ApplyDataIndex(std::int64_t Index)
{
    QString s = fTargetRec.FTokenStr.isEmpty() ? TokenStrDef() : fTargetRec.FTokenStr;
    // Without an index the tokens go out unchanged, and they may be empty.
    if (Index < 0) return s;
    if (fApplyDataType == adTabIndex) {
        s = ApplyGrpTabIndex(s, Index);
    } else {
        // Only the first entry survives: "CH=0|X=1" with index 5 becomes "CH=5".
        const QString first = s.section(u'|', 0, 0);
        const qsizetype eq = first.indexOf(u'=');
        s = eq >= 0 ? first.left(eq + 1) + QString::number(Index) : TParseUtils::SetEquIntValue(first, int(Index));
    }
    if (s.isEmpty())
        throw Exception(QStringLiteral("TRegButton.TokenIndex: Failed to ApplyDataIndex with %1").arg(Index));
    return s;
}

QString TRegButton::ApplyCaptionMask(std::int64_t Index) const
{
    // "$V" shows the index as it is and "$N" counts from one, so "Ch $N" with index 4 reads "Ch
    // 5". Only the first occurrence of each mark is replaced.
    QString s = fCaptionMask;
    qsizetype p = s.indexOf(QLatin1String("$V"));
    if (p >= 0) s.replace(p, 2, QString::number(Index));
    p = s.indexOf(QLatin1String("$N"));
    if (p >= 0) s.replace(p, 2, QString::number(Index + 1));
    return s;
}

QString TRegButton::ApplyGrpTabCaptionMask(std::int64_t Index) const
{
    int grp = 0, tab = 0;
    DecodeInt64ToGrpTab(Index, grp, tab);
    QString s = fCaptionMask;
    qsizetype p = s.indexOf(QLatin1String("$T"));
    if (p >= 0) s.replace(p, 2, QString::number(tab + 1));
    p = s.indexOf(QLatin1String("$G"));
    if (p >= 0) s.replace(p, 2, QString::number(grp + 1));
    return s;
}

QString TRegButton::TokenWithParams()
{
    std::int64_t i = GetDataIndex();
    if (i < 0) i = TokenIndex();
    QString t = ApplyDataIndex(i);
    const QString caption = fCaptionMask.isEmpty()
                                ? Caption()
                                : (fApplyDataType == adTabIndex ? ApplyGrpTabCaptionMask(i) : ApplyCaptionMask(i));
    return t + QStringLiteral("@Caption=") + caption;
}

void TRegButton::ApplyServerChange()
{
    if (fApplyDataType == adNone) return;
    AcceptCaptionFromServer(int(GetDataIndex()));
}

void TRegButton::AcceptCaptionFromServer(int Index)
{
    if (Index < 0) return;
    SetApplyDataTypeForControl(this, Index, fApplyDataType, nullptr);
    SetCaption(fApplyDataType == adTabIndex ? ApplyGrpTabCaptionMask(Index) : ApplyCaptionMask(Index));
}

bool TRegButton::ApplyTokenNameAndValue(const QString& Text)
{
    if (fApplyDataType != adToken) return false;
    const QString text = ApplyReplaceTokens(Text, fReplaceTokens);
    // The button answers to the name of its first token: with "CH=0", the text "GRP=1|CH=3" sets
    // the token index to 3 and refreshes the caption.
    const QString own = fTargetRec.FTokenStr.section(u'=', 0, 0).trimmed();
    if (own.isEmpty()) return false;
    for (const QString& entry : text.split(u'|')) {
        const qsizetype eq = entry.indexOf(u'=');
        if (eq < 0 || entry.left(eq).trimmed() != own) continue;
        bool ok = false;
        const int value = entry.mid(eq + 1).trimmed().toInt(&ok);
        // The first entry with the right name decides; a value that is no integer ends the search
        // with the old index kept.
        if (!ok) return false;
        fTokenIndex = value;
        AcceptCaptionFromServer(value);
        return true;
    }
    return false;
}
