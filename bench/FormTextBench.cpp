// A device page of form text read into a form offscreen and written back: 30 panels, each with a
// group box of 8 controls (labels with fonts, edits, combo boxes with item lists, check boxes), 300
// controls in three levels and about 2 000 lines; and the same with twice the panels.
// Targets on the CI machine: read under 150 ms and write under 100 ms for the 2 000 lines; reading
// twice the text takes at most 2.3 times as long (the reader is linear in the text).
#include "ExtCtrls.h"
#include "FormStreaming.h"
#include "Forms.h"

#include <benchmark/benchmark.h>

namespace {

QString PageText(int panels)
{
    QStringList lines{QStringLiteral("object Page1: TForm"), QStringLiteral("  Caption = 'Page'")};
    for (int p = 0; p < panels; ++p) {
        lines << QStringLiteral("  object Panel%1: TPanel").arg(p) << QStringLiteral("    Left = 0")
              << QStringLiteral("    Top = %1").arg(p * 40) << QStringLiteral("    Width = 600")
              << QStringLiteral("    Height = 40") << QStringLiteral("    Align = alTop");
        lines << QStringLiteral("    object Group%1: TGroupBox").arg(p) << QStringLiteral("      Left = 4")
              << QStringLiteral("      Top = 4")
              << QStringLiteral("      Caption = #1043#1088#1091#1087#1087#1072' %1'").arg(p)
              << QStringLiteral("      Font.Style = [fsBold]");
        for (int c = 0; c < 8; ++c) {
            const QString name = QStringLiteral("P%1C%2").arg(p).arg(c);
            switch (c % 4) {
            case 0:
                lines << QStringLiteral("      object Label%1: TLabel").arg(name)
                      << QStringLiteral("        Left = %1").arg(c * 70) << QStringLiteral("        Top = 16")
                      << QStringLiteral("        Caption = 'Current I%1'").arg(c)
                      << QStringLiteral("        Font.Name = 'Arial'")
                      << QStringLiteral("        Font.Style = [fsBold, fsItalic]");
                break;
            case 1:
                lines << QStringLiteral("      object Edit%1: TEdit").arg(name)
                      << QStringLiteral("        Left = %1").arg(c * 70) << QStringLiteral("        Top = 16")
                      << QStringLiteral("        Width = 60") << QStringLiteral("        Text = '0.00'");
                break;
            case 2:
                lines << QStringLiteral("      object Combo%1: TComboBox").arg(name)
                      << QStringLiteral("        Left = %1").arg(c * 70) << QStringLiteral("        Top = 16")
                      << QStringLiteral("        ItemIndex = 1")
                      << QStringLiteral("        Items.Strings = (") << QStringLiteral("          'Off'")
                      << QStringLiteral("          'On'") << QStringLiteral("          'Test')");
                break;
            default:
                lines << QStringLiteral("      object Check%1: TCheckBox").arg(name)
                      << QStringLiteral("        Left = %1").arg(c * 70) << QStringLiteral("        Top = 16")
                      << QStringLiteral("        Caption = 'Enabled'")
                      << QStringLiteral("        Checked = True");
                break;
            }
            lines << QStringLiteral("      end");
        }
        lines << QStringLiteral("    end") << QStringLiteral("  end");
    }
    lines << QStringLiteral("end");
    return lines.join(QStringLiteral("\r\n"));
}

void RegisterPageClasses()
{
    RegisterClass<TPanel>();
    RegisterClass<TGroupBox>();
    RegisterClass<TLabel>();
    RegisterClass<TEdit>();
    RegisterClass<TComboBox>();
    RegisterClass<TCheckBox>();
}

void BM_ReadPage(benchmark::State& state)
{
    RegisterPageClasses();
    const QString text = PageText(int(state.range(0)));
    state.counters["lines"] = double(text.count(u'\n') + 1);
    for (auto _ : state) {
        auto form = std::make_unique<TForm>();
        ReadComponentFromText(form.get(), text);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

void BM_WritePage(benchmark::State& state)
{
    RegisterPageClasses();
    TForm form;
    ReadComponentFromText(&form, PageText(int(state.range(0))));
    for (auto _ : state) {
        const QStringList lines = WriteComponentToLines(&form);
        benchmark::DoNotOptimize(lines.constData());
    }
}

} // namespace

BENCHMARK(BM_ReadPage)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePage)->Arg(30)->Unit(benchmark::kMillisecond);
