// The "Analyse" menu: "Kansverdeling…", "Benodigd leger…", "Benodigde
// verdediging…" and "Beste leger…", each a dialog that reads the window as
// "Simuleren" does and changes nothing in it (but for the counts that the
// last three write when asked).
#pragma once

class QMenu;
class QWidget;

namespace velmora {
class TForm1;
}

namespace velmora::qt {

class FormView;

// Adds the menu to `bar`; the dialogs are made on first use, as children of
// `parent`, and keep their fields between openings.
void addAnalyseMenu(QMenu* menu, TForm1& form, FormView& view, QWidget* parent);

}  // namespace velmora::qt
