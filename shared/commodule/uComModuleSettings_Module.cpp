// Recognising the board from its hardware version, the names it does not have, and the captions of
// the window and of the built controls.

#include "uComModuleSettings.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "QueryList.h"
#include "TDataSet.h"
#include "uBitMatrix.h"
#include "uCompList.h"
#include "udmComModule.h"
#include "MessageBoxService.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "uBaseTextViewer.h"

#include <QApplication>
#include <QPointer>
#include <limits>
#include <QRegularExpression>
#include <algorithm>

namespace uComModuleSettings_Module_impl {

// The matrix's bit for the version's row; a version that is no row reads 0.
bool MatrixBit(TBitMatrix* Matrix, const QString& Version, int Col)
{
    TStrings* titles = Matrix->Titles();
    const int row = titles ? titles->IndexOf(Version) : -1;
    return row >= 0 && Matrix->BitValue(row, Col);
}

} // namespace uComModuleSettings_Module_impl

QString TfrmComModuleSettings::Get_HW_Version() const
{
    // The host may have left the image shorter than the 16 hardware bytes: the bytes present count.
    const QByteArray& image = fMemStream->buffer();
    QString version;
    for (int i = 8; i < 16 && i < image.size(); ++i) {
        const auto c = static_cast<unsigned char>(image[i]);
        version += c > 127 ? QChar(u'?') : QChar(c);
    }
    qsizetype lead = 0;
    while (lead < version.size() && version[lead] == u' ')
        ++lead;
    return version.mid(lead);
}

void TfrmComModuleSettings::Assign_HW_Version()
{
    fHW_Version = Get_HW_Version();
    fMod_Name = fDM->Get_Module_Name(fHW_Version);
    fIsDNP3 = fHW_Version.endsWith(u'd');
    FillHiddenControls();
    AddDeviceHiddenControls();
    fIgnoreEthernet = !HasEthernet();
}

void TfrmComModuleSettings::LoadBitMatrix()
{
    fBitMatrix = std::make_unique<TBitMatrix>();
    fBitMatrix->LoadFromStr(fDM->GetVisibilityStr());
    fDevMatrix = std::make_unique<TBitMatrix>();
    fDevMatrix->LoadFromStr(GetDevStorageStr(QStringLiteral("IEC60870\\Visibility")));
}

namespace uComModuleSettings_Module_impl {

void AddHidden(QStringList& List, const QString& Name)
{
    const QString name = Name.trimmed();
    if (name.isEmpty()) return;
    const auto less = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    const auto at = std::lower_bound(List.begin(), List.end(), name, less);
    if (at != List.end() && at->compare(name, Qt::CaseInsensitive) == 0) return;
    List.insert(at, name);
}

} // namespace uComModuleSettings_Module_impl

void TfrmComModuleSettings::FillHiddenControls()
{
    fHiddenControls.clear();
    FillHiddenControlsEx(fBitMatrix.get());
    FillHiddenControlsEx(fDevMatrix.get());
}

void TfrmComModuleSettings::FillHiddenControlsEx(TBitMatrix* Matrix)
{
    using namespace uComModuleSettings_Module_impl;
    TStrings* headers = Matrix ? Matrix->Headers() : nullptr;
    if (!headers) return;
    for (int col = 0; col < headers->Count(); ++col)
        if (!MatrixBit(Matrix, fHW_Version, col)) AddHidden(fHiddenControls, headers->Strings(col));
}

void TfrmComModuleSettings::AddDeviceHiddenControls()
{
    using namespace uComModuleSettings_Module_impl;
    const QString text = GetDevStorageStr(QStringLiteral("IEC60870\\HiddenControls"));
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        AddHidden(fHiddenControls, line);
}

bool TfrmComModuleSettings::IsControlHiddenStr(const QString& Name) const
{
    return std::any_of(fHiddenControls.cbegin(), fHiddenControls.cend(),
                       [&](const QString& n) { return n.compare(Name, Qt::CaseInsensitive) == 0; });
}

void TfrmComModuleSettings::ShowHideTabSheets()
{
    ShowHideTabSheetsEx(fBitMatrix.get());
    // The device's matrix has the last word for the names it lists.
    ShowHideTabSheetsEx(fDevMatrix.get());
}

void TfrmComModuleSettings::ShowHideTabSheetsEx(TBitMatrix* Matrix)
{
    using namespace uComModuleSettings_Module_impl;
    TStrings* headers = Matrix ? Matrix->Headers() : nullptr;
    if (!headers) return;
    for (int col = 0; col < headers->Count(); ++col) {
        QObject* comp = FindComponent(headers->Strings(col).trimmed());
        const bool show = MatrixBit(Matrix, fHW_Version, col);
        if (auto* sheet = qobject_cast<TTabSheet*>(comp)) sheet->SetTabVisible(show);
        else if (auto* control = qobject_cast<TControl*>(comp)) control->SetVisible(show);
    }
}

bool TfrmComModuleSettings::HasEthernet()
{
    if (!fAllDataLoaded) ShowHideTabSheets();
    return !IsControlHiddenStr(fIsDNP3 ? QStringLiteral("ts_ConfigDNP3") : QStringLiteral("ts_Config104"));
}

bool TfrmComModuleSettings::IsEthKeyHidden(const QString& Key) const
{
    return fHiddenEthKeys.contains(Key, Qt::CaseInsensitive);
}

bool TfrmComModuleSettings::IsOneEthKeyHidden(const QString& Keys) const
{
    const QStringList keys = Keys.split(u',');
    return std::any_of(keys.cbegin(), keys.cend(), [this](const QString& k) { return IsEthKeyHidden(k.trimmed()); });
}

void TfrmComModuleSettings::SetFormCaption()
{
    QString caption;
    if (!fDM->FindCaptionValue(QVariant(), QStringLiteral("@OwnerForm"), caption)) return;
    caption += QStringLiteral(" - ") + fHW_Version;
    if (!fMod_Name.isEmpty()) {
        caption += QStringLiteral(" | ") + fMod_Name;
    } else {
        // Nothing of an unknown board stays on the message panel.
        QList<QPointer<QObject>> children;
        for (QObject* child : pnlControls->children())
            if (qobject_cast<TControl*>(child)) children << child;
        for (const QPointer<QObject>& child : children)
            delete child.data();
    }
    SetText(caption);
}

void TfrmComModuleSettings::LoadControlCaptions()
{
    if (fMod_Name.isEmpty()) return;
    fRegExComps = std::make_unique<TRegExComponentList>();
    fDM->Process_Captions([this](TDataSet*) {
        QString parent, name, caption;
        fDM->GetCaptionData(parent, name, caption);
        if (name == u"@OwnerForm") return true;
        if (name.contains(u'|') || name.contains(u'\\')) {
            fRegExComps->AddRegEx(name, caption);
            return true;
        }
        auto* control = qobject_cast<TControl*>(FindComponent(name));
        if (!control) return true;
        if (parent.isEmpty() || (control->Parent() && control->Parent()->Name() == parent)) control->SetText(caption);
        return true;
    });
    fRegExComps->AddCompNames(this);
    fRegExComps->ProcessComponents([](QObject* Obj, const QString& Value) {
        if (auto* control = qobject_cast<TControl*>(Obj)) control->SetText(Value);
    });
}

// --- the MAC address check ---

bool TfrmComModuleSettings::GetDataOffsetRange(QObject* Control, int& Offset, int& Size)
{
    Offset = Size = 0;
    if (!Control) return false;
    qint64 lo = std::numeric_limits<int>::max();
    qint64 hi = 0;
    for (QObject* child : Control->children()) {
        if (!qobject_cast<TControl*>(child)) continue;
        // A child without a record gets an empty one, which covers nothing.
        if (!fCtlBaseDic.contains(child)) LinkBaseParams(child, nullptr, false, {});
        const TBaseInfoRec rec = fCtlBaseDic.value(child).BaseRec;
        if (rec.Offset < 0 || rec.Size <= 0) continue;
        lo = std::min<qint64>(lo, rec.Offset);
        hi = std::max<qint64>(hi, qint64(rec.Offset) + rec.Size);
    }
    if (hi <= lo) return false;
    Offset = int(lo);
    Size = int(hi - lo);
    return true;
}

void TfrmComModuleSettings::DetectBadMacAddress()
{
    if (IsControlHiddenStr(QStringLiteral("tsEthernetSettings"))) return;
    const QString caption = QStringLiteral("Mac Address status");
    auto* group = qobject_cast<TWinControl*>(FindComponent(QStringLiteral("gbxMacAddress")));
    int offset = 0, size = 0;
    if (!group || !GetDataOffsetRange(group, offset, size) || size != 6) {
        MessageBox(QStringLiteral("Failed to detect Mac Address status"), caption, MB_OK | MB_ICONERROR);
        return;
    }
    const QByteArray& image = fMemStream->buffer();
    if (qint64(offset) + 6 > image.size()) return;
    const QByteArray mac = image.mid(offset, 6);
    if (mac.count('\0') == 6)
        MessageBox(QStringLiteral("Mac Address is not initialized"), caption, MB_OK | MB_ICONERROR);
}

// --- "Show Pnt Name" ---

QString TfrmComModuleSettings::GetRangeStr(const QObject* Control) const
{
    const auto it = fCtlBaseDic.constFind(Control);
    if (it == fCtlBaseDic.constEnd()) return {};
    return QStringLiteral("Addr= %1; Size= %2").arg(it->BaseRec.Offset).arg(it->BaseRec.Size);
}

namespace uComModuleSettings_Module_impl {

QString NameAndHandle(QObject* Obj)
{
    const QString name = Obj ? Obj->objectName() : QStringLiteral("(NIL)");
    return QStringLiteral("%1|$%2").arg(name).arg(ObjectHandle(Obj), 8, 16, QChar(u'0'));
}

// The nearest ancestor below Top that Accept takes.
QObject* NearestAncestor(QObject* From, const QObject* Top, bool (*Accept)(QObject*))
{
    for (QObject* p = From ? From->parent() : nullptr; p && p != Top; p = p->parent())
        if (Accept(p)) return p;
    return nullptr;
}

bool IsParentKind(QObject* Obj)
{
    return qobject_cast<TGroupBox*>(Obj) || qobject_cast<TPanel*>(Obj) || qobject_cast<TTabSheet*>(Obj);
}

bool IsTabSheet(QObject* Obj)
{
    return qobject_cast<TTabSheet*>(Obj) != nullptr;
}

} // namespace uComModuleSettings_Module_impl

QString TfrmComModuleSettings::ParentNameText(QObject* Active) const
{
    using namespace uComModuleSettings_Module_impl;
    QObject* parent = NearestAncestor(Active, this, IsParentKind);
    QObject* granny = NearestAncestor(parent, this, IsTabSheet);
    QObject* toppy = NearestAncestor(granny, this, IsTabSheet);
    const QStringList lines{
        QStringLiteral("Control: ") + NameAndHandle(Active),
        QStringLiteral("MapName: ") + (Active ? GetMapNameStr(Active) : QString()),
        QStringLiteral("Range: ") + GetRangeStr(Active),
        QStringLiteral("Parent: ") + NameAndHandle(parent),
        QStringLiteral("Granny: ") + NameAndHandle(granny),
        QStringLiteral("Toppy: ") + NameAndHandle(toppy),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void TfrmComModuleSettings::ShowParentName()
{
    QObject* active = CurrentControl();
    uBaseTextViewer::ViewListAsText(nullptr, ParentNameText(active), QStringLiteral("Active Control and its Parent:"),
                                    [](QObject* Viewer) {
                                        if (auto* form = qobject_cast<TForm*>(Viewer)) form->SetBounds(form->Left(), form->Top(), 500, 350);
                                    });
}
