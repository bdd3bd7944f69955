#pragma once

#include "common/datafolder.h"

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
// file of the data folder. The program takes the folder in use from
// exportFolderChosen(): at load, and on OK.
class FILEDIR : public QMainWindow
{
    Q_OBJECT

public:
    // A window of `host` (the main window of the biography program places it
    // by its size); load() fills it.
    FILEDIR(common::DataFolder folder, const FiledirVariant &variant, QWidget *host = nullptr);

    // Places the window and reads the settings file, which an empty one
    // gets the data folder in.
    void load();
    QString chosenFolder() const { return m_chosen; }

    void confirm();
    void browse();
    void chooseDrive(int index);
    void chooseFolder(const QString &path);

Q_SIGNALS:
    void exportFolderChosen(const QString &folder);

private:
    void createControls();
    void createMenus();
    void connectControls();

    common::DataFolder m_folder;
    FiledirVariant m_variant;
    QPointer<QWidget> m_host;
    QLineEdit *Text1 = nullptr;
    QComboBox *SelectDrive = nullptr;
    FolderList *SelectDir = nullptr;
    QString m_chosen;
};

} // namespace settings
