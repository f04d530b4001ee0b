/*
 * Moves register values between a device, a database table and a settings file or string list,
 * behind a small progress window. Init builds the window with its register group and fill, and
 * SetColumnName tells which table to use; both come before a run. Showing the window starts the
 * run through AfterShow, which builds the registers and starts reading or writing. The group's
 * callbacks then move the bar and report the end, and Finish fixes the result and closes the
 * window. Reading flows save only after a faultless read, and the file flow checks every value
 * before it sends the first.
 */
#include "uDataFlow.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Messages.h"
#include "ModbusErrors.h"
#include "SysUtils.h"
#include "TDialogUtils.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uMBLetters.h"
#include "uMBRegsContr.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QStringDecoder>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <map>

namespace uDataFlow_impl {

// Posted by the window's timer and recognised by its number in TfrmDataFlow::event.
constexpr int StartMessage = WM_USER + 1;
constexpr int MaxNamesShown = 10;

// Built-in texts for keys a working copy of the program database may lack.
const QString TransferFailedDef = QStringLiteral(
    "Ошибка передачи данных|Не получен правильный ответ для регистров (%2): %1.\nДанные не сохранены.");
const QString BadValueDef =
    QStringLiteral("Ошибка файла уставок|Неверное значение в строке:\n%1\nДанные в устройство не записаны.");
const QString EmptyFileDef = QStringLiteral(
    "Ошибка файла уставок|В файле нет уставок: ожидалась строка с именем устройства и за ней строки "
    "\"регистр=$значение\".\nДанные в устройство не записаны.");

// The questions and refusals of a load, for a key neither the device nor the program database has.
QString BuiltInDialogText(const QString& Key)
{
    static const std::map<QString, QString> texts = {
        {QStringLiteral("DataFlow\\SettingsFileCheck"),
         QStringLiteral("Ошибка|Файл уставок создан для другого устройства.")},
        {QStringLiteral("DataFlow\\SettingsFileCPUError"),
         QStringLiteral("Внимание|Файл уставок создан для другой версии ПО процессора. Продолжить?")},
        {QStringLiteral("DataFlow\\ConfirmWhenLessData"),
         QStringLiteral("Внимание|В файле меньше регистров, чем ожидается. Записать найденные?")},
        {QStringLiteral("DataFlow\\ConfirmWhenMoreData"),
         QStringLiteral("Внимание|В файле больше регистров, чем ожидается. Записать известные?")},
        {QStringLiteral("DataFlow\\DefaultSettingsNotFound"),
         QStringLiteral("Уставки по умолчанию|Уставки по умолчанию для этого исполнения устройства не найдены в базе "
                        "данных.\nДанные в устройство не записаны.")},
    };
    // An unknown key is shown itself as the message; the bar keeps the text in the
    // "caption|message" form that ShowProgramDialog splits.
    const auto it = texts.find(Key);
    return it == texts.end() ? QStringLiteral("Ошибка|") + Key : it->second;
}

TStrStrFunc LangFunc()
{
    return [](const QString& Key) { return TDataFlow::LangText(Key); };
}

// The key's "caption|message" text, the built-in one when the database has none; %1, %2 ... filled.
void ShowKeyedError(const QString& Key, const QString& Def, const QStringList& Params)
{
    QString text = TDataFlow::LangText(Key);
    if (text.isEmpty()) text = Def;
    // Text without a bar has no caption and is shown whole as the message.
    const int bar = text.indexOf(u'|');
    const QString caption = bar < 0 ? QString() : text.left(bar);
    // Stored texts may carry a line break as the two characters backslash and n, which become a
    // real break here.
    const QString message = TDialogUtils::ReplaceArgsWithValues(bar < 0 ? text : text.mid(bar + 1), Params)
                                .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    TDialogUtils::ShowErrorDialog(caption, message);
}

// An empty view passes, so the caller has to check the length. Characters outside ASCII fail,
// including those whose Latin-1 form is 0.
bool IsHexDigits(QStringView s)
{
    for (QChar c : s)
        if (!isxdigit(c.toLatin1()) || c.unicode() > 0x7F) return false;
    return true;
}

} // namespace uDataFlow_impl

// ------------------------------------------------------------------ TfrmDataFlow

TfrmDataFlow::TfrmDataFlow(QObject* AOwner) : TForm(AOwner)
{
    SetFormStyle(fsStayOnTop);
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    resize(361, 44);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    pb = new QProgressBar(this);
    pb->setTextVisible(false);
    // A range of 0 to 0 shows a busy bar until SetPBResiveCount gives a real total.
    pb->setRange(0, 0);
    layout->addWidget(pb);
    lbl = new QLabel(this);
    lbl->hide();
    layout->addWidget(lbl);
    DBLetter = new TMBLetter(this);
    DBLetter->SetMaxHole(0);
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    DBAutoFill->SetMBLetter(DBLetter);
    tmr = new QTimer(this);
    tmr->setInterval(100);
    tmr->setSingleShot(true);
    // The short wait and the posted message let the window appear first; the run then starts from
    // the event loop and not from inside the show event.
    connect(tmr, &QTimer::timeout, this, [this] { PostMessage(this, uDataFlow_impl::StartMessage); });
}

TfrmDataFlow::~TfrmDataFlow() = default;

void TfrmDataFlow::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and must not start the transfer a second time.
    if (!event->spontaneous()) tmr->start();
}

bool TfrmDataFlow::event(QEvent* event)
{
    if (int(event->type()) == uDataFlow_impl::StartMessage) {
        Guarded([this] {
            if (AfterShow) AfterShow(this);
        });
        return true;
    }
    return TForm::event(event);
}

void TfrmDataFlow::SetCaptionDef(const QString& Key, const QString& Def, bool DoShow)
{
    const QString text = TDataFlow::LangText(Key);
    fCaptionText = text.isEmpty() ? Def : text;
    // With DoShow false the text waits for the next ShowCaption, typically from SetPBResiveCount,
    // so the new text appears together with the reset percentage.
    if (DoShow) ShowCaption();
}

void TfrmDataFlow::SetCaption(const QString& Str)
{
    fCaptionText = Str;
    ShowCaption();
}

QString TfrmDataFlow::PercentText(int Position, int Maximum)
{
    // 1 of 20 gives 1 / 0.2 = 5, shown as " 05 % ". A maximum of zero counts as 100, which also
    // avoids the division.
    const int percent = Maximum <= 0 ? 100 : int(std::lround(double(Position) / (double(Maximum) / 100.0)));
    return QStringLiteral(" %1 % ").arg(percent, 2, 10, QChar(u'0'));
}

void TfrmDataFlow::ShowCaption()
{
    SetText(fCaptionText + PercentText(pb->value() - pb->minimum(), pb->maximum()));
}

void TfrmDataFlow::pbInc()
{
    // Steps beyond the maximum leave the bar full, so a total that is slightly too small does no
    // harm.
    if (pb->value() < pb->maximum()) pb->setValue(pb->value() + 1);
    ShowCaption();
    // Painted at once: the transfer is driven by replies, so nothing else must run in between.
    pb->repaint();
}

void TfrmDataFlow::SetPBResiveCount(int Value)
{
    // A negative count is treated as 0.
    pb->setRange(0, std::max(0, Value));
    pb->setValue(0);
    ShowCaption();
}

// ------------------------------------------------------------------ TDataFlow

TDataFlow::TDataFlow(QObject* AOwner) : TComponent(AOwner) {}

TDataFlow::~TDataFlow()
{
    // The container goes first because its lookup function holds a plain pointer to the register
    // group, which dies with the form.
    fContainer.reset();
    if (fForm) {
        if (fForm->isVisible()) fForm->close();
        delete fForm.data();
    }
}

int TDataFlow::ShowDialog(const QString& Key, TCustomDialogType DlgType) const
{
    // A DialogFunc set by the user of the class answers in place of the program's own dialogs.
    // Callers take 1 as consent.
    if (DialogFunc) return DialogFunc(Key, DlgType);
    return ShowProgramDialog(Key, DlgType);
}

int TDataFlow::ShowProgramDialog(const QString& Key, TCustomDialogType DlgType)
{
    // The program's text, else the built-in one: a load is never refused, nor a question answered, unsaid.
    if (!LangText(Key).isEmpty())
        return TDialogUtils::ShowCustomLangDialog(Key, uDataFlow_impl::LangFunc(), DlgType);
    const QString text = uDataFlow_impl::BuiltInDialogText(Key);
    const int bar = text.indexOf(u'|');
    return TDialogUtils::ShowCustomInfoDialog(text.left(bar), text.mid(bar + 1), DlgType);
}

QString TDataFlow::LangText(const QString& Key)
{
    // Without KVLib each key gives an empty text, which callers take as the sign to use their
    // built-in one.
    return KVLib ? KVLib->LangStrFunc(Key) : QString();
}

void TDataFlow::Init(TFDConnection* DBCon, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo)
{
    // Checked before anything is changed, so a refused Init leaves the previous setup working.
    if (!DBCon || !MBClient || !MBTypeInfo)
        throw Exception(QStringLiteral("TDataFlow.Init: оne of working objects is not assigned"));
    fDBCon = DBCon;
    fMBClient = MBClient;
    fMBTypeInfo = MBTypeInfo;
    // Each Init starts with a fresh window and register group. The callbacks and the container's
    // lookup below capture the new group, so they have to be set again as well.
    delete fForm.data();
    fForm = new TfrmDataFlow(this);
    fForm->DBAutoFill->SetDBConnection(DBCon);
    fForm->DBLetter->SetClient(MBClient);
    fForm->DBLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
    fForm->AfterShow = [this](QObject* Sender) {
        try {
            AfterShow(Sender);
        } catch (...) {
            // A transfer that stops on an error must not leave its window waiting for ever.
            Finish(false);
            // Rethrown so that the window's event handler, which called this, still gets the error
            // after the close has been queued.
            throw;
        }
    };
    TMBLetter* letter = fForm->DBLetter;
    letter->OnRegDataChange = [this](TMBLetter* l, TMBReg* r) {
        CallModbusHandler("TDataFlow register data", [&] { OnRegsDataChenge(l, r); });
    };
    letter->OnReadAllRegs = [this](TMBLetter* l) {
        CallModbusHandler("TDataFlow read done", [&] { OnReadAllRegs(l); });
    };
    letter->OnWriteReg = [this](TMBLetter* l, TMBReg* r) {
        CallModbusHandler("TDataFlow register written", [&] { OnWriteReg(l, r); });
    };
    letter->OnWriteAllRegs = [this](TMBLetter*) {
        CallModbusHandler("TDataFlow write done", [&] { WritingDone(); });
    };
    // Unlike the form, the file dialogs are kept from one Init to the next.
    if (!fSaveDialog) fSaveDialog = new TSaveDialog(this);
    if (!fOpenDialog) fOpenDialog = new TOpenDialog(this);
    fContainer = TMBRegsContainer::CreateContainer(DBCon, [letter](const QString& Name, TMBReg*& Reg) {
        return letter->Regs()->TryGetRegByName(Name, Reg);
    });
    fModalResult = 1;
    // Finish acts only once per Init; clearing the flag makes the object ready for another run.
    fFinished = false;
    fWriting = false;
}

void TDataFlow::SetColumnName(const QString& TableName, const QString& RegNameCol, const QString& StatusCol,
                              const QString& DataCol)
{
    fTableName = TableName;
    fRegNameCol = RegNameCol;
    fStatusCol = StatusCol;
    fDataCol = DataCol;
}

TfrmDataFlow& TDataFlow::Form() const
{
    if (!fForm) throw Exception(QStringLiteral("TDataFlow.Init: оne of working objects is not assigned"));
    return *fForm;
}

TMBLetter& TDataFlow::Letter() const
{
    return *Form().DBLetter;
}

void TDataFlow::AfterShow(QObject*) {}

void TDataFlow::OnRegsDataChenge(TMBLetter*, TMBReg*) {}

void TDataFlow::OnReadAllRegs(TMBLetter*) {}

void TDataFlow::OnWriteReg(TMBLetter*, TMBReg*) {}

// A negative value announces the total and any other value is one step: -120 sets the bar to
// 0..120, and each later call moves it by one whatever its number. LoadRegTypes reports in the
// same form.
void TDataFlow::ContainerProgress(int Value)
{
    if (Value < 0)
        Form().SetPBResiveCount(-Value);
    else
        Form().pbInc();
}

QStringList TDataFlow::LoadTableNames()
{
    TDBMBRegsAutoFill& fill = *Form().DBAutoFill;
    fill.RegNameList()->Clear();
    fill.LoadRegNameListFromDB(fTableName, fRegNameCol, fStatusCol);
    if (fContainer) fContainer->ProcessRegNames(fill.RegNameList(), [this](int v) { ContainerProgress(v); });
    // The hook runs after the container has processed the names, so it sees the list BuildRegs
    // will use and can still change it. The QStringList returned is only a copy.
    if (AfterGetRegNameList) AfterGetRegNameList(this);
    QStringList names;
    for (int i = 0; i < fill.RegNameList()->Count(); ++i)
        names << fill.RegNameList()->Strings(i);
    return names;
}

// Works from the names already in the fill's list, so LoadTableNames or an equivalent must have
// run before.
void TDataFlow::BuildRegs()
{
    TDBMBRegsAutoFill& fill = *Form().DBAutoFill;
    Form().SetPBResiveCount(fill.RegNameList()->Count());
    fill.FillRegs([this](TMBReg*) { Form().pbInc(); });
}

// Builds the registers straight from the table, without the container, the AfterGetRegNameList
// hook or the progress bar; progress goes to the caller's functions instead.
void TDataFlow::PrepareRegList(const std::function<void(TMBReg*)>& OnReg,
                               const std::function<void(int)>& OnProgress)
{
    TDBMBRegsAutoFill& fill = *Form().DBAutoFill;
    fill.RegNameList()->Clear();
    fill.LoadRegNameListFromDB(fTableName, fRegNameCol, fStatusCol, OnProgress);
    fill.FillRegs(OnReg);
}

void TDataFlow::LoadRegTypes(const std::function<void(int)>& OnProgress)
{
    TMBRegs& regs = *Letter().Regs();
    // The negated count comes first as the total, then 1 up to the count as steps.
    if (OnProgress) OnProgress(-regs.Count());
    for (int i = 0; i < regs.Count(); ++i) {
        Form().DBAutoFill->LoadTypeFor(regs.Items(i));
        if (OnProgress) OnProgress(i + 1);
    }
}

void TDataFlow::StartWriting(const QString& Key, const QString& Def, int BarMax)
{
    Form().SetCaptionDef(Key, Def, false);
    Form().SetPBResiveCount(BarMax);
    // Set before the write because its end may be reported while WriteAllRegs is still running;
    // WritingDone would otherwise ignore it.
    fWriting = true;
    Letter().WriteAllRegs();
    // Nothing to send (or every reply already in, as with an emulated client): the run is over.
    if (!Letter().RunActive()) WritingDone();
}

void TDataFlow::WritingDone()
{
    // The end can arrive both through OnWriteAllRegs and through the check in StartWriting; the
    // first to come clears fWriting and the second does nothing.
    if (!fWriting || fFinished) return;
    fWriting = false;
    const bool ok = !Letter().RunFailed();
    if (!ok) ShowTransferFailed();
    Finish(ok);
}

void TDataFlow::ShowTransferFailed()
{
    QStringList names;
    const QList<TMBReg*> failed = Letter().RunNotRefreshed();
    // With 25 failed registers the message names the first 10, while its second parameter still
    // gives 25.
    for (TMBReg* reg : failed)
        if (names.size() < uDataFlow_impl::MaxNamesShown) names << reg->Name();
    uDataFlow_impl::ShowKeyedError(QStringLiteral("DataFlow\\TransferFailed"),
                                   uDataFlow_impl::TransferFailedDef,
                                   {names.join(QStringLiteral(", ")), QString::number(failed.size())});
}

void TDataFlow::Finish(bool Ok)
{
    // The first outcome stands: a later Finish(false) from an error handler cannot turn a success
    // into a failure.
    if (fFinished) return;
    fFinished = true;
    fModalResult = Ok ? mrOk : mrCancel;
    if (!fForm) return;
    // The window may be deleted before the queued call runs, so the call holds a guarded pointer
    // and its own copy of the result, not this object.
    QPointer<TfrmDataFlow> form = fForm;
    const int result = fModalResult;
    // Closed from the event loop, never from inside the reply handler that ends the transfer.
    QMetaObject::invokeMethod(
        form.data(),
        [form, result] {
            if (!form) return;
            form->SetModalResult(result);
            form->Close();
        },
        Qt::QueuedConnection);
}

// ------------------------------------------------------------------ TDataFromDev

TDataFromDev::TDataFromDev(QObject* AOwner) : TDataFlow(AOwner) {}

void TDataFromDev::Init(TFDConnection* DBCon, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo)
{
    TDataFlow::Init(DBCon, MBClient, MBTypeInfo);
    fLock = false;
    fDoneWhileLocked = false;
}

void TDataFromDev::ProcessAllRegs()
{
    // Runs the read without showing the window. Exceptions go straight to the caller, as the
    // wrapper that Init puts around AfterShow is not involved.
    AfterShow(nullptr);
}

void TDataFromDev::AfterShow(QObject*)
{
    TfrmDataFlow& form = Form();
    form.SetCaptionDef(QStringLiteral("DataFlow\\LoadingRegInfoCaption"),
                       QStringLiteral("Загрузка инф. о регистрах..."), true);
    if (fContainer) fContainer->ProcessQuery();
    LoadTableNames();
    BuildRegs();
    form.SetCaptionDef(QStringLiteral("DataFlow\\ReadingRegDataCaption"),
                       QStringLiteral("Чтение данных регистров..."), false);
    form.SetPBResiveCount(Letter().Regs()->Count());
    // While set, OnReadAllRegs only notes the end and does not save, since ReadAllRegs may still
    // have blocks to ask for. It is cleared on an exception too, or later ends would be ignored.
    fLock = true;
    fDoneWhileLocked = false;
    try {
        Letter().ReadAllRegs([this](TMBReg*) { Form().pbInc(); });
    } catch (...) {
        fLock = false;
        throw;
    }
    fLock = false;
    // The read may have ended inside the call (an emulated client answers at once, or nothing was asked).
    if (!Letter().RunActive()) ReadingDone();
}

void TDataFromDev::OnReadAllRegs(TMBLetter*)
{
    // Group runs can end between the function blocks of one read call; the call's end decides then.
    if (fLock) {
        fDoneWhileLocked = true;
        return;
    }
    ReadingDone();
}

void TDataFromDev::ReadingDone()
{
    // Both AfterShow and OnReadAllRegs can lead here; the data must be saved only once.
    if (Finished()) return;
    if (Letter().RunFailed()) {
        // Stale or missing bytes must never reach the database, a settings file or the list.
        ShowTransferFailed();
        Finish(false);
        return;
    }
    Form().SetCaptionDef(QStringLiteral("DataFlow\\SavingDataCaption"),
                         QStringLiteral("Сохранение данных..."), true);
    try {
        // Success is declared only after SaveData returns. If it throws, the window is closed as
        // cancelled and the error passed on.
        SaveData();
    } catch (...) {
        Finish(false);
        throw;
    }
    Finish(true);
}

// ------------------------------------------------------------------ TDevToDB

void TDevToDB::SaveData()
{
    // Uses the table and column names from SetColumnName, the same ones the register names were
    // loaded with.
    TKVLibRoutines::WriteRegDataToDB(Letter().Regs(), fTableName, fRegNameCol, fDataCol, fDBCon);
}

// ------------------------------------------------------------------ TUstToFile

QString TUstToFile::DataArrayToStr(const TBytes& Data) const
{
    QString s = QStringLiteral("$");
    // Goes from the last byte to the first, so the bytes 34 12 become "$1234"; empty data gives
    // just "$".
    for (qsizetype i = Data.size() - 1; i >= 0; --i)
        s += QStringLiteral("%1").arg(std::uint8_t(Data[i]), 2, 16, QChar(u'0')).toUpper();
    return s;
}

void TUstToFile::SaveData()
{
    TfrmDataFlow& form = Form();
    QStringList lines;
    // The first line identifies the device, as "name" or "name|version";
    // TFileToDev::CheckDevInfoStr takes it apart in the same way.
    lines << (Ver_PO_CPU.isEmpty() ? DevName : DevName + u'|' + Ver_PO_CPU);
    form.SetCaptionDef(QStringLiteral("DataFlow\\SaveSettingsCaption"), QStringLiteral("Сохранение..."),
                       true);
    if (fContainer) fContainer->UpdateLinkRegs();
    TMBRegs& regs = *Letter().Regs();
    form.SetPBResiveCount(regs.Count());
    for (int i = 0; i < regs.Count(); ++i) {
        TMBReg* reg = regs.Items(i);
        // Registers the container knows as main ones are left out, and TFileToDev::Run passes over
        // them likewise when it reads the lines back.
        if (!fContainer || fContainer->FindMainIndex(reg->Name()) < 0)
            lines << reg->Name() + u'=' + DataArrayToStr(reg->DataAr());
        form.pbInc();
    }
    if (DoSaveToFile() && !FileName.isEmpty()) {
        // The UTF-8 mark and the CR LF line ends are taken off again by SourceLines.
        QByteArray bytes("\xEF\xBB\xBF");
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        QFile file(FileName);
        // A short write counts as a failure too, so an incomplete file is never reported as saved;
        // the exception makes ReadingDone cancel the run.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw Exception(QStringLiteral("Cannot write file '%1': %2").arg(FileName, file.errorString()));
    }
    // The list gets the same lines as the file, whether or not a file was written.
    if (fDataList)
        for (const QString& line : lines)
            fDataList->Add(line);
    if (OnCompleteReadEvent.Assigned()) OnCompleteReadEvent(form.DBAutoFill);
}

// ------------------------------------------------------------------ TFileToDev

void TFileToDev::Init(TFDConnection* DBCon, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo)
{
    TDataFlow::Init(DBCon, MBClient, MBTypeInfo);
    // Every Init switches the check back on, so a caller who wants it off must clear it
    // afterwards.
    CheckCPUVersion = true;
}

void TFileToDev::GetOrSetRegData(TMBReg* Reg, const QString& Value, TBytes& DataAr, int Option)
{
    GetOrSetRegDataProc(Reg, Value, DataAr, Option);
}

void TFileToDev::GetOrSetRegDataProc(TMBReg* Reg, const QString& Value, TBytes& DataAr, int Option)
{
    // Option is a set of bits: 1 parses Value into DataAr, 2 copies DataAr into Reg, and 4 is
    // handed to the parser. With 2 alone DataAr is input; Run passes 1 | 2 to do both.
    if (Option & 1) DataAr = TMBLib::HexStrToByteArray(Value, (Option & 4) != 0);
    if ((Option & 2) && Reg)
        for (int i = 0; i < DataAr.size(); ++i)
            Reg->SetData(i, std::uint8_t(DataAr[i]));
}

bool TFileToDev::ValidValueFor(const TMBReg* Reg, const QString& Value) const
{
    // A two-byte register needs "$" and exactly four hex digits: "$1234" passes, "$123" and "1234"
    // do not.
    return Reg && Value.size() == 1 + 2 * Reg->CountInByte() && Value.startsWith(u'$') &&
           uDataFlow_impl::IsHexDigits(QStringView(Value).mid(1));
}

bool TFileToDev::CheckDevInfoStr(const QString& Line)
{
    const QStringList parts = Line.split(u'|');
    if (Line.isEmpty()) return false;
    if (parts[0] != DevName) {
        ShowDialog(QStringLiteral("DataFlow\\SettingsFileCheck"), dlgError);
        return false;
    }
    // The version is compared only when the line has exactly two parts, so a file saved without
    // one is accepted on its device name. A mismatch is left to the user, whereas a wrong name
    // always refuses the load.
    if (parts.size() == 2 && parts[1] != Ver_PO_CPU && CheckCPUVersion)
        return ShowDialog(QStringLiteral("DataFlow\\SettingsFileCPUError"), dlgQuery) == 1;
    return true;
}

QStringList TFileToDev::SourceLines() const
{
    QStringList lines;
    // A data list takes precedence over FileName.
    if (fDataList) {
        for (int i = 0; i < fDataList->Count(); ++i)
            lines << fDataList->Strings(i);
        return lines;
    }
    QFile file(FileName);
    // A missing or unreadable file gives no lines, which Run reports as a file without settings.
    if (FileName.isEmpty() || !file.open(QIODevice::ReadOnly)) return lines;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    lines = QString::fromUtf8(bytes).split(QStringLiteral("\n"));
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    // The last line break ends the last line; it opens no empty one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void TFileToDev::AfterShow(QObject*)
{
    // A true result means the write has started, and WritingDone ends the run; only a refusal has
    // to be closed here.
    if (!Run() && !Finished()) Finish(false);
}

bool TFileToDev::Run()
{
    TfrmDataFlow& form = Form();
    form.SetCaptionDef(QStringLiteral("DataFlow\\LoadingDataCaption"), QStringLiteral("Загрузка данных..."),
                       true);
    form.SetPBResiveCount(1);
    fModalResult = mrOk;
    QStringList lines = SourceLines();
    // At least the device line and one register line are needed.
    if (lines.size() < 2 || lines.first().isEmpty()) {
        uDataFlow_impl::ShowKeyedError(QStringLiteral("DataFlow\\SettingsFileEmpty"),
                                       uDataFlow_impl::EmptyFileDef, {});
        return false;
    }
    if (!CheckDevInfoStr(lines.first())) return false;

    form.SetCaptionDef(QStringLiteral("DataFlow\\LoadingRegInfoCaption"),
                       QStringLiteral("Загрузка инф. о регистрах..."), true);
    lines.removeFirst();
    // Sorted without regard to letter case; the first line of a name wins.
    struct TEntry
    {
        QString Value;
        QString Line;
    };
    TStringList fileNames;
    fileNames.SetCaseSensitive(false);
    fileNames.SetSorted(true);
    fileNames.SetDuplicates(TDuplicates::dupIgnore);
    std::map<QString, TEntry> entries;
    for (const QString& line : lines) {
        const int eq = line.indexOf(u'=');
        // "A1 = $0F" gives the name A1 and the value $0F. A line without "=" keeps an empty value,
        // which fails the later check if its register is found.
        const QString name = (eq < 0 ? line : line.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        // A blank line names no register.
        if (name.isEmpty()) continue;
        // The map's upper-case key matches the list's disregard of case, so both keep the same
        // first line. The whole line is stored for the error message.
        if (entries.emplace(name.toUpper(), TEntry{value, line}).second) fileNames.Add(name);
    }

    if (fContainer) fContainer->ProcessQuery();
    TDBMBRegsAutoFill& fill = *form.DBAutoFill;
    fill.RegNameList()->Clear();
    fill.LoadRegNameListFromDB(fTableName, fRegNameCol, fStatusCol);
    if (fContainer) {
        // The names from the file and from the table go through the same processing, so that the
        // counts compared below are of the same kind.
        fContainer->ProcessRegNames(&fileNames);
        fContainer->ProcessRegNames(fill.RegNameList());
    }
    if (AfterGetRegNameList) AfterGetRegNameList(this);
    BuildRegs();

    const int regCount = Letter().Regs()->Count();
    // With 8 names in the file and 10 registers built the user is asked first; any answer but 1
    // ends the load with nothing sent.
    if (fileNames.Count() < regCount &&
        ShowDialog(QStringLiteral("DataFlow\\ConfirmWhenLessData"), dlgQuery) != 1)
        return false;
    if (fileNames.Count() > regCount &&
        ShowDialog(QStringLiteral("DataFlow\\ConfirmWhenMoreData"), dlgQuery) != 1)
        return false;

    Letter().RemoveNotFoundRegNames(&fileNames);
    // Every value is checked before anything is set or sent: a bad one would write zeros or half a
    // register to the relay.
    QList<QPair<TMBReg*, QString>> toSet;
    for (int i = 0; i < fileNames.Count(); ++i) {
        const QString name = fileNames.Strings(i);
        if (fContainer && fContainer->FindMainIndex(name) >= 0) continue;
        TMBReg* reg = nullptr;
        // Names the group does not have are skipped, which is how surplus lines are dropped once
        // the user has agreed.
        if (!Letter().Regs()->TryGetRegByName(name, reg) || !reg) continue;
        const TEntry& entry = entries.at(name.toUpper());
        if (!ValidValueFor(reg, entry.Value)) {
            uDataFlow_impl::ShowKeyedError(QStringLiteral("DataFlow\\SettingsFileBadValue"),
                                           uDataFlow_impl::BadValueDef, {entry.Line});
            return false;
        }
        toSet.append({reg, entry.Value});
    }
    form.SetCaptionDef(QStringLiteral("DataFlow\\LoadingRegDataCaption"),
                       QStringLiteral("Загрузка данных регистров..."), false);
    form.SetPBResiveCount(fileNames.Count() - 1);
    // Reached only when every value has passed, so no register is changed by a file that is
    // refused.
    for (const auto& [reg, value] : toSet) {
        TBytes data;
        GetOrSetRegData(reg, value, data, 1 | 2);
        form.pbInc();
    }
    // Runs after the file's values are in the registers and before the write, so whatever it
    // changes in them is sent as well.
    if (fContainer) fContainer->UpdateMainRegs();
    StartWriting(QStringLiteral("DataFlow\\WritingDataCaption"), QStringLiteral("Запись данных..."),
                 Letter().Regs()->Count() - 1);
    return true;
}

void TFileToDev::OnWriteReg(TMBLetter*, TMBReg*)
{
    Form().pbInc();
}

// ------------------------------------------------------------------ TDBToDev

void TDBToDev::AfterShow(QObject*)
{
    TfrmDataFlow& form = Form();
    form.SetCaptionDef(QStringLiteral("DataFlow\\LoadingRegInfoCaption"),
                       QStringLiteral("Загрузка инф. о регистрах..."), true);
    if (fContainer) fContainer->ProcessQuery();
    LoadTableNames();
    BuildRegs();
    form.SetCaptionDef(QStringLiteral("DataFlow\\LoadingRegDataCaption"),
                       QStringLiteral("Загрузка данных регистров..."), true);
    // The registers must already exist, since the values are loaded into the ones BuildRegs made
    // from the same table.
    form.DBAutoFill->LoadRegDataFromDB(Letter().Regs(), fTableName, fRegNameCol, fDataCol);
    if (fContainer) fContainer->UpdateMainRegs();
    // From here the run ends through WritingDone; an exception before that is turned into a
    // cancelled result by the wrapper set in Init.
    StartWriting(QStringLiteral("DataFlow\\WritingDataToDevCaption"),
                 QStringLiteral("Запись данных в устройство..."), Letter().Regs()->Count());
}

void TDBToDev::OnWriteReg(TMBLetter*, TMBReg*)
{
    // One step for each register the group reports as written.
    Form().pbInc();
}
