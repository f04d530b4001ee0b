#pragma once

// The settings workbook of the KV61G window in tests: the pages whose registers it holds, and openpyxl to
// read and edit it as the engineer's spreadsheet program would.

#include "ExternalTools.h"
#include "KV61G/MainForm.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>

namespace KV61GWorkbook {

// Settings and configuration pages built from the database, so that the window's register sorter holds
// their registers: two groups of overcurrent stages and the active group; the column list and widths of
// the sheet. Dev and Global set storage values of the model and the global database.
using TStorageSetter = std::function<void(const QString& Key, const QVariant& Value)>;
inline void UseDatabasePages(const TStorageSetter& Dev, const TStorageSetter& Global, bool ShowMode = false)
{
    Dev("Settings\\LoadFrame", 1);
    Dev("Settings\\TreeView", "Группа $N\r\n\tМТЗ\r\n");
    Dev("Settings\\Items", QString("$N\r\n\tМТЗ\r\n\t\t@MTZ{2}\r\n\t\t\tUst\r\n\t\t\tT\r\n\t\t\t") +
                                        (ShowMode ? "Mode" : "?Mode|"));
    Dev("Settings\\ItemVars", "");
    Dev("Global\\ItemVars", "@MTZ=$G_MTZ");
    Dev("Config\\LoadFrame", 1);
    Dev("Config\\TreeView", "Управление");
    Dev("Config\\Items", "Управление\r\n\t$Root\r\n\t\tCGroup_ActGrp");
    Dev("Config\\ItemVars", "");
    Global("DevInfoPage\\ColOrder", "Index\r\nAddress\r\nGroup\r\nProtection\r\nParameter\r\nTextValue\r\n"
                                            "Constraint\r\nParamPath\r\nBinValue");
    Global("DevInfoPage\\ColWidths", "40,90,40,120,160,80,160,220,80");
}

// The bits of the control block's flags join the sorter as the registers of a page would (the pages of
// the database way offer no bit register of this test model).
inline void AddFlagBits(KV61G::TKV61G_MainForm* W)
{
    for (const auto& reg : W->Map()->FindCluster(QStringLiteral("MapSetingsB_UST"))->ListRegWithData())
        if (reg && reg->RegInfo()->FullPath().startsWith(QStringLiteral("CGroup_Flags"))) W->RegSorter().Add(reg.get());
    W->RegSorter().Sort();
}

// The output of a Python script as JSON.
inline QJsonValue Python(const QString& Code, const QStringList& Args)
{
    const QByteArray out = TestTools::RunPython(Code, Args, 30000);
    return QJsonDocument::fromJson("{\"v\":" + out + "}")[QStringLiteral("v")];
}

inline QStringList Row(const QJsonValue& Cells)
{
    QStringList cells;
    for (const QJsonValue& v : Cells.toArray())
        cells << v.toString();
    return cells;
}

// The first sheet: {"name": title, "rows": [[cell texts]]}.
inline QJsonValue ReadSheet(const QString& File)
{
    static const char* const script = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
rows = [[("" if v is None else str(v)) for v in row] for row in ws.iter_rows(values_only=True)]
print(json.dumps({"name": ws.title, "rows": rows}))
)";
    return Python(script, {File});
}

// Edits cells of the first sheet: "row,col,value" (1-based; an empty value clears the cell); "rows=N" keeps
// only the first N rows.
inline void EditSheet(const QString& File, const QStringList& Edits)
{
    static const char* const script = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
for a in sys.argv[2:]:
    if a.startswith("rows="):
        ws.delete_rows(int(a[5:]) + 1, ws.max_row)
        continue
    r, c, v = a.split(",", 2)
    ws.cell(int(r), int(c)).value = v if v else None
wb.save(sys.argv[1]); print(1)
)";
    Python(script, QStringList{File} + Edits);
}

// The sheet row (1-based) whose path column (column 9) holds Path; 0 when none.
inline int RowOfPath(const QString& File, const QString& Path)
{
    const QJsonArray rows = ReadSheet(File)[QStringLiteral("rows")].toArray();
    for (int i = 0; i < rows.size(); ++i)
        if (Row(rows[i]).value(8) == Path) return i + 1;
    return 0;
}

} // namespace KV61GWorkbook
