#pragma once

#include "demodata/rng.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace demodata {

// Invented Japanese prose, made by combining ordinary words by rules.
struct Name
{
    QString text;    // as written
    QString reading; // in hiragana
};

class Prose
{
public:
    explicit Prose(Rng &rng);

    // Plain kanji numeral: 1 一, 10 十, 21 二十一, 100 百, 182 百八十二.
    static QString kanjiNumber(int n);

    // Persons who appear in the books come first; kCastSize of them.
    static constexpr int kCastSize = 300;
    const std::vector<Name> &persons() const { return m_persons; }
    const std::vector<Name> &places() const { return m_places; }

    QString noun();
    QString person();
    QString place();

    QString commentarySentence();
    QString directionSentence();
    QString narrativeSentence();
    QString anecdoteSentence();
    QString doctrineSentence();
    QString glossarySentence(const QString &headword, QChar category);

    // Sentences of one kind joined until the text has at least minChars characters.
    enum class Kind { Commentary, Direction, Narrative, Anecdote, Doctrine };
    QString paragraph(Kind kind, int minChars);
    QString sentence(Kind kind);

    Rng &rng() { return m_rng; }

private:
    QString fill(const QString &pattern);

    Rng &m_rng;
    std::vector<Name> m_persons;
    std::vector<Name> m_places;
};

// Text cut into lines of at most `width` characters.
QStringList wrap(const QString &text, int width);

} // namespace demodata
