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

#include <QPointer>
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
    const QByteArray& image = fMemStream.buffer();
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
