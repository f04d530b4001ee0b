#pragma once

// The program over the product model databases with the language database it ships, started in English or
// Ukrainian.

#include "ProductModelsFixture.h"

#include "KV61RT/Forms/Trees/Big.h"
#include "uProgSettings.h"

#include <QFile>
#include <QPointer>
#include <QWidget>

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
        ProductModelsEmulation::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(ProgLanguage.Ident, QString::fromLatin1(Lang));
    }

    // The window of Model once its pages are built and its settings tab shown.
    QPointer<QWidget> Open(const QString& Model)
    {
        QPointer<QWidget> window = OpenEmulated(Model);
        if (!window) return window;
        window->resize(1100, 700);
        WaitFor(5000, [&] { return window && window->findChild<KV61RT::TfrmTreeBig*>(); });
        Settle(100);
        return window;
    }
};

inline constexpr char cEnglish[] = "En";
inline constexpr char cUkrainian[] = "Ua";
using ProductModelsEnglish = TProductModelsIn<cEnglish>;
using ProductModelsUkrainian = TProductModelsIn<cUkrainian>;

} // namespace scantest

using ProductModelsEnglish = scantest::ProductModelsEnglish;
using ProductModelsUkrainian = scantest::ProductModelsUkrainian;
