#include "mainwindow/Unit_HelpWindow.h"

#include "platform/qt/Unit_Translation.h"

#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget* paParent) : QWidget(paParent, Qt::Window)
{
  setObjectName("HelpWindow");
  setWindowTitle(tr("Nápověda – ROVEK v2.0"));
  resize(760, 600);
  TextBrowser_Help = new QTextBrowser(this);
  TextBrowser_Help->setObjectName("TextBrowser_Help");
  TextBrowser_Help->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TextBrowser_Help);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void THelpWindow::ShowTopic(const QString& paAnchor)
{
  QUrl guide(QString("qrc:/help/guide.%1.html").arg(QString::fromStdString(ChosenUiLanguage())));
  guide.setFragment(paAnchor);
  TextBrowser_Help->setSource(guide);
  // The same page asked again without an anchor starts at its top.
  if (paAnchor.isEmpty())
    TextBrowser_Help->verticalScrollBar()->setValue(0);
  show();
  raise();
  activateWindow();
}
