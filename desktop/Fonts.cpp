/*
 * Settles on one font family for the whole program, from the Tahoma file if it exists and yields
 * one, else the system's general font, and returns it in two pixel sizes.
 */
#include "desktop/Fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

namespace velmora::qt {

namespace {

QString loadFamily() {
  if (QFileInfo::exists(TahomaPath)) {
    const int id = QFontDatabase::addApplicationFont(TahomaPath);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A file that fails to load yields no families.
    if (!families.isEmpty()) return families.front();
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont sized(const QString& family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

}  // namespace

FormFonts formFonts() {
  static const QString family = loadFamily();
  return {sized(family, 13), sized(family, 16)};
}

}  // namespace velmora::qt
