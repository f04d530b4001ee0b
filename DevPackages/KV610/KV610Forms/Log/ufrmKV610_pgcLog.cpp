/*
 * Builds a tabbed journal page and keeps chosen integer properties of its controls between runs.
 * Init supplies the device and registers the property path; CreateComLog, called after it, reveals
 * the hidden GOOSE tab and hands that device to the page it makes. Stored values come back at the
 * first showing and are written out on destruction, both by walking StoredProps and using the same
 * storage keys.
 */
#include "ufrmKV610_pgcLog.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "ufrmLogComGoose.h"
#include "ExceptionGuard.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QTimer>

namespace {

TTabSheet* Sheet(TPageControl* Pgc, QObject* Owner, const char* Name, const char* Caption)
{
    auto* sheet = new TTabSheet(Owner);
    sheet->setObjectName(QString::fromLatin1(Name));
    sheet->SetPageControl(Pgc);
    sheet->SetCaption(QString::fromUtf8(Caption));
    return sheet;
}

// The control at the end of Names, each found among the descendants of the one before.
QObject* ControlByPath(QObject* Root, const QStringList& Names)
{
    // With no names the loop is skipped and Root itself comes back, so a path holding just a
    // property addresses the page.
    QObject* at = Root;
    for (const QString& name : Names) {
        at = at ? at->findChild<QObject*>(name) : nullptr;
        if (!at) return nullptr;
    }
    return at;
}

} // namespace

TfrmKV610_pgcLog::TfrmKV610_pgcLog(QObject* AOwner)
    : TfrmPageControl(AOwner), tsLogAlarmTable(Sheet(pgc, this, "tsLogAlarmTable", "Журнал аварий")),
      tsLogEventTable(Sheet(pgc, this, "tsLogEventTable", "Журнал событий")),
      tsComGoose(Sheet(pgc, this, "tsComGoose", "Журнал GOOSE"))
{
    setObjectName(QStringLiteral("frmKV610_pgcLog"));
    tsComGoose->SetTabVisible(false);
}

TfrmKV610_pgcLog::~TfrmKV610_pgcLog()
{
    // Saving has to happen in the destructor body: QObject deletes the children afterwards, and
    // the paths could no longer be resolved.
    Guarded([this] { SaveStoredProps(); });
}

void TfrmKV610_pgcLog::FirstActive()
{
    TfrmPageControl::FirstActive();
    RestoreStoredProps();
}

void TfrmKV610_pgcLog::SaveStoredProps()
{
    if (!KVLib || KVLib->DBFailed()) return;
    for (const QString& path : std::as_const(StoredProps)) {
        // "frmLogIvent.pnlTree.Width" leaves the names frmLogIvent and pnlTree, with Width as the
        // property.
        QStringList names = path.split(u'.');
        const QByteArray property = names.takeLast().toLatin1();
        QObject* control = ControlByPath(this, names);
        // Without its control, a value the page itself keeps under the path.
        const QVariant kept = control ? control->property(property.constData())
                                      : this->property(path.toLatin1().constData());
        bool ok = false;
        const int value = kept.toInt(&ok);
        if (kept.isValid() && ok) KVLib->SetStorageIntValue(Name() + QLatin1Char('\\') + path, value);
    }
}

void TfrmKV610_pgcLog::RestoreStoredProps()
{
    if (!KVLib || KVLib->DBFailed()) return;
    for (const QString& path : std::as_const(StoredProps)) {
        QStringList names = path.split(u'.');
        const QByteArray property = names.takeLast().toLatin1();
        QObject* control = ControlByPath(this, names);
        // -1 stands for nothing stored, so a negative value is not restored either.
        const int stored = KVLib->StorageIntValueDef(Name() + QLatin1Char('\\') + path, -1);
        if (stored < 0) continue;
        if (control) control->setProperty(property.constData(), stored);
        else if (this->property(path.toLatin1().constData()).isValid()) setProperty(path.toLatin1().constData(), stored);
    }
}

void TfrmKV610_pgcLog::Init(TKV610_RootInfo* Info)
{
    tmrLoad->stop();
    fDevInfo = Info;
    // Init can run again; the check keeps the path from being listed, and so saved, twice.
    if (!StoredProps.contains(QStringLiteral("frmLogIvent.pnlTree.Width")))
        StoredProps << QStringLiteral("frmLogIvent.pnlTree.Width");
    if (DB_KV610_Connected())
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmKV610_pgcLog"),
                                                  this);
}

void TfrmKV610_pgcLog::CreateComLog()
{
    tsComGoose->SetTabVisible(true);
    // A repeated call still shows the tab but stops before a second page is made.
    if (frmLogComGoose) return;
    frmLogComGoose = new TfrmLogComGoose(this);
    frmLogComGoose->SetParent(tsComGoose);
    frmLogComGoose->SetAlign(alClient);
    frmLogComGoose->Init(fDevInfo);
}
