#include "ufrmIECDataSetItemSelect.h"

#include "CheckTreeView.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QResizeEvent>

namespace {

const char* const cAttributes[] = {"stVal", "q", "t"};

void FillTree(TJvCheckTreeView* Tree, const char* Prefix, int Count)
{
    Tree->Items()->Clear();
    for (int n = 1; n <= Count; ++n) {
        TTreeNode* node = Tree->Items()->Add(nullptr, QStringLiteral("%1%2").arg(QLatin1String(Prefix)).arg(n, 2, 10, QLatin1Char('0')));
        Tree->SetCheckBox(node, true);
        for (const char* a : cAttributes)
            Tree->SetCheckBox(Tree->Items()->AddChild(node, QLatin1String(a)), true);
    }
}

void Collect(const TJvCheckTreeView* Tree, QStringList& Items)
{
    for (TTreeNode* node = Tree->Items()->GetFirstNode(); node; node = node->GetNextSibling()) {
        if (Tree->Checked(node)) {
            Items << node->Text();
            continue;
        }
        for (TTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
            if (Tree->Checked(child)) Items << node->Text() + u'.' + child->Text();
    }
}

} // namespace

TfrmDataSetItemSelect::TfrmDataSetItemSelect(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmDataSetItemSelect"));
    SetCaption(QStringLiteral("Выбор элементов DataSet"));
    SetBorderIcons(TBorderIcons(biSystemMenu));
    SetPosition(poOwnerFormCenter);
    SetClientWidth(315);
    SetClientHeight(321);

    pnlBtn = new TPanel(this);
    pnlBtn->SetName(QStringLiteral("pnlBtn"));
    pnlBtn->SetParent(this);
    pnlBtn->SetAlign(alBottom);
    pnlBtn->SetHeight(35);
    pnlBtn->SetBevelOuter(bvNone);
    pnlBtn->SetCaption(QString());
    btnOk = new TButton(this);
    btnOk->SetName(QStringLiteral("btnOk"));
    btnOk->SetParent(pnlBtn);
    btnOk->SetCaption(QStringLiteral("Выбрать"));
    btnOk->SetBounds(70, 6, 85, 25);
    btnOk->SetModalResult(mrOk);
    btnCancel = new TButton(this);
    btnCancel->SetName(QStringLiteral("btnCancel"));
    btnCancel->SetParent(pnlBtn);
    btnCancel->SetCaption(QStringLiteral("Отмена"));
    btnCancel->SetBounds(162, 6, 85, 25);
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(mrCancel);

    const auto group = [this](const QString& Name, const QString& Caption, TAlign Align, TJvCheckTreeView*& Tree,
                              const QString& TreeName) {
        auto* g = new TGroupBox(this);
        g->SetName(Name);
        g->SetParent(this);
        g->SetCaption(Caption);
        g->SetAlign(Align);
        Tree = new TJvCheckTreeView(this);
        Tree->SetName(TreeName);
        Tree->SetParent(g);
        Tree->SetAlign(alClient);
        return g;
    };
    grpKL = group(QStringLiteral("grpKL"), QStringLiteral("KL"), alLeft, tvKL, QStringLiteral("tvKL"));
    grpKL->SetWidth(ClientWidth() / 2);
    grpDI = group(QStringLiteral("grpDI"), QStringLiteral("DI"), alClient, tvDI, QStringLiteral("tvDI"));

    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), Name(), this);
}

TfrmDataSetItemSelect::~TfrmDataSetItemSelect() = default;

void TfrmDataSetItemSelect::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    grpKL->SetWidth(ClientWidth() / 2);
}

void TfrmDataSetItemSelect::Fill(int MaxDICount, int MaxKLCount)
{
    FillTree(tvDI, "DI", MaxDICount);
    FillTree(tvKL, "KL", MaxKLCount);
}

QStringList TfrmDataSetItemSelect::CheckedItems() const
{
    QStringList items;
    Collect(tvKL, items);
    Collect(tvDI, items);
    return items;
}
