#include "desktop/DesktopSetup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The icon lives in this static library; its resources need a call to be linked in.
static void initResources() {
  Q_INIT_RESOURCE(velmora);
}

namespace velmora::qt {

void loadIconResource() {
  static const bool done = (initResources(), true);
  (void)done;
}

int FormStyle::formMetric(PixelMetric metric) {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
      return 13;
    case PM_CheckBoxLabelSpacing:
      return 3;
    default:
      return -1;
  }
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
  const int own = formMetric(metric);
  return own >= 0 ? own : QProxyStyle::pixelMetric(metric, option, widget);
}

bool loadDutchQtTexts(QApplication& application) {
  // Every text of the window is Dutch, whatever the system's language.
  auto* translator = new QTranslator(&application);
  const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                        QStringLiteral("_"), directory)) {
    delete translator;
    return false;
  }
  QApplication::installTranslator(translator);
  return true;
}

void setUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Velmora Simulator+"));
  QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
  loadIconResource();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora.svg")));
  loadDutchQtTexts(application);
  // The proxy takes the platform's style and belongs to the application.
  QApplication::setStyle(new FormStyle);
}

}  // namespace velmora::qt
