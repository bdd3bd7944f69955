set(SUMMARY "read the song text section by section with its commentary (Tavlen)")
set(DESCRIPTION "A reader of a song text in numbered sections, set vertically as the printed
edition sets it, with a commentary on each section and the glossary at hand.")
set(WINDOWS ".TP
.B VRDPAGE
The section viewer: the song text of a section in vertical lines.
.TP
.B 解説
The commentary of the section shown.
.TP
.B jiten
The glossary window (用語集).")
set(FILES ".TP
.I tavlen.lmo
The song text and the commentaries, one record per section.
.TP
.I tavlen1_2.txt
The manual shown by the program.
.TP
.I wendik.jtn
The glossary.")
set(SEE_ALSO "wvrdbk62(1), wendik30(1), make-demo-data(1)")
set(PLACES ".TP
.BI \\-\\-section \" N\"
Opens the section viewer at section N: 0 the opening, 1 to 12 the sections (一の段 to
十二の段), 13 part four.")
