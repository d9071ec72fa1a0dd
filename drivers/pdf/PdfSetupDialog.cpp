// PdfSetupDialog.cpp - the PDF driver's set-up dialog in Qt widgets.
#include "drivers/pdf/PdfSetupDialog.h"

#include "drivers/common/SetupDialog.h"
#include "platform/qt/GdiApplication.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

// Fills the widgets from setup, runs the dialog and copies the widgets back only after it was
// accepted, so a cancelled dialog leaves setup as it was. The OK button does not close the dialog
// directly: its handler checks the folder first. The handlers capture locals by reference, which
// holds because exec returns before those locals go away.
bool run_pdf_setup_dialog(HWND owner, const std::string& device, PdfSetup& setup) {
    gdi_ensure_application();
    QDialog dialog(setup_dialog_parent(owner));
    dialog.setWindowTitle(QString::fromStdString(device) + QStringLiteral(" Setup"));
    fit_setup_dialog_title(dialog);
    auto* folder = new QLineEdit(QString::fromStdString(setup.folder), &dialog);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), &dialog);
    auto* paper = new QComboBox(&dialog);
    paper->addItems({QStringLiteral("Letter"), QStringLiteral("A4"), QStringLiteral("Legal")});
    // A text that matches no entry leaves the first one selected, here Letter, and Landscape in
    // the orientation list below.
    paper->setCurrentText(QString::fromStdString(setup.paper));
    auto* orientation = new QComboBox(&dialog);
    orientation->addItems({QStringLiteral("Landscape"), QStringLiteral("Portrait")});
    orientation->setCurrentText(QString::fromStdString(setup.orientation));
    auto* folder_row = new QHBoxLayout;
    folder_row->addWidget(folder, 1);
    folder_row->addWidget(browse);
    auto* form = new QFormLayout;
    auto* folder_label = new QLabel(QStringLiteral("Output &folder:"), &dialog);
    // The row's field is a layout, so the form cannot tie the label's shortcut to the line edit by
    // itself.
    folder_label->setBuddy(folder);
    form->addRow(folder_label, folder_row);
    form->addRow(QStringLiteral("&Paper size:"), paper);
    form->addRow(QStringLiteral("&Orientation:"), orientation);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
        QString chosen =
            QFileDialog::getExistingDirectory(&dialog, QStringLiteral("Output Folder"), folder->text());
        // The chooser gives an empty text when cancelled; the typed folder is then kept.
        if (!chosen.isEmpty()) {
            folder->setText(chosen);
        }
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        QDir chosen(folder->text());
        // QDir resolves a relative path against the current directory, so exists alone would let
        // one through.
        if (!QDir::isAbsolutePath(folder->text()) || !chosen.exists()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(), QStringLiteral("The folder does not exist."));
            // Returning without accept keeps the dialog open for a correction.
            return;
        }
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Brings the path to one plain form: "/home/me//out/" is stored as "/home/me/out".
    setup.folder = QDir::cleanPath(folder->text()).toStdString();
    setup.paper = paper->currentText().toStdString();
    setup.orientation = orientation->currentText().toStdString();
    return true;
}
