#pragma once

#include "directions/resulthistory.h"
#include "directions/workfiles.h"

#include "glossary/glossaryhost.h"

#include <QDir>
#include "common/datafolder.h"
#include "commonwidgets/datafolderchoice.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace common {
class LazyRows;
class TitlePlate;
} // namespace common

namespace glossary {
class PaneSplitter;
}

namespace settings::initial {
class FILEDIR;
}

namespace directions {

// The only window of the directions program: the search, the result-set
// history and the views over it.
class pellor_main : public QMainWindow
{
    Q_OBJECT

public:
    explicit pellor_main(common::DataFolder folder, QWidget *parent = nullptr);
    ~pellor_main() override;

    const ResultHistory &history() const { return m_history; }
    // Searches the place's term ("search") and chooses hit "row" (from 1),
    // as if typed and clicked; false when the place is none.
    bool showPlace(const common::Place &place);
    glossary::GlossaryHost &glossaryHost() { return m_glossary; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Label3 (the name of what is shown) moves left in some views; its size stays.
    static constexpr int kLabel3Top = 180, kLabel3Width = 3375, kLabel3Height = 315;
    // What the window shows; each view names its controls and commands in viewState().
    enum class View { Title, Search, Set, Manual, Settings, RegisteredList, RegisteredFile, OnePage, Editor };
    enum class Shown { ResultSet, RegisteredFile };

    void createControls();
    void createMenus();
    void connectCommands();
    void startUp();

    void applyView(View view);
    void updatePaging();
    void leaveSets();

    void titleView();            // ≪ (taiki)
    void searchView();           // 検索 (START1)
    void runSearch();            // Enter in Text3
    void hyoji();                // show the set at the history's position
    void clickEntry(int row);    // List1 row chosen
    void narrow();               // 絞り込み (Command1)
    void previousSet();          // ▲ (modoru)
    void nextSet();              // ▼ (susumu)
    void manualView();           // ﾏﾆｭｱﾙ (SETUMEI)
    void settingsView();         // 初期設定 (DIRCTR1)
    void registeredListView();   // 登録ﾌｧｲﾙ表示 (t_hyojii)
    void touroku_hyoji(int row); // open a registered file from File2
    void registerSet();          // ファイル登録 (touroku)
    void removeHit();            // 削除 (delete1)
    void copyText();             // コピー (CLIP1)
    void copyPart();             // 部分コピー (CUTTO)
    void exportEntries();        // ﾌｧｲﾙ書出 (kakidasi): one entry, or all (zenbu_kakidasi)
    void exportListLines();      // 割書のみ書出 (kakidasi_w)
    void onePage();              // 一覧 (ITIRAN)
    void editor();               // Editer (EDITER): hand the entries to the editor
    void quit();                 // 終了 (OWARI)

    void fillList(const std::vector<Entry> &entries); // List1's rows, one a hit
    void placeTitlePlate();
    const std::vector<Entry> &shownEntries() const;
    QString shownName() const;
    // The file of what is shown: the registered file, or a work file written now.
    std::optional<QString> fileOfShownList();
    QString settingsPath() const;
    void writeExportFile(const QString &name, const QString &text, const QString &joiner);
    bool editorAccepted();
    void error(const QString &text);

    const common::DataFolder m_folder; // the corpus, the settings, the registered files
    QString m_startFolder;             // with a trailing separator, as messages show it
    QString m_exportFolder;
    QString m_editorPath;
    ResultHistory m_history;
    Shown m_shown = Shown::ResultSet;
    int m_clicked = -1;
    std::vector<Entry> m_registered;
    QString m_registeredName;
    QString m_registeredPath;
    std::unique_ptr<WorkFiles> m_work;
    QString m_narrowingFile;
    glossary::GlossaryHost m_glossary;
    QPointer<settings::initial::FILEDIR> m_settingsWindow;

    QLineEdit *Text3 = nullptr;             // the term typed
    QPushButton *Command1 = nullptr;        // 絞り込み: narrows the set shown
    QLabel *Label1 = nullptr;               // the count of entries shown, " N件"
    QLabel *Label3 = nullptr;               // the name of the registered file shown
    QLabel *Label4 = nullptr;               // the version, on the title view
    QListView *List1 = nullptr;             // the hits of the set shown, or a registered file's entries
    common::LazyRows *m_rows = nullptr;     // List1's rows, made when shown
    QPlainTextEdit *Text1 = nullptr;        // the whole text of the entry chosen
    QWidget *Image2 = nullptr;              // the handle between List1 and Text1
    QWidget *Picture1 = nullptr;            // the red bar that follows the handle
    QListWidget *List2 = nullptr;           // the manual, a line a row
    QListWidget *File2 = nullptr;           // the registered files (.pld) of the folder
    QPlainTextEdit *RichTextBox1 = nullptr; // the one-page view of a whole set
    common::TitlePlate *Image1 = nullptr;   // the title plate of the title view
    glossary::PaneSplitter *m_splitter = nullptr;

    QAction *START1 = nullptr, *FILE1 = nullptr, *CLIP1 = nullptr, *CUTTO = nullptr, *delete1 = nullptr,
            *kakidasi = nullptr, *kakidasi_w = nullptr, *touroku = nullptr, *modoru = nullptr, *susumu = nullptr,
            *I_HYOUJI = nullptr, *ITIRAN = nullptr, *EDITER = nullptr, *yogo = nullptr, *t_hyojii = nullptr,
            *SETUMEI = nullptr, *taiki = nullptr, *DIRCTR1 = nullptr, *OWARI = nullptr;
};

} // namespace directions
