set(SUMMARY "page through, look up and search the verse scripture (Veridan索引)")
set(DESCRIPTION "A reader and index of a scripture of short verses in numbered parts: a page
view laid out like the printed edition, a romanized page view, lookup by part and verse
number, an index by the first kana of each half-verse, a term search over four renderings
(kana, kanji, romaji and English) and a commentary on every verse.")
set(WINDOWS ".TP
.B VRDMAIN
The main window, from which the others open.
.TP
.B VRDPAGE, vrdromj
The page viewer and the romanized page viewer, a spread at a time, read right to left;
a click on a verse number (or Enter on it) shows its commentary (解説).
.TP
.B VRDGOU
Lookup by part and verse number (何号何番), typed as for example 8-15.
.TP
.B VRDKAMI
The index by the first kana of the upper and lower half-verses.
.TP
.B VRDYOG
The term search (用語検索) over the four renderings.
.TP
.B FILEDIR
The folder window (ﾃﾞｨﾚｸﾄﾘ設定): the folder the term search exports to.
.TP
.B jiten
The glossary window (用語集).")
set(FILES ".TP
.I VRDBK.vdx, VRDBK2.vdx, VRDBK3.vdx, VRDBK4.vdx
The four renderings of the verses.
.TP
.I PAGE.vdx, PAG2.vdx
The pages of the printed edition.
.TP
.I KAMI.vdx, SIMO.vdx
The kana index.
.TP
.I KAISETSU.VDX
The commentary of every verse.
.TP
.I IRO.vdx
The export folder set in the folder window.
.TP
.I vrdbk62.TXT
The manual shown by the program.
.TP
.I wendik.jtn
The glossary.")
set(SEE_ALSO "tavlen1_2(1), wendik30(1), suite-search(1), make-demo-data(1)")
set(PLACES ".TP
.BI \\-\\-verse \" P-V\"
Opens the verse lookup (何号何番) at verse V of part P, with its commentary.")
