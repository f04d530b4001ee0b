#include "TDialogUtils.h"

#include "Exception.h"
#include "MessageBoxService.h"
#include "SysUtils.h"
#include "TParseUtils.h"

namespace {

// The language texts are stored content: a "%s" takes the parameter and "%%" is a percent sign,
// anything else stays as written, so no stored text can make showing a message fail.
QString ApplyParam(const QString& text, const QString& param)
{
    if (param.isEmpty() || !text.contains(u'%')) return text;
    QString out;
    bool filled = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size()) {
            if (text[i + 1] == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            if (text[i + 1] == u's' && !filled) {
                out += param;
                filled = true;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QString LineBreaks(QString text, const QString& breakWith)
{
    return text.replace(QStringLiteral("\\n"), breakWith);
}

} // namespace

void TDialogUtils::ShowErrorDialog(const QString& ACaption, const QString& AMessage)
{
    MessageBox(AMessage, ACaption, MB_OK | MB_ICONERROR);
}

void TDialogUtils::ShowInfoDialog(const QString& ACaption, const QString& AMessage)
{
    MessageBox(AMessage, ACaption, MB_OK | MB_ICONINFORMATION);
}

void TDialogUtils::ShowWarningDialog(const QString& ACaption, const QString& AMessage)
{
    MessageBox(AMessage, ACaption, MB_OK | MB_ICONWARNING);
}

bool TDialogUtils::ShowYesNoQuestionDialog(const QString& ACaption, const QString& AMessage)
{
    return MessageBox(AMessage, ACaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

int TDialogUtils::ShowYesNoCancelDialog(const QString& ACaption, const QString& AMessage)
{
    switch (MessageBox(AMessage, ACaption, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3)) {
    case IDYES:
        return 1;
    case IDCANCEL:
        return -1;
    default:
        return 0;
    }
}

int TDialogUtils::ShowYesNoCancelDialog()
{
    return ShowYesNoCancelDialog(QStringLiteral("Confirm saving or cancel"),
                                 QStringLiteral("Some changes were made. Do you want to save changes?"));
}

bool TDialogUtils::ShowOKCancelDialog(const QString& ACaption, const QString& AMessage)
{
    return MessageBox(AMessage, ACaption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

int TDialogUtils::ShowCustomInfoDialog(const QString& ACaption, const QString& AMessage,
                                       TCustomDialogType DlgType)
{
    switch (DlgType) {
    case dlgInfo:
        ShowInfoDialog(ACaption, AMessage);
        return -1;
    case dlgWarning:
        ShowWarningDialog(ACaption, AMessage);
        return -1;
    case dlgError:
        ShowErrorDialog(ACaption, AMessage);
        return -1;
    case dlgQuery:
        return ShowYesNoQuestionDialog(ACaption, AMessage) ? 1 : 0;
    case dlgCancel:
        return ShowYesNoCancelDialog(ACaption, AMessage);
    default:
        return -1;
    }
}

TStringDynArray TDialogUtils::GetMessageArray(const QString& CaptionMsgKey, const QString& Param,
                                              const TStrStrFunc& LangFunc)
{
    const QString t = LangFunc ? LangFunc(CaptionMsgKey) : CaptionMsgKey;
    if (!t.contains(u'|')) return {ApplyParam(t, Param)};
    TStringDynArray fields = TParseUtils::ExtractTokens(t, u'|');
    if (fields.size() == 2) fields[1] = ApplyParam(fields[1], Param);
    return fields;
}

int TDialogUtils::ShowCustomInfoDialogEx(const QString& CaptionMsgKey, const QString& Param,
                                         const TStrStrFunc& LangFunc, TCustomDialogType DlgType)
{
    const TStringDynArray parts = GetMessageArray(CaptionMsgKey, Param, LangFunc);
    if (parts.size() != 2) return -1;
    return ShowCustomInfoDialog(parts[0], parts[1], DlgType);
}

int TDialogUtils::ShowCustomLangDialog(const QString& MessageKey, const TStrStrFunc& LangFunc,
                                       TCustomDialogType DlgType)
{
    const TStringDynArray key = TParseUtils::ExtractTokens(MessageKey, u'|');
    if (key.isEmpty() || !LangFunc) return -1;
    TStringDynArray parts = TParseUtils::ExtractTokens(LangFunc(key[0]), u'|');
    if (parts.size() == 1 && key.size() == 2) {
        const QString section = key[0].section(u'\\', 0, 0);
        parts = {LangFunc(section + u'\\' + key[1]), parts[0]};
    }
    if (parts.size() != 2) return -1;
    return ShowCustomInfoDialog(parts[0], parts[1], DlgType);
}

int TDialogUtils::ShowCustomInfoDlgWithParams(const QString& CaptionMsgKey, const QStringList& Params,
                                              const TStrStrFunc& LangFunc, TCustomDialogType DlgType)
{
    const QString t = LangFunc ? LangFunc(CaptionMsgKey) : CaptionMsgKey;
    const QStringList parts = t.split(u'|');
    QString caption = parts.value(0);
    QString message = parts.value(1);
    if (caption.isEmpty()) caption = QStringLiteral("Error Message");
    if (message.isEmpty()) message = QStringLiteral("Uknown Error");
    message = LineBreaks(message, QStringLiteral("\r\n"));
    if (!Params.isEmpty()) message = ReplaceArgsWithValues(message, Params);
    return ShowCustomInfoDialog(caption, message, DlgType);
}

int TDialogUtils::ShowCustomInfoDlgFast(const QString& ACaptionMessage, TCustomDialogType DlgType)
{
    return ShowCustomInfoDlgWithParams(ACaptionMessage, {}, nullptr, DlgType);
}

QString TDialogUtils::JoinedLangFunc(const QString& Section, const QString& Key, const TStrStrFunc& LangFunc)
{
    return LangFunc ? LangFunc(Section + u'\\' + Key) : QString();
}

QString TDialogUtils::JoinLangValues(const QString& Section, const QString& Key, const TStrStrFunc& LangFunc)
{
    const QStringList a = Key.split(u';');
    if (a.size() == 1) return JoinedLangFunc(Section, Key, LangFunc);
    const QStringList bounds = a[1].split(u'-');
    const int first = StrToInt(bounds.first());
    const int last = StrToInt(bounds.last());
    QString result;
    for (int i = first; i <= last; ++i)
        result +=
            LineBreaks(JoinedLangFunc(Section, a[0] + QString::number(i), LangFunc), QStringLiteral("\n"));
    return result;
}

int TDialogUtils::ShowJoinedMessageDialog(const QString& CaptionMsgKey, const TStrStrFunc& LangFunc,
                                          TCustomDialogType DlgType)
{
    const QStringList parts = CaptionMsgKey.split(u'\\');
    if (parts.size() != 3)
        throw Exception(
            QStringLiteral("ShowJoinedMessageDialog: Number of token count in CaptionMsgKey must be = 3"));
    const QString caption = JoinedLangFunc(parts[0], parts[1], LangFunc);
    const QString message = JoinLangValues(parts[0], parts[2], LangFunc);
    return ShowCustomInfoDialog(caption, message, DlgType);
}

QString TDialogUtils::ReplaceArgsWithValues(const QString& s, const QStringList& Values)
{
    if (Values.isEmpty()) return s;
    QString out;
    int i = 0;
    while (i < s.size()) {
        if (s[i] != u'%') {
            out += s[i++];
            continue;
        }
        int digits = 0;
        while (i + 1 + digits < s.size() && s[i + 1 + digits].isDigit() && s[i + 1 + digits].unicode() <= '9')
            ++digits;
        bool replaced = false;
        for (int len = digits; len > 0 && !replaced; --len) {
            const int n = s.mid(i + 1, len).toInt();
            if (n >= 1 && n <= Values.size()) {
                out += Values[n - 1];
                i += 1 + len;
                replaced = true;
            }
        }
        if (!replaced) out += s[i++];
    }
    return out;
}
