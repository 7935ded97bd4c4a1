/*
 * Finds a control's texts by its place in the window, which is also its row in the form table.
 */
#include "form/AccessibleNames.h"

#include "form/FormTable.h"

namespace velmora {

bool isReadable(const Control& control) {
  return control.kind() != ControlKind::Label;
}

AccessibleText accessibleText(const Window& window, const Control& control) {
  const auto rows = formRows();
  const std::size_t index = window.indexOf(control);
  // The name check turns away a control whose index fits but whose row is another's.
  if (index >= rows.size() || rows[index].control.name != control.name()) return {};
  const FormRow& row = rows[index];
  return {std::string{row.accessibleName}, std::string{row.accessibleDescription},
          std::string{row.buddy}};
}

}  // namespace velmora
