#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>

class QComboBox;
class QLineEdit;

namespace settings {

class FolderList;

// What differs between the programs that carry the folder window.
struct FiledirVariant
{
    QString caption;
    QString example;
    QFont exampleFont;
    QString settingsFile;
    bool centredOnScreen = true; // else against the main window's size
    QString failure;

    static FiledirVariant verseIndex();
    static FiledirVariant biography();
};

// The folder window: the export folder, typed or picked, kept in a settings
// file of the current folder and in the program's export folder.
class FILEDIR : public QMainWindow
{
    Q_OBJECT

public:
    FILEDIR(const FiledirVariant &variant, QString &exportFolder, QWidget *mainWindow = nullptr);

    QString chosenFolder() const { return m_chosen; }

    void confirm();
    void browse();
    void chooseDrive(int index);
    void chooseFolder(const QString &path);

private:

    FiledirVariant m_variant;
    QString &m_exportFolder;
    QLineEdit *Text1 = nullptr;
    QComboBox *SelectDrive = nullptr;
    FolderList *SelectDir = nullptr;
    QString m_chosen;
};

} // namespace settings
