set(SUMMARY "search the biography and the collection of anecdotes (Brelin・Korvan篇検索)")
set(DESCRIPTION "A search over a biography in ten chapters (Brelin篇) and over a collection of
anecdotes (Korvan篇): the hits are listed by chapter or anecdote, the chosen one is shown whole
with the term selected, and a shown text can be exported as a text file.")
set(WINDOWS ".TP
.B Lumo35
The search window: the search box, the list of hits and the text of the chosen hit.
.TP
.B jiten
The glossary window (用語集).")
set(FILES ".TP
.I brelin2.ran, brelin.lmo
The biography.
.TP
.I Korvan.krv, korvan.lmo
The anecdotes.
.TP
.I LUMO.DIR
The export folder.
.TP
.I LUMO35.TXT
The manual shown by the program.
.TP
.I wendik.jtn
The glossary.")
set(SEE_ALSO "rimdal22(1), suite-search(1), make-demo-data(1)")
set(PLACES ".TP
.BI \\-\\-search \" TERM\"
Searches the biography (Brelin篇) for TERM.
.TP
.B \\-\\-anecdotes
Searches the anecdotes (Korvan篇) instead.
.TP
.BI \\-\\-row \" N\"
Then shows hit N (from 1).")
