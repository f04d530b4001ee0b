// The KV24-SQZ protection schemes: which elements each stage's scheme draws, with which texts, for the
// settings that switch parts of it on and off. A recording window keeps every primitive's call; each
// drawing is also kept as a picture.

#include "Canvas.h"
#include "ExtCtrls.h"
#include "uKV24_SQ_Scheme.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace kv24sqz_scheme_test {

// Records the calls the scheme makes itself, not those one primitive makes of another.
class TRecordingScheme : public TKV24_SQ_Scheme
{
public:
    // The calls made from outside any other primitive, in drawing order and with their texts but
    // without coordinates. The tests compare the whole list, so a changed drawing order fails them
    // while a shifted element does not.
    QStringList Calls;

private:
    // The overrides below all pass through here. A base primitive that calls another virtual
    // primitive lands in these overrides again, now at depth 1 or more, and is not recorded; only
    // the outermost call leaves an entry.
    template <class F> auto Nested(const QString& Call, F&& Base)
    {
        if (fDepth == 0) Calls << Call;
        ++fDepth;
        // The guard lowers the depth after Base() has been evaluated, and also if it throws.
        // Without it the depth would stay above 0 and later calls would go unrecorded.
        struct TLeave
        {
            int& Depth;
            ~TLeave() { --Depth; }
        } leave{fDepth};
        // Returning the call's result also compiles when Base returns nothing, so one template
        // serves the QPoint primitives and the void ones.
        return Base();
    }
    int fDepth = 0;

public:
    QPoint AI(const QRect& R, const QString& Code, const QString& AName, const QString& Value) override
    {
        // The three texts are put in by one arg call, so a "%1" inside a value is not replaced
        // again. An empty Code leaves its separator, as in "AI |I МТЗ 1|5.00".
        return Nested(QStringLiteral("AI %1|%2|%3").arg(Code, AName, Value), [&] { return TKV24_SQ_Scheme::AI(R, Code, AName, Value); });
    }
    QPoint InPut(const QRect& R, const QString& Name, const QString& Caption) override
    {
        return Nested(QStringLiteral("InPut %1|%2").arg(Name, Caption), [&] { return TKV24_SQ_Scheme::InPut(R, Name, Caption); });
    }
    QPoint SAnd(const QRect& R) override
    {
        return Nested(QStringLiteral("SAnd"), [&] { return TKV24_SQ_Scheme::SAnd(R); });
    }
    void Invers(const QPoint& P, int R) override
    {
        Nested(QStringLiteral("Invers"), [&] { TKV24_SQ_Scheme::Invers(P, R); });
    }
    QPoint Delay(const QRect& R, const QString& Caption) override
    {
        return Nested(QStringLiteral("Delay ") + Caption, [&] { return TKV24_SQ_Scheme::Delay(R, Caption); });
    }
    QPoint Triger(const QRect& R, QPoint& P) override
    {
        // P is a non-const reference and is handed on as it is, so whatever the base writes into
        // it reaches the caller.
        return Nested(QStringLiteral("Triger"), [&] { return TKV24_SQ_Scheme::Triger(R, P); });
    }
    QPoint Step(const QRect& R, const QString& Name, const QString& Value) override
    {
        return Nested(QStringLiteral("Step %1|%2").arg(Name, Value), [&] { return TKV24_SQ_Scheme::Step(R, Name, Value); });
    }
    QPoint Deraction(const QRect& R, const QString& Name, const QString& S1, const QString& S2) override
    {
        return Nested(QStringLiteral("Deraction %1|%2|%3").arg(Name, S1, S2), [&] { return TKV24_SQ_Scheme::Deraction(R, Name, S1, S2); });
    }
    void TextToPoint(const QPoint& P, const QString& S) override
    {
        Nested(QStringLiteral("Text ") + S, [&] { TKV24_SQ_Scheme::TextToPoint(P, S); });
    }
    void ArrowWithCaption(const QPoint& P1, const QPoint& P2, int H, const QString& S) override
    {
        // The blank belongs to the entry even without a caption: an empty S gives "Arrow " and
        // stays distinct from the plain "Arrow" of the method below.
        Nested(QStringLiteral("Arrow ") + S, [&] { TKV24_SQ_Scheme::ArrowWithCaption(P1, P2, H, S); });
    }
    void Arrow(const QPoint& P1, const QPoint& P2, int H) override
    {
        Nested(QStringLiteral("Arrow"), [&] { TKV24_SQ_Scheme::Arrow(P1, P2, H); });
    }
};

// Draws the scheme of Info on a white picture, keeps it as an artefact and answers the calls made.
QStringList Draw(const TSchemePaintInfo& Info, const char* Artefact = nullptr)
{
    TRecordingScheme scheme;
    scheme.PrepareScheme(nullptr, Info);
    QImage picture(900, 420, QImage::Format_RGB32);
    // A new QImage has undefined contents. Without the fill the search for black below could find
    // leftover memory instead of ink.
    picture.fill(Qt::white);
    TCanvas canvas(&picture);
    scheme.SetCanvas(&canvas);
    // The paint handlers are called directly, with no window shown. A type without a case draws
    // nothing and leaves Calls empty.
    switch (Info.SchemeType) {
    case schMTZ: scheme.On_MTZ_Paint(&scheme); break;
    case schTO: scheme.On_TO_Paint(&scheme); break;
    case schZNZ: scheme.On_ZNZ_Paint(&scheme); break;
    default: break;
    }
    if (Artefact) {
        // Not blank: something black was drawn.
        bool ink = false;
        // Looks at every second pixel of every second row, at most 450 x 210 = 94500 points, and
        // stops at the first black one. The mask drops the top byte, which is 0xFF in this format,
        // so black 0xFF000000 compares as 0.
        for (int y = 0; y < picture.height() && !ink; y += 2)
            for (int x = 0; x < picture.width() && !ink; x += 2)
                ink = (picture.pixel(x, y) & 0xFFFFFF) == 0;
        EXPECT_TRUE(ink) << Artefact;
        QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
        picture.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/") + QString::fromLatin1(Artefact));
    }
    // Checked for each drawing, schNone included, so PrepareScheme has to set the caption whatever
    // the type is.
    EXPECT_EQ(scheme.Caption(), Info.ACaption);
    return scheme.Calls;
}

// The full overcurrent case: both optional inputs are named, so blocking and acceleration are both
// drawn. Tests take a copy and change what they need.
TSchemePaintInfo Mtz()
{
    TSchemePaintInfo info;
    info.SchemeType = schMTZ;
    info.ChannelID = 1;
    info.EntityName = QStringLiteral("МТЗ 1");
    info.ACaption = QStringLiteral("Схема для МТЗ 1");
    info.IWork = QStringLiteral("5.00");
    info.TWork = QStringLiteral("1.00");
    info.ChartKind = QStringLiteral("Нормально зависимая");
    info.DIBlock = QStringLiteral("Вход DI2");
    info.BKVName = QStringLiteral("Вход DI3");
    return info;
}

TEST(KV24SQZScheme, TheOvercurrentSchemeDrawsItsMainLineBlockingAndAcceleration)
{
    // The first InPut, Invers and SAnd are the blocking; everything after "Arrow Работа МТЗ 1" is
    // the acceleration. The plain case below loses exactly these two groups.
    const QStringList calls = Draw(Mtz(), "kv24-scheme-mtz.png");
    EXPECT_EQ(calls, QStringList({"AI |I МТЗ 1|5.00", "InPut Вход DI2|DI бл. МТЗ 1", "Invers", "SAnd",
                                  "Arrow Пуск МТЗ 1", "Delay Ty=1.00 c", "Text Нормально зависимая",
                                  "Arrow Работа МТЗ 1", "InPut Вход DI3|БКВ", "Delay T=1c", "Invers", "SAnd",
                                  "Triger", "Delay T уск."}));

    // No blocking input: a straight line where the gate stood; no breaker contact: no acceleration.
    TSchemePaintInfo plain = Mtz();
    // This text counts as no input although it is not empty. The earth-fault test covers the other
    // form, a DIBlock left empty.
    plain.DIBlock = QStringLiteral("Не назначено");
    plain.BKVName.clear();
    EXPECT_EQ(Draw(plain), QStringList({"AI |I МТЗ 1|5.00", "Arrow Пуск МТЗ 1", "Delay Ty=1.00 c",
                                        "Text Нормально зависимая", "Arrow Работа МТЗ 1"}));
}

TEST(KV24SQZScheme, TheCutOffSchemeHasNoCharacteristicAndNoAcceleration)
{
    // The copy keeps ChartKind and BKVName filled, so their absence from the expected list comes
    // from the cut-off handler and not from empty fields.
    TSchemePaintInfo to = Mtz();
    to.SchemeType = schTO;
    to.EntityName = QStringLiteral("ТО 1");
    to.ACaption = QStringLiteral("Схема для ТО 1");
    to.TWork = QStringLiteral("0.05");
    EXPECT_EQ(Draw(to, "kv24-scheme-to.png"),
              QStringList({"AI |I ТО 1|5.00", "InPut Вход DI2|DI бл. ТО 1", "Invers", "SAnd", "Arrow Пуск ТО 1",
                           "Delay Ty=0.05 c", "Arrow Работа ТО 1"}));
}

TEST(KV24SQZScheme, TheEarthFaultSchemeFollowsItsStartsAndDirection)
{
    // The two starts and the direction keep their defaults here. IWork, UWork and the angles are
    // filled all the same, which shows that a value is not drawn while its setting is off.
    TSchemePaintInfo znz;
    znz.SchemeType = schZNZ;
    znz.ChannelID = 1;
    znz.EntityName = QStringLiteral("ЗНЗ 1");
    znz.ACaption = QStringLiteral("Схема для ЗНЗ 1");
    znz.TWork = QStringLiteral("0.50");
    znz.IWork = QStringLiteral("0.10");
    znz.UWork = QStringLiteral("30");
    znz.Angle = QStringLiteral("90");
    znz.AngleWidth = QStringLiteral("60");
    // All three settings off: the gate, the time, the output.
    EXPECT_EQ(Draw(znz), QStringList({"SAnd", "Delay Tу=0.50c", "Arrow", "Text Работа ЗНЗ 1"}));
    // Turning on the current start adds the step with 0.10A, and the direction adds the element
    // with 90° and 60°. The voltage start stays off, so the 30 of UWork appears in neither list.
    znz.I0Start = 1;
    znz.Direction = 1;
    znz.DIBlock = QStringLiteral("Вход DI1");
    // Unlike the overcurrent scheme, blocking is drawn last, its label comes before the input's
    // name, and the label carries no stage number.
    EXPECT_EQ(Draw(znz, "kv24-scheme-znz.png"),
              QStringList({"Text 3U0", "Text 3I0", "Step 3I0|Icp=0.10A", "Deraction ОНМ|Фмч=90°|Фшз=60°", "SAnd",
                           "Delay Tу=0.50c", "Arrow", "Text Работа ЗНЗ 1", "InPut DI бл. ЗНЗ|Вход DI1", "Invers"}));
    // No scheme: nothing drawn.
    znz.SchemeType = schNone;
    // The other fields are still filled, so the type alone decides that nothing is drawn.
    EXPECT_TRUE(Draw(znz).isEmpty());
}

} // namespace kv24sqz_scheme_test
