set(SUMMARY "search the doctrine book by chapter (Halvenn教教典検索)")
set(DESCRIPTION "A search over a doctrine book in ten chapters: the hits are listed by chapter,
the chosen chapter is shown whole with the term selected, and the glossary is at hand.")
set(WINDOWS ".TP
.B rimdal22
The search window: the search box, the list of hits and the text of the chosen chapter.
.TP
.B jiten
The glossary window (用語集).")
set(FILES ".TP
.I Halvenn教典.ran, rimdal.lmo
The doctrine book.
.TP
.I rimdal22.TXT
The manual shown by the program.
.TP
.I wendik.jtn
The glossary.")
set(SEE_ALSO "Lumo35(1), suite-search(1), make-demo-data(1)")
set(PLACES ".TP
.BI \\-\\-search \" TERM\"
Searches the doctrine book for TERM.
.TP
.BI \\-\\-row \" N\"
Then shows hit N (from 1).")
