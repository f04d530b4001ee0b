#include "MessageBoxService.h"

#include <QApplication>
#include <QMessageBox>

int TMessageBoxRequest::DefaultButton() const
{
    static const int answers[][3] = {
        {IDOK, IDOK, IDOK},            // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},    // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},  // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},       // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},           // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL}, // MB_RETRYCANCEL
    };
    const int type = Buttons() <= 5 ? Buttons() : 0;
    const int def = std::min((Flags & MB_DEFMASK) >> 8, 2);
    return answers[type][def];
}

namespace {

class TQtMessageBoxService : public TMessageBoxService
{
public:
    int Show(const TMessageBoxRequest& request) override
    {
        QMessageBox box(IconOf(request.Icon()), request.Caption, request.Text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        struct
        {
            int type;
            std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
        } static const layouts[] = {
            {MB_OK, {{QMessageBox::Ok, IDOK}}},
            {MB_OKCANCEL, {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}},
            {MB_ABORTRETRYIGNORE,
             {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}}},
            {MB_YESNOCANCEL,
             {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}},
            {MB_YESNO, {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}},
            {MB_RETRYCANCEL, {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}},
        };
        const auto& layout = layouts[request.Buttons() <= 5 ? request.Buttons() : 0];
        for (const auto& [button, answer] : layout.buttons) {
            box.addButton(button);
            if (answer == request.DefaultButton()) box.setDefaultButton(button);
        }
        const auto clicked = QMessageBox::StandardButton(box.exec());
        for (const auto& [button, answer] : layout.buttons)
            if (button == clicked) return answer;
        return layout.buttons.size() == 1 ? IDOK : IDCANCEL;
    }

private:
    static QMessageBox::Icon IconOf(int icon)
    {
        switch (icon) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
        }
    }
};

std::unique_ptr<TMessageBoxService>& CurrentService()
{
    static std::unique_ptr<TMessageBoxService> service = std::make_unique<TQtMessageBoxService>();
    return service;
}

} // namespace

TMessageBoxService& MessageBoxService()
{
    return *CurrentService();
}

std::unique_ptr<TMessageBoxService> SetMessageBoxService(std::unique_ptr<TMessageBoxService> service)
{
    if (!service) service = std::make_unique<TQtMessageBoxService>();
    std::swap(service, CurrentService());
    return service;
}

int MessageBox(const QString& text, const QString& caption, int flags)
{
    return MessageBoxService().Show(TMessageBoxRequest{caption, text, flags});
}

int TRecordingMessageBoxService::Show(const TMessageBoxRequest& request)
{
    Requests.push_back(request);
    if (Answers.empty()) return request.DefaultButton();
    const int answer = Answers.front();
    Answers.erase(Answers.begin());
    return answer;
}

TScopedRecordingMessageBoxes::TScopedRecordingMessageBoxes()
{
    auto service = std::make_unique<TRecordingMessageBoxService>();
    fService = service.get();
    fPrevious = SetMessageBoxService(std::move(service));
}

TScopedRecordingMessageBoxes::~TScopedRecordingMessageBoxes()
{
    SetMessageBoxService(std::move(fPrevious));
}

void TScopedRecordingMessageBoxes::Answer(std::initializer_list<int> answers)
{
    fService->Answers.assign(answers);
}
