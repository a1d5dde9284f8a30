// The real save dialog of the message-box layer: a name typed without an
// extension takes the chosen filter's before the dialog looks for an
// existing file, so replacing one is asked about, never done silently.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/user_prompts.h"

namespace {

// Types `name` into the open file dialog, presses Save, and answers the
// question that may follow with No; the dialog is then cancelled.
struct SaveDialogDriver {
    QString name;
    QString question;  // the text of the question asked, if any

    void start() {
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            QTimer::singleShot(0, [this, dialog] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(QMessageBox::No)->click();
                }
                QTimer::singleShot(0, dialog, &QFileDialog::reject);
            });
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
    }
};

class SaveFileDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile existing(dir_.filePath(QStringLiteral("spin.ani")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    std::optional<gw::platform::FileChoice> save(const QString& typed, const QStringList& filters) {
        driver_.name = typed;
        driver_.start();
        return prompts_.saveFile(nullptr, dir_.path(), QStringLiteral("My Ani"), filters, 1);
    }

    QTemporaryDir dir_;
    gw::platform::QtUserPrompts prompts_;
    SaveDialogDriver driver_;
};

TEST_F(SaveFileDialog, ANameWithoutExtensionThatExistsWithTheFiltersIsAskedAbout) {
    EXPECT_FALSE(save(QStringLiteral("spin"), {QStringLiteral("Animated Cursors (*.ani)")}).has_value());
    EXPECT_TRUE(driver_.question.contains(QStringLiteral("spin.ani"))) << driver_.question.toStdString();
}

TEST_F(SaveFileDialog, AFilterOfAnyNameAddsNothing) {
    const auto chosen = save(QStringLiteral("spin"), {QStringLiteral("Linux pointers (*)")});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, dir_.filePath(QStringLiteral("spin")));
    EXPECT_TRUE(driver_.question.isEmpty());
}

}  // namespace
