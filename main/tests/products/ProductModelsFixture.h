#pragma once

// The program with the shipped relay-model packages over the product model databases the program installs
// (bin/DevMap), not the test models of the other tests.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Forms.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "uKVPassword.h"
#include "uKVPaths.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabBar>
#include <QTimer>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace scantest {

inline QString ProductDevMap()
{
    return QFileInfo(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap")).absoluteFilePath();
}

// Relinks the program folder's DevMap to the product databases after the fixture's set-up.
template <class Base> class TProductModels : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->HasFatalFailure() || this->IsSkipped()) return;
        const QString link = this->fProg.filePath(QStringLiteral("DevMap"));
        ASSERT_TRUE(QFile::remove(link));
        ASSERT_TRUE(QFile::link(ProductDevMap(), link));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"),
                                this->fProg.filePath(QStringLiteral("IntfData.db"))));
    }
};

using ProductModelsEmulation = TProductModels<ModelPackagesEmulation>;

// ---------------------------------------------------------------------------------------------------
// The program as a user starts it with the README's first command: the build tree's installed program
// folder (bin: ProgSet.db, DevMap, DevPackages) read as it is, a fresh user data folder, the offscreen
// platform. Message boxes are recorded, other modal windows are noted and closed (a password question is
// answered with the password it asks for), and every Qt warning or critical message is kept.

// The rows the emulation list shows on a fresh start: the active packages of the shipped program
// database that name a library, in the list's order. Read without starting the program, so a
// parameterised test can have one case per row.
inline QStringList EmulationListRows()
{
    QStringList rows;
    try {
        TSQLiteConnection db;
        db.Open(QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db"), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db,
                            QStringLiteral("SELECT n.Name FROM LibNames n LEFT JOIN LibInfo i ON i.LibID = "
                                           "n.LibID WHERE COALESCE(i.Active, 0) = 1 AND "
                                           "TRIM(COALESCE(n.LibName, '')) <> '' ORDER BY n.LibID"));
        while (st.Step())
            rows << st.Column(0).toString();
    } catch (const Exception&) {
        // No built program database: no rows, and the test that compares the list with them fails.
    }
    return rows;
}

// A row's name as a test name part: letters and digits, the rest "_".
inline std::string EmulationRowTestName(const QString& Row)
{
    std::string name;
    for (QChar c : Row)
        name += c.isLetterOrNumber() && c.unicode() < 128 ? char(c.unicode()) : '_';
    return name;
}

class TProductProgram : public ::testing::Test
{
protected:
    // Runs on the fresh data folder before the program starts (a test may put a working ProgSet.db there).
    virtual void PrepareUserData(const QDir&) {}

    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db")));
        for (const char* name : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
            fOldEnv.emplace_back(name, qgetenv(name));
        QDir home(fHome.path());
        for (const char* dir : {"data", "run", "config"})
            ASSERT_TRUE(home.mkpath(QString::fromLatin1(dir)));
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        TKVPaths::SetProgramDir(QStringLiteral(VORNA_BUILD_DIR "/bin"));
        QDir data(TKVPaths::DataDir());
        PrepareUserData(data);
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        gMessages().clear();
        fOldHandler = qInstallMessageHandler(&TProductProgram::KeepMessage);
        fModalWatch = new QTimer();
        fModalWatch->setInterval(100);
        QObject::connect(fModalWatch, &QTimer::timeout, [this] { AnswerModal(); });
        fModalWatch->start();
        InitMainProgram();
        ASSERT_NE(KVLib, nullptr);
        ASSERT_FALSE(KVLib->DBFailed());
    }

    void TearDown() override
    {
        delete fMain.data();
        DoneMainProgram();
        delete fModalWatch;
        qInstallMessageHandler(fOldHandler);
        fBoxes.reset();
        TKVPaths::SetProgramDir({});
        for (const auto& [name, value] : fOldEnv)
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
    }

    // The main window, shown at the size of the first-run test's screen, the emulation list shown.
    TfrmMain* Main()
    {
        if (!fMain) {
            fMain = new TfrmMain();
            fMain->resize(1280, 1000);
            fMain->show();
            QCoreApplication::processEvents();
            QAction* list = fMain->Action(QStringLiteral("actVirtual"));
            if (!list->isChecked()) list->trigger();
            QCoreApplication::processEvents();
        }
        return fMain;
    }

    // The rows the emulation list shows.
    QStringList ShownRows()
    {
        QStringList rows;
        if (TfrmVirtualList* list = Main()->VirtualList())
            for (int i = 0; i < list->List()->count(); ++i)
                rows << list->List()->item(i)->text();
        return rows;
    }

    // Opens Row of the emulation list as the user does (the row selected, Enter pressed on the list); the
    // new device window of the work area, or nullptr.
    QPointer<QWidget> OpenRow(const QString& Row)
    {
        TfrmVirtualList* list = Main()->VirtualList();
        if (!list) return nullptr;
        const QList<QListWidgetItem*> rows = list->List()->findItems(Row, Qt::MatchExactly);
        if (rows.size() != 1) return nullptr;
        list->List()->setCurrentItem(rows[0]);
        rows[0]->setSelected(true);
        const QList<QWidget*> before = Main()->DevForms();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(list->List(), &enter);
        Settle(100);
        for (QWidget* w : Main()->DevForms())
            if (!before.contains(w)) return w;
        return nullptr;
    }

    // The tabs of the window's outer page controls, in their order (tabs hidden from the user left out).
    static QList<TTabSheet*> OuterTabs(QWidget* Window)
    {
        QList<TTabSheet*> tabs;
        for (TPageControl* pc : Window->findChildren<TPageControl*>()) {
            bool nested = false;
            for (QObject* p = pc->parent(); p && p != Window; p = p->parent())
                if (qobject_cast<TTabSheet*>(p) || qobject_cast<TPageControl*>(p)) nested = true;
            if (nested) continue;
            for (int i = 0; i < pc->PageCount(); ++i)
                if (pc->Pages(i)->TabVisible()) tabs << pc->Pages(i);
        }
        return tabs;
    }

    // Shows Tab as a click on its tab does and lets the page build and read: until its window has nothing
    // on its way (a password asked is answered by the watch), at most Ms milliseconds.
    static void ShowTab(TTabSheet* Tab, int Ms = 5000)
    {
        Tab->PageControl()->TabBar()->setCurrentIndex(Tab->TabIndex());
        WaitQuiet(DeviceWindowOf(Tab), false, Ms);
    }

    void CloseWindow(QPointer<QWidget> Window)
    {
        if (QWidget* frame = Window ? Window->parentWidget() : nullptr) frame->close();
        EXPECT_TRUE(WaitFor(5000, [&] { return Window.isNull(); })) << "the window did not close";
    }

    // The picture of the main window with what it shows, as a test artefact.
    void KeepPicture(const QString& File)
    {
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        Main()->grab().toImage().save(ArtefactDir() + u'/' + File);
    }
    static QString ArtefactDir() { return QStringLiteral(VORNA_BUILD_DIR "/artefacts"); }

    const std::vector<TMessageBoxRequest>& Boxes() const { return fBoxes->Requests(); }
    // Qt warnings and critical messages, and the modal windows other than a password question.
    static QStringList& gMessages()
    {
        static QStringList messages;
        return messages;
    }
    // What went wrong since the last call: message boxes, other modal windows, Qt warnings.
    QStringList TakeProblems()
    {
        QStringList problems;
        for (const TMessageBoxRequest& box : fBoxes->Service().Requests)
            problems << QStringLiteral("message box \"%1\": %2").arg(box.Caption, box.Text);
        fBoxes->Service().Requests.clear();
        problems << gMessages();
        gMessages().clear();
        return problems;
    }

    QTemporaryDir fHome;
    std::vector<std::pair<const char*, QByteArray>> fOldEnv;
    std::unique_ptr<TScopedRecordingMessageBoxes> fBoxes;
    QPointer<TfrmMain> fMain;

private:
    static void KeepMessage(QtMsgType Type, const QMessageLogContext&, const QString& Text)
    {
        // The offscreen platform says so where it lacks a window-system feature; that is no fault.
        const bool platformNote = Text.startsWith(u"This plugin does not support");
        if ((Type == QtWarningMsg || Type == QtCriticalMsg || Type == QtFatalMsg) && !platformNote)
            gMessages() << QStringLiteral("Qt message: ") + Text;
        std::fprintf(stderr, "%s\n", qPrintable(Text));
    }
    // A password question gets the password it asks for; any other modal window is noted and closed.
    void AnswerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* password = qobject_cast<TfrmPassword*>(modal)) {
            password->edtPassword->SetText(password->Password());
            password->btnOk->Click();
            return;
        }
        gMessages() << QStringLiteral("modal window %1 \"%2\"")
                           .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
        QDir().mkpath(ArtefactDir());
        modal->grab().toImage().save(ArtefactDir() + QStringLiteral("/modal-%1.png").arg(gMessages().size()));
        if (auto* form = qobject_cast<TForm*>(modal))
            form->SetModalResult(mrCancel);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QtMessageHandler fOldHandler = nullptr;
    QTimer* fModalWatch = nullptr;
};

} // namespace scantest
