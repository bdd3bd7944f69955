#pragma once

#include "settings/editorsettings.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;

namespace settings {
class FolderList;
}

namespace settings::initial {

// The initial-settings window of the directions program: the export folder
// and the editor program, kept in DIR.PEL of the start folder.
class FILEDIR : public QMainWindow
{
    Q_OBJECT

public:
    // Reads and writes the settings file at `settingsPath`; `opener` is
    // disabled while the window is open. A window of `host` when one is given.
    FILEDIR(const QString &settingsPath, QAction *opener, QWidget *host = nullptr);
    ~FILEDIR() override;

    QString chosenFolder() const { return m_chosen.exportFolder; }
    QString chosenEditor() const { return m_chosen.editorPath; }
    void chooseEditorFile(const QString &name);
    void save();

Q_SIGNALS:
    // The settings were written; the program takes them from here.
    void saved(const settings::EditorSettings &settings);

private:
    void createControls();
    void createMenus();
    void connectControls();
    void opening();
    void showPrograms(const QString &folder);
    void chooseFolder(const QString &folder);

    QString m_settingsPath;
    QPointer<QAction> m_opener;
    EditorSettings m_chosen;
    // Only an editor picked in this window is taken as the user's: one that
    // came from the file stays as trusted, or not, as it was.
    bool m_editorPicked = false;
    QLabel *Label6 = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *SelectDrive = nullptr;
    FolderList *SelectDir = nullptr;
    QComboBox *Drive1 = nullptr;
    FolderList *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
};

} // namespace settings::initial
