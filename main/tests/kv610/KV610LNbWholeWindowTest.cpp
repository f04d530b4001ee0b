// The KV610-LNb window walked as the user clicks through it from the emulated-device list over the shipped
// model database: every tab and every tab inside it, one picture per page ("kv610-lnb-whole-emul-<tabs>.png").

#include "KV61WholeWindowWalk.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"

using namespace scantest;

namespace {

class KV610LNbWholeWindow : public KV61WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV61WholeWindowWalk::SetUp();
        // The family library is linked into this program: its forms database opened as a loaded package has it.
        TDB_KV610Forms::Create_DB_KV610Forms();
        // Pages whose content other work brings: the walk covers the rest.
        fNotWalked = {"tsMeasurements", "tsConfig-tsKL", "tsConfig-tsConfigVV", "tsConfig-tsLogAlarm",
                      "tsConfig-tsLogEvent", "tsConfig-tsOscillConf", "tsConfig-tsCustomName", "tsLog", "tsOscil"};
        fMinVisited = 15;
    }
};

} // namespace

TEST_F(KV610LNbWholeWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    WalkWindow(window, QStringLiteral("kv610-lnb"), QStringLiteral("emul"));
    CloseWindow(window);
}
