// The window's two fonts: Tahoma 13 px for controls, 16 px for labels.
#pragma once

#include <QFont>
#include <QString>

namespace velmora::qt {

struct FormFonts {
  QFont controls;
  QFont labels;
};

// Debian's fonts-wine puts a Tahoma-metric font here; without it the system
// sans font stands in.
inline constexpr const char* TahomaPath = "/usr/share/wine/fonts/tahoma.ttf";

// Loads the Tahoma file into the application once, on the first call.
FormFonts formFonts();

}  // namespace velmora::qt
