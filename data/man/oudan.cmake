set(SUMMARY "search every text of the suite at once (横断検索)")
set(DESCRIPTION "One search over every text of a data folder: the verses in four renderings and the
commentary of every verse, the song text and its commentary, the glossary (headwords and full
text), the directions, the biography, the anecdotes and the doctrine book, each searched as
its own program searches it. The texts are searched side by side; their hits appear grouped
by text with their counts as each text is done, and Enter or a double-click on a hit opens the
program that shows it at that place. The same search runs from a terminal as
.B suite-search all.")
set(WINDOWS ".TP
.B 横断検索
The search box, a tick for each text, a line saying which texts are still searched, the hits
grouped by text (where each lies and the words around the term, the term marked) and the
whole text of the chosen hit. Escape or a new search stops a search.")
set(FILES ".TP
.I VRDBK.vdx, VRDBK2.vdx, VRDBK3.vdx, VRDBK4.vdx, KAISETSU.VDX
The verses and their commentary.
.TP
.I tavlen.lmo
The commentary of the song text.
.TP
.I wendik.jtn
The glossary.
.TP
.I pellor.pel
The directions.
.TP
.I brelin2.ran, brelin.lmo, Korvan.krv, korvan.lmo, Halvenn教典.ran, rimdal.lmo
The biography, the anecdotes and the doctrine book.")
set(SEE_ALSO "suite-search(1), wvrdbk62(1), tavlen1_2(1), pellor4_2(1), Lumo35(1), rimdal22(1), wendik30(1)")
set(PLACES "")
