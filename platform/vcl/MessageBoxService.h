#pragma once

#include <QString>
#include <memory>
#include <vector>

// The platform's message-box flags and answers, kept as numbers because callers combine them.
enum : int
{
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON1 = 0x000,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_TYPEMASK = 0xF,
    MB_ICONMASK = 0xF0,
    MB_DEFMASK = 0xF00,
};
enum : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7
};

struct TMessageBoxRequest
{
    QString Caption;
    QString Text;
    int Flags = MB_OK;

    int Buttons() const { return Flags & MB_TYPEMASK; }
    int Icon() const { return Flags & MB_ICONMASK; }
    // The answer of the default button (IDOK, IDYES, IDNO, IDCANCEL, ...).
    int DefaultButton() const;
};

// Every standard box goes through one replaceable service, so tests answer them without windows.
class TMessageBoxService
{
public:
    virtual ~TMessageBoxService() = default;
    // Shows the box and returns the answer (IDOK, IDYES, ...).
    virtual int Show(const TMessageBoxRequest& request) = 0;
};

// The service in use (a QMessageBox one unless replaced).
TMessageBoxService& MessageBoxService();
// Installs a service and returns the previous one; nullptr restores the QMessageBox one.
std::unique_ptr<TMessageBoxService> SetMessageBoxService(std::unique_ptr<TMessageBoxService> service);

// The platform's Application.MessageBox argument order: text, then caption.
int MessageBox(const QString& text, const QString& caption, int flags);

// A service for tests: records every request and answers from a script (then the default button).
class TRecordingMessageBoxService : public TMessageBoxService
{
public:
    int Show(const TMessageBoxRequest& request) override;

    std::vector<TMessageBoxRequest> Requests;
    std::vector<int> Answers; // taken from the front
};

// Installs a recording service for the lifetime of the object and restores the previous one.
class TScopedRecordingMessageBoxes
{
public:
    TScopedRecordingMessageBoxes();
    ~TScopedRecordingMessageBoxes();
    TScopedRecordingMessageBoxes(const TScopedRecordingMessageBoxes&) = delete;
    TScopedRecordingMessageBoxes& operator=(const TScopedRecordingMessageBoxes&) = delete;

    TRecordingMessageBoxService& Service() { return *fService; }
    const std::vector<TMessageBoxRequest>& Requests() const { return fService->Requests; }
    void Answer(std::initializer_list<int> answers);

private:
    TRecordingMessageBoxService* fService;
    std::unique_ptr<TMessageBoxService> fPrevious;
};
