/*
 * Fills the menu with four actions that each open one analysis dialog. A dialog is made when its
 * action first fires and is shown again afterwards, so there is at most one of each at a time. The
 * actions keep references to the form and the view, which must therefore outlive the parent that
 * the actions are bound to.
 */
#include "desktop/AnalysisMenu.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "desktop/ArmyNeededDialog.h"
#include "desktop/BestArmyDialog.h"
#include "desktop/ChancesDialog.h"
#include "desktop/DefenceNeededDialog.h"
#include "desktop/FormView.h"

namespace velmora::qt {
namespace {

// Also serves a dialog that is open already: show() then does nothing, and the other two bring it
// to the front with the focus.
void open(QDialog* dialog) {
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace

void addAnalyseMenu(QMenu* menu, TForm1& form, FormView& view, QWidget* parent) {
  menu->setObjectName(QStringLiteral("menuAnalyse"));
  // The dialogs' error boxes are the window's own.
  const auto box = [&view](QWidget* owner, const QString& title, const ErrorMessage& error) {
    // Asks the view for its box at each error, so a box set later is used by dialogs made earlier.
    view.errorBox()(owner, title, error);
  };
  // The shared pointer lets the copying lambda keep one slot between clicks; the QPointer in it
  // turns null when the dialog is destroyed, so the next click makes a new one instead of using a
  // dead pointer.
  auto kans = std::make_shared<QPointer<ChancesDialog>>();
  QAction* kansverdeling =
      menu->addAction(QStringLiteral("&Kansverdeling…"), parent, [=, &form, &view] {
        if (!*kans) *kans = new ChancesDialog(form, view, box, parent);
        open(*kans);
      });
  kansverdeling->setObjectName(QStringLiteral("actionKansverdeling"));
  auto leger = std::make_shared<QPointer<ArmyNeededDialog>>();
  QAction* benodigd =
      menu->addAction(QStringLiteral("&Benodigd leger…"), parent, [=, &form, &view] {
        if (!*leger) *leger = new ArmyNeededDialog(form, view, box, parent);
        open(*leger);
      });
  benodigd->setObjectName(QStringLiteral("actionBenodigdLeger"));
  auto verdediging = std::make_shared<QPointer<DefenceNeededDialog>>();
  QAction* benodigdeVerdediging =
      menu->addAction(QStringLiteral("Benodigde &verdediging…"), parent, [=, &form, &view] {
        if (!*verdediging) *verdediging = new DefenceNeededDialog(form, view, box, parent);
        open(*verdediging);
      });
  benodigdeVerdediging->setObjectName(QStringLiteral("actionBenodigdeVerdediging"));
  auto beste = std::make_shared<QPointer<BestArmyDialog>>();
  QAction* besteLeger = menu->addAction(QStringLiteral("Beste &leger…"), parent, [=, &form, &view] {
    if (!*beste) *beste = new BestArmyDialog(form, view, box, parent);
    open(*beste);
  });
  besteLeger->setObjectName(QStringLiteral("actionBesteLeger"));
  // Ctrl+1 to Ctrl+4, in the menu's order: keys no edit takes for itself.
  QAction* const keyed[] = {kansverdeling, benodigd, benodigdeVerdediging, besteLeger};
  for (int k = 0; k < 4; ++k) {
    keyed[k]->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + k)));
    // Application-wide, so the keys also work while one of the dialogs is the active window.
    keyed[k]->setShortcutContext(Qt::ApplicationShortcut);
  }
}

}  // namespace velmora::qt
