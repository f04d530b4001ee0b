#pragma once

// The IEC 61850 service object of one KV610 device window: the ICD, simple ICD and IID generation
// through the settings window, the GOOSE binary writer and the SCD import. The caller puts the stored
// template text into XMLTemplateString before a generation.

#include "Classes.h"

#include <QString>
#include <functional>

class IDevInfo;
class TEthernetSettings;
class TGenerateICD;
class TIECIOAppointment;
class TfrmICDSettings;

class TIEC61850 : public TComponent
{
    Q_OBJECT
public:
    using TAfterGen = std::function<void()>;

    Q_INVOKABLE explicit TIEC61850(QObject* AOwner = nullptr);
    ~TIEC61850() override;

    IDevInfo* Info() const { return fInfo; }
    void SetInfo(IDevInfo* Value);
    QString XMLTemplateString;

    TEthernetSettings* EthernetSettings() const { return fEthernetSettings; }
    TIECIOAppointment* IOAppointment() const { return fIOAppointment; }
    TGenerateICD* IECGenerateICD() const { return fIECGenerateICD; }

    // Each opens the settings window modally; OnAfterGen runs once after it is freed, whatever happened.
    void GenerateICDFile(const TAfterGen& OnAfterGen = {});
    void GenerateICDFileSimple(const TAfterGen& OnAfterGen = {});
    void GenerateIIDFile(const TAfterGen& OnAfterGen = {});
    void WriteBINFile();
    void ParseSCDFile();

    // The window's OnGen handlers; Sender is the settings window.
    void OnICDFileGen(QObject* Sender);
    void OnICDFileGenSimple(QObject* Sender);
    void OnIIDFileGen(QObject* Sender);

    // The namespace text of the SCL root element.
    static const QString& NameSpace();
    // The full ICD or IID text from Template: comments and the device placeholders first, the namespace
    // declarations on the root element, Russian letters in Latin, no tabs.
    QString BuildSCL(const QString& Template, bool IID);
    // The simple ICD text from Template by its placeholders.
    QString BuildSimple(const QString& Template) const;
    // UTF-8 with a byte-order mark, every line ended by CR LF.
    static void WriteSCLFile(const QString& FileName, const QString& Text);

private:
    enum TFlow
    {
        fICD,
        fSimple,
        fIID
    };
    void OpenWindow(TFlow Flow, const TAfterGen& OnAfterGen);
    // The file name of the window, or empty after the warning; the settings saved.
    QString TakeWindow(QObject* Sender);

    IDevInfo* fInfo = nullptr;
    TEthernetSettings* fEthernetSettings;   // owned
    TIECIOAppointment* fIOAppointment;      // owned
    TGenerateICD* fIECGenerateICD;          // owned
};
