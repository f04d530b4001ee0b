#pragma once

// The program over the product model databases with the language database it ships, started in Russian,
// English or Ukrainian.

#include "ProductModelsFixture.h"

#include "KV61RT/Forms/Trees/Big.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uProgSettings.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace scantest {

inline QString BuiltLangData()
{
    return QStringLiteral(VORNA_BUILD_DIR "/bin/LangData.db");
}

// The program with its language database, started with the language Lang chosen.
template <const char* Lang> class TProductModelsIn : public ProductModelsEmulation
{
protected:
    QString ExtraSQL() const override
    {
        return QStringLiteral(
                   "UPDATE Variables SET SValue = '%1' WHERE FormName = 'Lang' AND Name = 'Language';")
            .arg(QString::fromLatin1(Lang));
    }
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(BuiltLangData(), fProg.filePath(QStringLiteral("LangData.db"))));
        // The KV61 and KV610 windows read their texts from the family's forms database beside the program.
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
        ProductModelsEmulation::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(ProgLanguage.Ident, QString::fromLatin1(Lang));
    }

public:
    // For the walks that drive the fixture from outside its tests.
    using ProductModelsEmulation::Boxes;
    using ProductModelsEmulation::CloseWindow;
    using ProductModelsEmulation::ScanAddress;
    using ProductModelsEmulation::Windows;
    void ClearBoxes() { fBoxes->Service().Requests.clear(); }
    TRecordingMessageBoxService& BoxService() { return fBoxes->Service(); }

    // The window of Model once it has built its pages and the program is idle again.
    QPointer<QWidget> Open(const QString& Model)
    {
        QPointer<QWidget> window = OpenEmulated(Model);
        if (!window) return window;
        if (QWidget* frame = window->parentWidget()) frame->resize(1100, 700);
        window->resize(1100, 700);
        // The KV61RT windows build their trees, the KV61 and KV610 ones their page control, after opening.
        WaitFor(5000, [&] {
            return window && (window->findChild<KV61RT::TfrmTreeBig*>() || window->findChild<TfrmMainPgc*>());
        });
        WaitQuiet(window, true, 5000);
        WaitFor(5000, [&] { return window && window->isEnabled() && !QApplication::activeModalWidget(); });
        return window;
    }

    // Shows the tab as the user clicks it; the password the relay keeps given when the tab asks for it, the
    // password window first handed to Asked.
    void ShowTab(TPageControl* Pages, TTabSheet* Sheet, const std::function<void(QWidget*)>& Asked = {})
    {
        // Polls only while the tab is being shown, so that no answer is left for a later window.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<TfrmPassword*>(QApplication::activeModalWidget());
            if (!d) return;
            poll.stop();
            if (Asked) Asked(d);
            d->edtPassword->SetText(d->Password());
            d->btnOk->Click();
        });
        poll.start();
        Pages->TabBar()->setCurrentIndex(Sheet->TabIndex());
        // The page's reads and the password question, answered by the poll.
        WaitQuiet(DeviceWindowOf(Pages), false, 3000);
        WaitFor(3000, [] { return !QApplication::activeModalWidget(); });
    }
};

inline constexpr char cRussian[] = "Ru";
inline constexpr char cEnglish[] = "En";
inline constexpr char cUkrainian[] = "Ua";
using ProductModelsRussian = TProductModelsIn<cRussian>;
using ProductModelsEnglish = TProductModelsIn<cEnglish>;
using ProductModelsUkrainian = TProductModelsIn<cUkrainian>;

} // namespace scantest

using ProductModelsRussian = scantest::ProductModelsRussian;
using ProductModelsEnglish = scantest::ProductModelsEnglish;
using ProductModelsUkrainian = scantest::ProductModelsUkrainian;
