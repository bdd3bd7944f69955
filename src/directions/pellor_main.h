#pragma once

#include "corpus.h"

#include "glossaryhost.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace common {
class TitlePlate;
}

namespace glossary {
class PaneSplitter;
}

namespace settings::initial {
class FILEDIR;
}

namespace directions {

// A search's result set: its term and its hits in corpus order.
struct ResultSet
{
    QString term;
    std::vector<Entry> hits;
};

// The only window of the directions program.
class pellor_main : public QMainWindow
{
    Q_OBJECT

public:
    explicit pellor_main(QWidget *parent = nullptr);

    const std::vector<ResultSet> &sets() const { return m_sets; }
    int setPosition() const { return m_position; }
    bool narrowing() const { return m_narrowing; }
    QString shownName() const { return m_shownName; }
    QString exportFolder() const { return m_exportFolder; }
    QString editorPath() const { return m_editorPath; }
    glossary::GlossaryHost &glossaryHost() { return m_glossary; }
    glossary::PaneSplitter *splitter() const { return m_splitter; }

    void runSearch();
    void hyoji();
    void clickEntry(int row);
    void openRegistered(const QString &fileName);

private:
    enum class Shown { ResultSet, RegisteredFile };

    void titleView();
    void searchView();
    void manualView();
    void settingsView();
    void registeredListView();
    void narrow();
    void previousSet();
    void nextSet();
    void leaveSets();
    void standardLayout();
    void hideAllViews();

    void registerSet();
    void removeHit();
    void copyText();
    void copyPart();
    void exportEntries();
    void exportListLines();
    void writeExportFile(const QString &name, const QString &text, const QString &joiner);
    void onePage();
    void editor();
    void quit();

    const std::vector<Entry> &shownEntries() const;
    QString tempPath(const QString &name);
    bool readExportSettings();
    void exportFailed();

    QString m_startFolder;
    QString m_exportFolder;
    QString m_editorPath;
    std::vector<ResultSet> m_sets;
    int m_position = 0;
    int m_lastShown = -1;
    bool m_narrowing = false;
    QString m_narrowingFile;
    QString m_shownName;
    Shown m_shown = Shown::ResultSet;
    int m_clicked = -1;
    std::vector<Entry> m_registered;
    QSet<QString> m_tempFiles;
    glossary::GlossaryHost m_glossary;
    QPointer<settings::initial::FILEDIR> m_settingsWindow;

    QLineEdit *Text3 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QListWidget *List1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QWidget *Image2 = nullptr;
    QWidget *Picture1 = nullptr;
    QListWidget *List2 = nullptr;
    QListWidget *File2 = nullptr;
    QPlainTextEdit *RichTextBox1 = nullptr;
    common::TitlePlate *Image1 = nullptr;
    glossary::PaneSplitter *m_splitter = nullptr;

    QAction *START1 = nullptr, *FILE1 = nullptr, *CLIP1 = nullptr, *CUTTO = nullptr, *delete1 = nullptr,
            *kakidasi = nullptr, *kakidasi_w = nullptr, *touroku = nullptr, *modoru = nullptr, *susumu = nullptr,
            *I_HYOUJI = nullptr, *ITIRAN = nullptr, *EDITER = nullptr, *yogo = nullptr, *t_hyojii = nullptr,
            *SETUMEI = nullptr, *taiki = nullptr, *DIRCTR1 = nullptr, *OWARI = nullptr;
};

} // namespace directions
