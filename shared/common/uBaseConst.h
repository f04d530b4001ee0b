#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

// Named constants every library shares. Texts are message keys, storage names and markers that
// databases and files hold, so they never change.

inline constexpr QChar cParam = u'$'; // first character of a device-information token
inline constexpr QChar cDelim = u'|';
inline constexpr QChar cJoiner = u'_';
inline constexpr QChar cOpenParen = u'(';
inline constexpr QChar cCloseParen = u')';
inline constexpr QChar cSharp = u'#';
inline constexpr QChar cConnect = u'&';

inline const QString cDigits = QStringLiteral("0123456789");
inline const QString cNullStr = QStringLiteral("<NULL>"); // a null field value
inline const QString cBlobStr = QStringLiteral("<BLOB>"); // a field holding raw bytes
inline const QString cEndOfLine = QStringLiteral("\r\n");
inline const QString DataSection = QStringLiteral("[Data]");
inline const QString FieldsSection = QStringLiteral("[Fields]");
inline const QString cSectionKey = QStringLiteral("Section;Key");
inline const QString cSectionKeyValue = QStringLiteral("Section;Key;Value");
inline const QString cNoExcelHeaders = QStringLiteral("NoExcelHeaders");
inline const QString cSettingsExportPrefix = QStringLiteral("SettingsExport_");

// answers to a close request
inline constexpr int cDontClose = 0;
inline constexpr int cAllowClose = 1;
inline constexpr int cDelayClose = 2;

// bits of the viewers' option byte
inline constexpr std::uint8_t cEnableLoad = 1;
inline constexpr std::uint8_t cEnableSave = 2;
inline constexpr std::uint8_t cEnableCopy = 4;
inline constexpr std::uint8_t cEnablePaste = 8;
inline constexpr std::uint8_t cEnableObjects = 16;
inline constexpr std::uint8_t cFullExpand = 32;
inline constexpr std::uint8_t cReadOnly = 64;

// message keys and sections; the names starting with a Cyrillic "с" (U+0441) are kept as other
// libraries spell them
inline const QString cExport_Caption = QStringLiteral("Export_Caption");
inline const QString cExport_No_Msg = QStringLiteral("Export_No_Msg");
inline const QString cExport_OK_Msg = QStringLiteral("Export_OK_Msg");
inline const QString cDialog_Caption = QStringLiteral("Dialog_Caption");
inline const QString сFile_Dlg_Caption = QStringLiteral("File_Dlg_Caption");
inline const QString cImport_Error_Msg = QStringLiteral("Import_Error_Msg");
inline const QString cImport_Error_Caption = QStringLiteral("Import_Error_Caption");
inline const QString сExport_Error_Msg = QStringLiteral("Export_Error_Msg");
inline const QString сExport_Error_Caption = QStringLiteral("Export_Error_Caption");
inline const QString cDevInfoPage = QStringLiteral("DevInfoPage");
inline const QString cHeaders = QStringLiteral("Headers");
inline const QString cColOrder = QStringLiteral("ColOrder");
inline const QString cImportSet = QStringLiteral("ImportSet");
inline const QString cExportSet = QStringLiteral("ExportSet");
inline const QString cImportError = QStringLiteral("ImportError");
inline const QString сExportError = QStringLiteral("ExportError");
inline const QString сDataNotSaved = QStringLiteral("DataNotSaved");

// image kinds, the index of the two arrays below (entry 0 is the unknown kind)
inline constexpr int cUknownImage = 0;
inline constexpr int cBmpImage = 1;
inline constexpr int cPngImage = 2;
inline constexpr int cJpgImage = 3;
inline constexpr int cJpegImage = 4;
inline const std::array<QString, 5> cImageExtArray = {QString(), QStringLiteral(".bmp"),
                                                      QStringLiteral(".png"), QStringLiteral(".jpg"),
                                                      QStringLiteral(".jpeg")};
inline const std::array<QString, 5> cImageNameArray = {
    QString(), QStringLiteral("Bitmap"), QStringLiteral("PNG Image"), QStringLiteral("JPG Image"),
    QStringLiteral("JPG Image")};

inline constexpr int cStdScaleFactor = 100;
inline constexpr int cStdScaleMult = 100;
inline constexpr int cStdScaleDenom = 10000;

enum TDevInfoTokenKind : std::uint8_t
{
    dtkDevName,
    dtkSerial,
    dtkStation,
    dtkLink,
    dtkLogType,
    dtkDateTime,
    dtkCPUVer,
    dtkLang,
    dtkSoft,
    dtkSpec
};

// placeholders the device windows replace by device information, indexed by TDevInfoTokenKind
inline const std::array<QString, 10> cDevInfoTokens = {
    QStringLiteral("$DevName"), QStringLiteral("$Serial"),  QStringLiteral("$Station"),
    QStringLiteral("$Link"),    QStringLiteral("$LogType"), QStringLiteral("$DateTime"),
    QStringLiteral("$CPUVer"),  QStringLiteral("$Lang"),    QStringLiteral("$Soft"),
    QStringLiteral("$Spec")};
