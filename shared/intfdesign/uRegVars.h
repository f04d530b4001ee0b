#pragma once

#include "Classes.h"

// The current group, page and tab index of a page, kept as a component of the page so that property
// equations and link IDs can address them.
class TRegVariables : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(int GroupIdx READ GroupIdx WRITE SetGroupIdx)
    Q_PROPERTY(int PageIdx READ PageIdx WRITE SetPageIdx)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE SetTabIndex)
    Q_PROPERTY(QString LinkID READ LinkID)
public:
    Q_INVOKABLE explicit TRegVariables(QObject* AOwner = nullptr);

    int GroupIdx() const { return fGroupIdx; }
    void SetGroupIdx(int v) { fGroupIdx = v; }
    int PageIdx() const { return fPageIdx; }
    void SetPageIdx(int v) { fPageIdx = v; }
    int TabIndex() const { return fTabIndex; }
    void SetTabIndex(int v) { fTabIndex = v; }
    QString LinkID() const { return QStringLiteral("$FFFFFFFF"); }

private:
    int fGroupIdx = 0;
    int fPageIdx = 0;
    int fTabIndex = 0;
};
