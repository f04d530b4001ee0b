#pragma once

// Probes for the navigation containers: a control manager that counts reloads and keeps embedded
// controls by template, and a description text builder.

#include "Controls.h"
#include "TStrings.h"
#include "uRegCtlTypes.h"

#include <QHash>
#include <QPointer>
#include <memory>

class TNavProbeManager : public QObject, public IControlManager
{
    Q_OBJECT
    Q_INTERFACES(IControlManager)
public:
    int UpdateControl(QObject* Control, int Option, int) override
    {
        if (Option == 201) Reloaded.append(Control);
        return 0;
    }
    bool GetNeedUpdate() override { return NeedUpdate; }
    void SetNeedUpdate(bool Value) override { NeedUpdate = Value; }
    void SetNeedShow(bool) override {}
    bool GetNeedShow() override { return false; }
    void SaveChangedData() override {}
    void RestoreChangedData(QObject*, int) override {}
    TControl* GetControlByTemplate(const QString& Template) override { return ByTemplate.value(Template).data(); }

    bool NeedUpdate = false;
    QList<QObject*> Reloaded;
    QHash<QString, QPointer<TControl>> ByTemplate;
};

// A countable description: "[Item]" with the given type and token values, one selection line a caption.
inline std::unique_ptr<TStringList> NavDescription(const QString& Type, const QString& TokenValues,
                                                   const QStringList& Captions)
{
    auto l = std::make_unique<TStringList>();
    for (const QString& s : {QStringLiteral("[Item]"), QStringLiteral("ItemPath=MapSetingsB_UST\\Stg%"),
                             "ItemType=" + Type, QStringLiteral("ItemCaption=Stages"),
                             QStringLiteral("TokenSizes=Stg=12"), "TokenValues=" + TokenValues, QString(),
                             QStringLiteral("[Selections]")})
        l->Add(s);
    for (int i = 0; i < Captions.size(); ++i)
        l->Add(QStringLiteral("%1=%2").arg(i).arg(Captions[i]));
    return l;
}
