# Precompiled headers. Qt's and GoogleTest's headers are most of what a
# window or test file costs to compile; each target that includes them parses
# them once, into a precompiled header, instead of once per source file.
#
#   gw_precompile_qt(TARGET)      the Qt Widgets headers most windows use
#   gw_precompile_gtest(TARGET)   GoogleTest, for a Qt-free test program
#   gw_precompile_qt_test(TARGET) both, and QtTest, for a window test program

set(GW_PCH_STD <algorithm> <cstdint> <functional> <memory> <optional> <string> <string_view> <vector>)
set(GW_PCH_QT
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo>
  <QtCore/QTimer> <QtCore/QUrl> <QtCore/QByteArray>
  <QtGui/QImage> <QtGui/QPainter> <QtGui/QPixmap> <QtGui/QMouseEvent> <QtGui/QKeyEvent> <QtGui/QAction>
  <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QPushButton>
  <QtWidgets/QToolButton> <QtWidgets/QLineEdit> <QtWidgets/QBoxLayout> <QtWidgets/QGroupBox> <QtWidgets/QMenu>)

function(gw_precompile_qt target)
  target_precompile_headers(${target} PRIVATE ${GW_PCH_STD} ${GW_PCH_QT})
endfunction()

function(gw_precompile_gtest target)
  target_precompile_headers(${target} PRIVATE ${GW_PCH_STD} <gtest/gtest.h>)
endfunction()

function(gw_precompile_qt_test target)
  target_precompile_headers(${target} PRIVATE ${GW_PCH_STD} ${GW_PCH_QT}
    <QtCore/QTemporaryDir> <QtTest/QTest> <gtest/gtest.h>)
endfunction()
