#include "TDialogUtils.h"

#include "Exception.h"
#include "Format.h"
#include "SysUtils.h"
#include "TConvertUtils.h"
#include "TStrings.h"
#include "uBaseInputQuery.h"
#include "uBaseTextViewer.h"

bool TDialogUtils::ShowStrQueryDialog(const QString& ACaption, const QString& APrompt, QString& AValue)
{
    return uBaseInputQuery::InputQuery(ACaption, APrompt, AValue);
}

int TDialogUtils::CustomInputQuery(const QString& CaptionPromptKey, const TStrStrFunc& LangFunc, QString& Value)
{
    const TStringDynArray parts = GetMessageArray(CaptionPromptKey, QString(), LangFunc);
    if (parts.size() != 2) return -1;
    return uBaseInputQuery::InputQuery(parts[0], parts[1], Value) ? 1 : 0;
}

bool TDialogUtils::InputInteger(const QString& ACaption, const QString& AFormat, const QString& AMessage,
                                const QString& AError, int Value, int Min, int Max, int& Res)
{
    Res = Value;
    QString text = QString::number(Value);
    if (!uBaseInputQuery::InputQuery(ACaption, Format(AFormat, {Min, Max}), text)) return false;
    int number = 0;
    if (!::TryStrToInt(text, number) || number < Min || number > Max) {
        if (!AError.isEmpty()) ShowErrorDialog(ACaption, AError);
        return false;
    }
    Res = number;
    if (!AMessage.isEmpty())
        ShowInfoDialog(ACaption, AMessage.contains(QLatin1String("%d")) ? Format(AMessage, {number}) : AMessage);
    return true;
}

bool TDialogUtils::QuickInputInteger(const QString& ACaption, const QString& APrompt, int& Value, bool AsHex)
{
    QString text = AsHex ? QLatin1Char('$') + IntToHex(quint32(Value), 6) : QString::number(Value);
    if (!uBaseInputQuery::InputQuery(ACaption, APrompt, text)) return false;
    TConvertUtils::TryStrToInt(text, &Value, true);
    return true;
}

void TDialogUtils::ViewListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                  const TViewerUpdateProc& UpdateProc)
{
    uBaseTextViewer::ViewListAsText(Obj, AText, ACaption, UpdateProc);
}

bool TDialogUtils::EditListAsText(TTextViewerSource Obj, const QString& ACaption, const TViewerUpdateProc& UpdateProc,
                                  bool AReadOnly, std::uint8_t Option)
{
    return uBaseTextViewer::EditListAsText(Obj, QString(), ACaption, UpdateProc, AReadOnly, Option);
}

bool TDialogUtils::EditStringAsText(const QString& AText, const QString& ACaption, const TViewerUpdateProc& UpdateProc,
                                    bool AReadOnly, std::uint8_t Option)
{
    return uBaseTextViewer::EditListAsText(nullptr, AText, ACaption, UpdateProc, AReadOnly, Option);
}

bool TDialogUtils::SaveListAsText(TStrings* List, const QString& DlgCaption, const QString& DefaultName,
                                  QString* PFileName)
{
    return uBaseTextViewer::SaveListAsText(List, DlgCaption, DefaultName, PFileName);
}

bool TDialogUtils::EditListWithProc(const std::function<void(TStrings*)>& Proc, const QString& ACaption,
                                    const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option)
{
    if (!Proc) return false;
    TStringList list;
    Proc(&list);
    return uBaseTextViewer::EditListAsText(&list, QString(), ACaption, UpdateProc, AReadOnly, Option);
}
