// The message boxes, dialogs and status texts the model windows' pages show speak the program's language:
// every Russian text the two model packages hand to the language function has its English and Ukrainian
// texts in the shipped language database, no box, dialog or status bar of theirs is given a Russian text past
// it, and a few representative boxes, dialogs and status lines, raised in English and in Ukrainian, show the
// texts of that language.

#include "ProductModelsAccess.h"
#include "ProductModelsLanguage.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KV61RT/Forms/Pages/Log.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "uBaseInputQuery.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

namespace ProductModelsDialogs_impl {

const QRegularExpression& Cyrillic()
{
    static const QRegularExpression re(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return re;
}

// A source file with its comments blanked (line breaks kept), so that quotes inside comments do not count.
QString WithoutComments(const QString& S)
{
    QString out = S;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c == u'"' || c == u'\'') {
            const bool raw = c == u'"' && i > 0 && out[i - 1] == u'R';
            if (raw) {
                const qsizetype end = out.indexOf(QStringLiteral(")\""), i);
                i = end < 0 ? out.size() : end + 1;
                continue;
            }
            for (++i; i < out.size() && out[i] != c; ++i)
                if (out[i] == u'\\') ++i;
        } else if (c == u'/' && i + 1 < out.size() && (out[i + 1] == u'/' || out[i + 1] == u'*')) {
            const bool line = out[i + 1] == u'/';
            const qsizetype end = line ? out.indexOf(u'\n', i) : out.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? out.size() : (line ? end : end + 2);
            for (qsizetype k = i; k < stop; ++k)
                if (out[k] != u'\n') out[k] = u' ';
            i = stop - 1;
        }
    }
    return out;
}

// The index of the ")" closing the "(" at Open; -1 when there is none.
qsizetype ClosingParen(const QString& S, qsizetype Open)
{
    int depth = 0;
    for (qsizetype i = Open; i < S.size(); ++i) {
        const QChar c = S[i];
        if (c == u'"' || c == u'\'') {
            for (++i; i < S.size() && S[i] != c; ++i)
                if (S[i] == u'\\') ++i;
        } else if (c == u'(')
            ++depth;
        else if (c == u')' && --depth == 0)
            return i;
    }
    return -1;
}

struct TSourceText
{
    QString Text;
    qsizetype Pos = 0;
};

// The string literals of S between From and To; adjacent literals, and literals joined by "+" alone, make
// one text as the program joins them.
QList<TSourceText> Literals(const QString& S, qsizetype From, qsizetype To)
{
    static const QRegularExpression joint(QStringLiteral("^\\s*(\\)\\s*\\+\\s*QStringLiteral\\s*\\(\\s*)?$"));
    QList<TSourceText> texts;
    qsizetype lastEnd = -1;
    for (qsizetype i = From; i < To; ++i) {
        if (S[i] == u'\'') {
            for (++i; i < To && S[i] != u'\''; ++i)
                if (S[i] == u'\\') ++i;
            continue;
        }
        if (S[i] != u'"') continue;
        QString text;
        const qsizetype start = i;
        for (++i; i < To && S[i] != u'"'; ++i) {
            if (S[i] == u'\\' && i + 1 < To) {
                const QChar e = S[++i];
                text += e == u'n' ? QChar(u'\n') : e == u'r' ? QChar(u'\r') : e;
            } else
                text += S[i];
        }
        if (lastEnd >= 0 && !texts.isEmpty() && joint.match(S.mid(lastEnd, start - lastEnd)).hasMatch())
            texts.last().Text += text;
        else
            texts.append({text, start});
        lastEnd = i + 1;
    }
    return texts;
}

// The spans "(...)" of the calls of the functions Names in S.
QList<std::pair<qsizetype, qsizetype>> CallSpans(const QString& S, const QString& Names)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    const QRegularExpression call(QStringLiteral("\\b(%1)\\s*\\(").arg(Names));
    for (auto it = call.globalMatch(S); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = ClosingParen(S, open);
        if (close > open) spans.append({open, close});
    }
    return spans;
}

// The language function, and the pages' time line that hands its text to it.
const QString cLangCalls = QStringLiteral("CommonLangValue|FormatLangValue|CommonLangFunc|ShowSavingTime");
// The boxes, input dialogs and file dialogs the pages raise, and the message fields they show later.
const QString cDialogCalls = QStringLiteral(
    "ShowErrorDialog|ShowInfoDialog|ShowWarningDialog|ShowYesNoQuestionDialog|ShowYesNoCancelDialog|"
    "MessageBox|InputInteger|InputQuery|ShowStrQueryDialog|QueryOkCancelHelpReply|ShowCancelWindow|"
    "ViewListAsText|InitFileSettingsDialog|ChooseExportFile|SetFilter|SetTitle");
// The status bars, the cancel window's status, the scale menu's default caption and the event data window's
// state titles.
const QString cStatusCalls = QStringLiteral("SetStatusStrings|CtlCaption|NewPanel");
// A status panel's text: "Panel(n)->SetText(...)", or a statement that takes a "TStatusPanel*" first.
const QRegularExpression cStatusPanel(
    QStringLiteral("->\\s*Panel\\s*\\([^()]*\\)\\s*->\\s*SetText\\s*\\(|\\bTStatusPanel\\s*\\*"));
const QRegularExpression
    cMessageFields(QStringLiteral("\\b(ApplyDataMessage|ApplyDataCaption|CustomMessage)\\s*=[^=]"));

struct TSourceFile
{
    QString Name;
    QString Code;
    int Line(qsizetype Pos) const { return int(Code.left(Pos).count(u'\n')) + 1; }
};

// The sources of the two model packages, tests left out.
QList<TSourceFile> PackageSources()
{
    QList<TSourceFile> files;
    const QDir root(QStringLiteral(VORNA_PACKAGE_SOURCES));
    for (const char* package : {"KV61RT", "KV61G"}) {
        QDirIterator it(root.filePath(QString::fromLatin1(package)),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/tests/"))) continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            files.append({root.relativeFilePath(path), WithoutComments(QString::fromUtf8(f.readAll()))});
        }
    }
    return files;
}

struct TTranslation
{
    QString Ua;
    QString En;
};

// The word table of the shipped language database, by the Russian text without case.
QHash<QString, TTranslation> ShippedWords()
{
    QHash<QString, TTranslation> words;
    TSQLiteConnection db;
    db.Open(scantest::BuiltLangData(), TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, QStringLiteral("SELECT Ru, Ua, En FROM tblWords WHERE IsNum = 0"));
    while (st.Step())
        words.insert(st.Column(0).toString().trimmed().toLower(),
                     {st.Column(1).toString(), st.Column(2).toString()});
    return words;
}

} // namespace ProductModelsDialogs_impl

TEST(ProductModelsDialogs, EveryRussianMessageTextOfThePackagesIsTranslated)
{
    using namespace ProductModelsDialogs_impl;
    const QList<TSourceFile> files = PackageSources();
    ASSERT_GT(files.size(), 100);
    const QHash<QString, TTranslation> words = ShippedWords();
    ASSERT_GT(words.size(), 300);

    // Every Russian text handed to the language function has both translations, the English one with no
    // Russian left in it.
    QStringList untranslated;
    int passed = 0;
    for (const TSourceFile& f : files)
        for (const auto& [open, close] : CallSpans(f.Code, cLangCalls))
            for (const TSourceText& t : Literals(f.Code, open, close)) {
                if (!t.Text.contains(Cyrillic())) continue;
                ++passed;
                const TTranslation w = words.value(t.Text.trimmed().toLower());
                if (w.En.isEmpty() || w.Ua.isEmpty() || w.En.contains(Cyrillic()))
                    untranslated << QStringLiteral("%1:%2: %3").arg(f.Name).arg(f.Line(t.Pos)).arg(t.Text);
            }
    EXPECT_GT(passed, 100);
    EXPECT_TRUE(untranslated.isEmpty()) << qPrintable(untranslated.join(u'\n'));

    // No box, dialog, message field or status text is given a Russian text past the language function.
    QStringList bare;
    for (const TSourceFile& f : files) {
        QList<std::pair<qsizetype, qsizetype>> spans = CallSpans(f.Code, cDialogCalls + u'|' + cStatusCalls);
        for (auto it = cStatusPanel.globalMatch(f.Code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            spans.append({m.capturedStart(), f.Code.indexOf(u';', m.capturedEnd())});
        }
        for (auto it = cMessageFields.globalMatch(f.Code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            spans.append({m.capturedEnd() - 1, f.Code.indexOf(u';', m.capturedEnd())});
        }
        for (const auto& [from, to] : spans) {
            QString args = f.Code.left(to);
            for (const auto& [open, close] : CallSpans(args, cLangCalls))
                if (open > from) args.replace(open, close - open, QString(close - open, u' '));
            for (const TSourceText& t : Literals(args, from, to))
                if (t.Text.contains(Cyrillic()))
                    bare << QStringLiteral("%1:%2: %3").arg(f.Name).arg(f.Line(t.Pos)).arg(t.Text);
        }
    }
    EXPECT_TRUE(bare.isEmpty()) << qPrintable(bare.join(u'\n'));
}

// A window's texts pass the word tables again on every page change: no translation may itself be the
// Russian text of another word, or a second pass would change it.
TEST(ProductModelsDialogs, NoTranslationIsTheRussianTextOfAnotherWord)
{
    using namespace ProductModelsDialogs_impl;
    const QHash<QString, TTranslation> words = ShippedWords();
    ASSERT_GT(words.size(), 300);
    QStringList clashes;
    const auto again = [&words](const QString& Key, QString TTranslation::*Lang) {
        return words.contains(Key) ? (words[Key].*Lang).trimmed().toLower() : Key;
    };
    for (auto it = words.cbegin(); it != words.cend(); ++it)
        for (QString TTranslation::*lang : {&TTranslation::Ua, &TTranslation::En}) {
            const QString key = ((*it).*lang).trimmed().toLower();
            if (!key.isEmpty() && key != it.key() && again(key, lang) != key)
                clashes << it.key() + QStringLiteral(" -> ") + (*it).*lang;
        }
    EXPECT_TRUE(clashes.isEmpty()) << qPrintable(clashes.join(u'\n'));
}

namespace ProductModelsDialogs_impl {

// The texts the boxes and dialogs below show in one language.
struct TDialogTexts
{
    const char* SaveTitle;
    const char* SettingsFilter;
    const char* SavedCaption;
    const char* SavedText;
    const char* LoadedCaption;
    const char* LoadedText; // the load time follows
    const char* RowCaption;
    const char* RowError;
    const char* LogsCleared;
    const char* ReadTime; // the fault log's status line once read; the seconds follow
};

// Clicks a menu command of the window with the file dialog answered by File; the dialog's title and filter.
QStringList RunWithFile(QWidget* Window, const char* Command, const QString& File)
{
    QStringList shown;
    auto old = TFileDialog::SetRunner([File, &shown](TFileDialog& D) {
        shown = QStringList{D.Title(), D.Filter()};
        D.SetFileName(File);
        return true;
    });
    auto* item = Window->findChild<TMenuItem*>(QString::fromLatin1(Command));
    EXPECT_NE(item, nullptr) << Command;
    if (item) item->Click();
    scantest::Settle(100);
    TFileDialog::SetRunner(old);
    return shown;
}

// The boxes shown since First, as "caption/text".
QStringList BoxTexts(const std::vector<TMessageBoxRequest>& Boxes, size_t First)
{
    QStringList texts;
    for (size_t i = First; i < Boxes.size(); ++i)
        texts << Boxes[i].Caption + u'/' + Boxes[i].Text;
    return texts;
}

} // namespace ProductModelsDialogs_impl

namespace {

template <class Base> class TDialogWalk : public Base
{
protected:
    void WalkDialogs(const ProductModelsDialogs_impl::TDialogTexts& Want);
};

// The KV61G-JR6 window: the settings file saved and loaded, a row of the fault log chosen by number (one
// outside the list refused), every log erased; then the KV61RT-JR6-N4 window's settings file dialog and
// erase.
template <class Base> void TDialogWalk<Base>::WalkDialogs(const ProductModelsDialogs_impl::TDialogTexts& Want)
{
    auto& T = *this;
    using namespace ProductModelsDialogs_impl;
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString file = out.filePath(QStringLiteral("jr6.set"));
    {
        SCOPED_TRACE("KV61G-JR6");
        QPointer<QWidget> window = T.Open(QStringLiteral("KV61G-JR6"));
        ASSERT_FALSE(window.isNull());
        scantest::Settle(200);
        ASSERT_TRUE(scantest::GrantDeviceAccess(window));
        size_t first = T.Boxes().size();
        EXPECT_EQ(RunWithFile(window, "mnuSaveToFile", file),
                  QStringList({QString::fromUtf8(Want.SaveTitle), QString::fromUtf8(Want.SettingsFilter)}));
        EXPECT_EQ(BoxTexts(T.Boxes(), first), QStringList{QString::fromUtf8(Want.SavedCaption) + u'/' +
                                                          QString::fromUtf8(Want.SavedText)});

        first = T.Boxes().size();
        RunWithFile(window, "mnuLoadFromFile", file);
        scantest::WaitFor(5000, [&] { return T.Boxes().size() > first; });
        const QStringList loaded = BoxTexts(T.Boxes(), first);
        ASSERT_EQ(loaded.size(), 1) << qPrintable(loaded.join(u'\n'));
        EXPECT_TRUE(loaded[0].startsWith(QString::fromUtf8(Want.LoadedCaption) + u'/' +
                                         QString::fromUtf8(Want.LoadedText)))
            << qPrintable(loaded[0]);

        // The fault log read, its top-left cell asks for a row.
        auto* tab = window->findChild<TTabSheet*>(QStringLiteral("pAlarmLog"));
        ASSERT_NE(tab, nullptr);
        for (TTabSheet* t = tab; t && t->PageControl();
             t = qobject_cast<TTabSheet*>(t->PageControl()->parentWidget()))
            t->PageControl()->TabBar()->setCurrentIndex(t->TabIndex());
        scantest::Settle(50);
        auto* page = tab->findChild<KV61RT::TKV61RT_LogPage*>();
        ASSERT_NE(page, nullptr);
        page->btnReadRecords->Click();
        ASSERT_TRUE(scantest::WaitFor(5000, [&] { return page->lvRecList->rowCount() > 1; }));
        TStatusPanel* status = page->sbStatus->Panel(1);
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(scantest::WaitFor(5000, [&] {
            return status->Text().startsWith(QString::fromUtf8(Want.ReadTime));
        })) << qPrintable(status->Text());
        QString caption;
        WhenModal<TfmBaseInputQuery>([&caption](TfmBaseInputQuery* F) {
            caption = F->Caption();
            F->lbeValue->SetText(QStringLiteral("999"));
            F->OKBtn->PushButton()->click();
        });
        first = T.Boxes().size();
        emit page->lvRecList->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(caption, QString::fromUtf8(Want.RowCaption));
        ASSERT_GT(T.Boxes().size(), first);
        EXPECT_EQ(T.Boxes().back().Text, QString::fromUtf8(Want.RowError));

        first = T.Boxes().size();
        window->findChild<TMenuItem*>(QStringLiteral("mnuClear_All_Logs"))->Click();
        scantest::WaitFor(5000, [&] { return T.Boxes().size() > first; });
        scantest::Settle(100);
        const QStringList cleared = BoxTexts(T.Boxes(), first);
        ASSERT_EQ(cleared.size(), 1) << qPrintable(cleared.join(u'\n'));
        EXPECT_TRUE(cleared[0].endsWith(u'/' + QString::fromUtf8(Want.LogsCleared)))
            << qPrintable(cleared[0]);
        T.CloseWindow(window);
    }
    {
        SCOPED_TRACE("KV61RT-JR6-N4");
        QPointer<QWidget> window = T.Open(QStringLiteral("KV61RT-JR6-N4"));
        ASSERT_FALSE(window.isNull());
        scantest::Settle(200);
        ASSERT_TRUE(scantest::GrantDeviceAccess(window));
        auto old = TFileDialog::SetRunner([&Want](TFileDialog& D) {
            EXPECT_TRUE(D.Filter().startsWith(QString::fromUtf8(Want.SettingsFilter) + u'|'))
                << qPrintable(D.Filter());
            return false;
        });
        window->findChild<TMenuItem*>(QStringLiteral("mnuLoadFromFile"))->Click();
        scantest::Settle(50);
        TFileDialog::SetRunner(old);

        const size_t first = T.Boxes().size();
        window->findChild<TMenuItem*>(QStringLiteral("mnuClearAllLogs"))->Click();
        scantest::WaitFor(5000, [&] { return T.Boxes().size() > first; });
        scantest::Settle(100);
        const QStringList boxes = BoxTexts(T.Boxes(), first);
        ASSERT_EQ(boxes.size(), 1) << qPrintable(boxes.join(u'\n'));
        EXPECT_TRUE(boxes[0].endsWith(u'/' + QString::fromUtf8(Want.LogsCleared))) << qPrintable(boxes[0]);
        T.CloseWindow(window);
    }
}

using ProductModelsDialogsEnglish = TDialogWalk<ProductModelsEnglish>;
using ProductModelsDialogsUkrainian = TDialogWalk<ProductModelsUkrainian>;

} // namespace

TEST_F(ProductModelsDialogsEnglish, PageBoxesAndDialogsAreEnglish)
{
    WalkDialogs({"Save settings as...", "Settings (*.set)|*.set", "Saving the device settings",
                 "Device settings saved to the file 'jr6.set'", "Loading the device settings",
                 "Device settings loaded from the file 'jr6.set'.\rLoad time ", "Table row selection",
                 "Row selection error", "All logs cleared", "Read time: "});
}

TEST_F(ProductModelsDialogsUkrainian, PageBoxesAndDialogsAreUkrainian)
{
    WalkDialogs({"Зберегти налаштування як...", "Уставки (*.set)|*.set", "Збереження уставок пристрою",
                 "Уставки пристрою збережено у файл 'jr6.set'", "Завантаження уставок пристрою",
                 "Уставки пристрою завантажено з файлу 'jr6.set'.\rЧас завантаження ", "Вибір рядка таблиці",
                 "Помилка вибору рядка", "Усі журнали очищено", "Час читання: "});
}
