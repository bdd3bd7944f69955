#pragma once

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
    // `exportFolder` and `editorPath` are the program's values, replaced on save.
    FILEDIR(const QString &settingsPath, QString &exportFolder, QString &editorPath, QAction *opener,
            QWidget *parent = nullptr);
    ~FILEDIR() override;

    QString chosenFolder() const;
    QString chosenEditor() const;
    void chooseEditorFile(const QString &name);
    void save();

private:
    void showPrograms(const QString &folder);

    QString m_settingsPath;
    QString &m_exportFolder;
    QString &m_editorPath;
    QPointer<QAction> m_opener;
    QLabel *Label6 = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *SelectDrive = nullptr;
    FolderList *SelectDir = nullptr;
    QComboBox *Drive1 = nullptr;
    FolderList *Dir1 = nullptr;
    QListWidget *File1 = nullptr;
};

} // namespace settings::initial
