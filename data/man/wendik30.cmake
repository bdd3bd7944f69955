set(SUMMARY "the glossary as a program of its own (Halvenn教用語集)")
set(DESCRIPTION "The glossary of the suite: terms, persons, churches, associations and places,
looked up by headword, listed by category or searched in their full text. Each entry links to
related terms; following a link searches that term.")
set(WINDOWS ".TP
.B wendik30
The glossary window: the search box, the categories, the list of headwords, the entry and its
related terms.")
set(FILES ".TP
.I wendik.jtn
The glossary.
.TP
.I wendik30.TXT
The manual shown by the program.")
set(SEE_ALSO "wvrdbk62(1), suite-search(1), make-demo-data(1)")
set(PLACES ".TP
.BI \\-\\-term \" TERM\"
Searches the headwords for TERM.
.TP
.BI \\-\\-fulltext \" TERM\"
Searches the full text for TERM.
.TP
.BI \\-\\-row \" N\"
Then shows entry N (from 1).")
