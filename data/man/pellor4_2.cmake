set(SUMMARY "full-text search of the directions with a history of result sets (Pellor検索)")
set(DESCRIPTION "A full-text search over a large corpus of directions, each record a dated
direction. Every search makes a result set; earlier sets are kept and paged through with the
▲ and ▼ buttons, narrowed by a further term, registered as files of their own, exported as
text or handed to a text editor of the user's choice.")
set(WINDOWS ".TP
.B pellor_main
The search window: the search box, the list of hits of the set shown, the text of the
chosen record and the list of registered result files (ﾌｧｲﾙ登録).
.TP
.B 初期設定
The initial settings: the folder of registered files and exports and the editor, kept in
.I DIR.PEL .
.TP
.B jiten
The glossary window (用語集).")
set(FILES ".TP
.I pellor.pel
The corpus of directions.
.TP
.I DIR.PEL
The settings of the initial settings window.
.TP
.I pellor4_2.txt
The manual shown by the program.
.TP
.I wendik.jtn
The glossary.")
set(SEE_ALSO "suite-search(1), wendik30(1), make-demo-data(1)")
set(PLACES ".TP
.BI \\-\\-search \" TERM\"
Searches TERM as if typed into the search box.
.TP
.BI \\-\\-row \" N\"
Then chooses hit N of the set (from 1).")
