#pragma once

#include <QMainWindow>

#include <array>

class QPlainTextEdit;

namespace common {
class BookPicture;
class VerticalLabel;
} // namespace common

namespace songnotes {

struct Program;

// The section viewer: one section of the song text as columns over a page,
// with its commentary below.
class VRDPAGE : public QMainWindow
{
    Q_OBJECT

public:
    explicit VRDPAGE(Program &program, QWidget *parent = nullptr);

    int sectionPos() const { return m_sectionPos; }
    QString labelText(int n) const;

    void showPlace(int place);
    void next();
    void previous();

private:
    void createControls();
    void createMenus(); // the sections in reading order, and what each command does

    Program &m_program;
    common::BookPicture *Picture1 = nullptr;            // the printed page of a section
    std::array<common::VerticalLabel *, 24> m_labels{}; // [1..23]: the section's lines set upright, and its caption
    QPlainTextEdit *Text1 = nullptr;                    // the section's commentary
    int m_sectionPos = 0;
};

} // namespace songnotes
