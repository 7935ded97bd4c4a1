// Not built yet: a placeholder so that every target links.
#include "app/Form1.h"

namespace velmora {

void TForm1::Button2Click() {}

}  // namespace velmora
