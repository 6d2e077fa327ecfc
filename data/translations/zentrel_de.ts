<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind im Moment nicht verfügbar</translation>
    </message>
    <message>
        <source>Warning: this software is provided &quot;as is&quot;, without any express or implied warranty, including but not limited to the implied warranties of merchantability and fitness for a particular purpose.

In no event shall the author be held liable for any damage, loss of data or other harm arising from the use or misuse of this software, even if advised of the possibility of such damage. You use it at your own risk.</source>
        <translation>Hinweis: Diese Software wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung, insbesondere ohne Gewähr für Marktgängigkeit oder Eignung für einen bestimmten Zweck.

Der Autor haftet in keinem Fall für Schäden, Datenverluste oder andere Nachteile, die aus dem Gebrauch oder Missbrauch dieser Software entstehen, auch wenn auf die Möglichkeit solcher Schäden hingewiesen wurde. Die Nutzung erfolgt auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Check for an update!</source>
        <translation>Nach Updates suchen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation>Systeminfo...</translation>
    </message>
    <message>
        <source>homepage:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>version %1.%2%3</source>
        <translation>Version %1.%2%3</translation>
    </message>
</context>
<context>
    <name>ActionDialog</name>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Zuweisung</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Variablenname:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Arithmetic Operation</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Operand 1</source>
        <translation>Operand 1</translation>
    </message>
    <message>
        <source>Operand 2</source>
        <translation>Operand 2</translation>
    </message>
    <message>
        <source>String Operations</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>String 1</source>
        <translation>Text 1</translation>
    </message>
    <message>
        <source>String 2</source>
        <translation>Text 2</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Store result in:</source>
        <translation>Ergebnis speichern in:</translation>
    </message>
    <message>
        <source>SQL operation</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>data base:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>SQL code:</source>
        <translation>SQL-Code:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Store in (variable or element):</source>
        <translation>Speichern in (Variable oder Element):</translation>
    </message>
    <message>
        <source>Expression:</source>
        <translation>Ausdruck:</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Array name:</source>
        <translation>Name des Arrays:</translation>
    </message>
    <message>
        <source>Number of elements:</source>
        <translation>Anzahl der Elemente:</translation>
    </message>
    <message>
        <source>Every element starts as 0; the elements are numbered from 0.</source>
        <translation>Jedes Element beginnt mit 0; die Elemente werden ab 0 gezählt.</translation>
    </message>
</context>
<context>
    <name>ArrayElementsModel</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>ArrayElementsWindow</name>
    <message>
        <source>Array %1</source>
        <translation>Array %1</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ArrayValue</name>
    <message>
        <source>… %1 elements</source>
        <translation>… %1 Elemente</translation>
    </message>
</context>
<context>
    <name>AutosaveController</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>Die Wiederherstellungskopie konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>BlockDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BlockDialogs</name>
    <message>
        <source>Enter the caption</source>
        <translation>Beschriftung eingeben</translation>
    </message>
</context>
<context>
    <name>Block_Collection</name>
    <message>
        <source>Cannot delete connected object.</source>
        <translation>Ein verbundener Block kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Line #%1 has wrong FROM</source>
        <translation>Verbindung Nr. %1 hat ein falsches VON</translation>
    </message>
    <message>
        <source>Line #%1 has wrong TO</source>
        <translation>Verbindung Nr. %1 hat ein falsches NACH</translation>
    </message>
</context>
<context>
    <name>CallStack</name>
    <message>
        <source>STACK OVERFLOW!</source>
        <translation>STAPELÜBERLAUF!</translation>
    </message>
    <message>
        <source>STACK IS EMPTY!</source>
        <translation>DER STAPEL IST LEER!</translation>
    </message>
</context>
<context>
    <name>CallsModel</name>
    <message>
        <source>Flow</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
</context>
<context>
    <name>CallsWindow</name>
    <message>
        <source>Calls</source>
        <translation>Aufrufe</translation>
    </message>
</context>
<context>
    <name>CaptionLinesCommand</name>
    <message>
        <source>Add Caption To Line</source>
        <translation>Verbindung beschriften</translation>
    </message>
</context>
<context>
    <name>ChangedElementsProxy</name>
    <message>
        <source>New since the last pause</source>
        <translation>Neu seit der letzten Pause</translation>
    </message>
    <message>
        <source>Was: </source>
        <translation>Vorher: </translation>
    </message>
</context>
<context>
    <name>ChangedValuesProxy</name>
    <message>
        <source>New since the last pause</source>
        <translation>Neu seit der letzten Pause</translation>
    </message>
    <message>
        <source>Was: </source>
        <translation>Vorher: </translation>
    </message>
</context>
<context>
    <name>ChartMenus</name>
    <message>
        <source>Tidy Up</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Right-Angle</source>
        <translation>Rechtwinklig</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Show Block Identifiers</source>
        <translation>Block-Kennungen anzeigen</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Cannot write the picture to </source>
        <translation>Das Bild kann nicht gespeichert werden unter </translation>
    </message>
    <message>
        <source>: the file or its folder cannot be written.</source>
        <translation>: Die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>A picture&apos;s name must end in .png, .svg or .pdf: </source>
        <translation>Der Name eines Bildes muss auf .png, .svg oder .pdf enden: </translation>
    </message>
</context>
<context>
    <name>ConnectCommand</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>ConnectionRule</name>
    <message>
        <source>No connection may lead into START (%1).</source>
        <translation>Keine Verbindung darf in START hineinführen (%1).</translation>
    </message>
    <message>
        <source>No connection may lead out of STOP (%1).</source>
        <translation>Keine Verbindung darf aus STOP herausführen (%1).</translation>
    </message>
    <message>
        <source>%1 already has its YES and NO connections.</source>
        <translation>%1 hat schon seine JA- und NEIN-Verbindung.</translation>
    </message>
    <message>
        <source>%1 already has its connection out.</source>
        <translation>%1 hat schon seine ausgehende Verbindung.</translation>
    </message>
</context>
<context>
    <name>ConnectionPickMode</name>
    <message>
        <source>Delete Connection</source>
        <translation>Verbindung löschen</translation>
    </message>
    <message>
        <source>Swap YES and NO</source>
        <translation>JA und NEIN tauschen</translation>
    </message>
</context>
<context>
    <name>CoverageLegend</name>
    <message>
        <source>Times each block ran: 1 to %1</source>
        <translation>So oft lief jeder Block: 1 bis %1</translation>
    </message>
    <message>
        <source>Times run</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>never ran</source>
        <translation>nie gelaufen</translation>
    </message>
</context>
<context>
    <name>DebugController</name>
    <message>
        <source>Run / Continue</source>
        <translation>Ausführen / Fortsetzen</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Hineinspringen</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Herausspringen</translation>
    </message>
    <message>
        <source>Run to Here</source>
        <translation>Bis hierher ausführen</translation>
    </message>
    <message>
        <source>Toggle Breakpoint</source>
        <translation>Haltepunkt ein/aus</translation>
    </message>
    <message>
        <source>Show Coverage</source>
        <translation>Abdeckung zeigen</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Aufrufe</translation>
    </message>
    <message>
        <source>Never ran</source>
        <translation>Nie gelaufen</translation>
    </message>
    <message>
        <source>Ran once</source>
        <translation>Einmal gelaufen</translation>
    </message>
    <message>
        <source>Ran %1 times</source>
        <translation>%1-mal gelaufen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Block Menu</source>
        <translation>Blockmenü</translation>
    </message>
</context>
<context>
    <name>DeleteLinesCommand</name>
    <message>
        <source>Delete Line</source>
        <translation>Verbindung löschen</translation>
    </message>
</context>
<context>
    <name>DocumentContext</name>
    <message>
        <source>Error loading: </source>
        <translation>Fehler beim Laden: </translation>
    </message>
    <message>
        <source>Line %1: the identifier %2 is used by an earlier block.</source>
        <translation>Zeile %1: Die Kennung %2 gehört schon einem früheren Block.</translation>
    </message>
    <message>
        <source>Line %1: connection %2 leads from %3 to %4, and one of them is not a block of this flow.</source>
        <translation>Zeile %1: Verbindung %2 führt von %3 nach %4, aber einer davon ist kein Block dieses Ablaufs.</translation>
    </message>
    <message>
        <source>Error saving: </source>
        <translation>Fehler beim Speichern: </translation>
    </message>
    <message>
        <source>This is not a plain file, so a flow cannot be saved over it.</source>
        <translation>Das ist keine normale Datei, deshalb kann kein Ablauf darüber gespeichert werden.</translation>
    </message>
    <message>
        <source>Project </source>
        <translation>Das Projekt </translation>
    </message>
    <message>
        <source> isn&apos;t saved!</source>
        <translation> ist nicht gespeichert!</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>DocumentRecoveryDialog</name>
    <message>
        <source>Document Recovery</source>
        <translation>Dokumentwiederherstellung</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Flows (*.ztp)</source>
        <translation>Abläufe (*.ztp)</translation>
    </message>
    <message>
        <source>Zentrel ended without saving these flows. Recover a flow to go on with it, save it elsewhere, or discard it. Flows you leave here are offered again at the next start.</source>
        <translation>Zentrel wurde beendet, ohne diese Abläufe zu speichern. Stellen Sie einen Ablauf wieder her, um daran weiterzuarbeiten, speichern Sie ihn an einem anderen Ort oder verwerfen Sie ihn. Abläufe, die Sie hier lassen, werden beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Original changed since</source>
        <translation>Original seitdem geändert</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The recovered flow could not be saved as %1: %2</source>
        <translation>Der wiederhergestellte Ablauf konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>EditBlockCommand</name>
    <message>
        <source>Edit Block</source>
        <translation>Block bearbeiten</translation>
    </message>
</context>
<context>
    <name>EditorRunHost</name>
    <message>
        <source>The run ended in %1 at block %2. %3 is shown again with its unsaved changes.</source>
        <translation>Der Lauf endete in %1 bei Block %2. %3 wird wieder mit seinen ungespeicherten Änderungen gezeigt.</translation>
    </message>
    <message>
        <source>The run ended in %1. %2 is shown again with its unsaved changes.</source>
        <translation>Der Lauf endete in %1. %2 wird wieder mit seinen ungespeicherten Änderungen gezeigt.</translation>
    </message>
</context>
<context>
    <name>EngineFault</name>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Aufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Out of string space</source>
        <translation>Kein Platz mehr für Text</translation>
    </message>
</context>
<context>
    <name>EquationDialog</name>
    <message>
        <source>Equation</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Compare two values</source>
        <translation>Zwei Werte vergleichen</translation>
    </message>
    <message>
        <source>Condition as an expression:</source>
        <translation>Bedingung als Ausdruck:</translation>
    </message>
</context>
<context>
    <name>ExampleFlow</name>
    <message>
        <source>Factorial Calculation (Recursive)</source>
        <translation>Fakultät berechnen (rekursiv)</translation>
    </message>
    <message>
        <source>Factorial Calculation (Loop)</source>
        <translation>Fakultät berechnen (Schleife)</translation>
    </message>
    <message>
        <source>Exponent Calculation (Recursive)</source>
        <translation>Potenz berechnen (rekursiv)</translation>
    </message>
    <message>
        <source>Simple Window and Print</source>
        <translation>Einfaches Fenster mit Ausgabe</translation>
    </message>
    <message>
        <source>A basic Image-Map application for the Web</source>
        <translation>Eine einfache Image-Map für das Web</translation>
    </message>
    <message>
        <source>Window with picture and line drawing</source>
        <translation>Fenster mit Bild und Linien</translation>
    </message>
    <message>
        <source>Hello World</source>
        <translation>Hallo Welt</translation>
    </message>
    <message>
        <source>String Compare</source>
        <translation>Texte vergleichen</translation>
    </message>
    <message>
        <source>Conditional Execution</source>
        <translation>Verzweigung</translation>
    </message>
    <message>
        <source>String Concatenation</source>
        <translation>Texte verbinden</translation>
    </message>
    <message>
        <source>Simple Loop 1</source>
        <translation>Einfache Schleife 1</translation>
    </message>
    <message>
        <source>Simple Loop 2</source>
        <translation>Einfache Schleife 2</translation>
    </message>
    <message>
        <source>Function Call</source>
        <translation>Funktionsaufruf</translation>
    </message>
    <message>
        <source>Test of Screen Scrolling</source>
        <translation>Test: Bildschirm rollen</translation>
    </message>
    <message>
        <source>Basic SQL test</source>
        <translation>Einfacher SQL-Test</translation>
    </message>
</context>
<context>
    <name>ExecutableMaker</name>
    <message>
        <source>Cannot read </source>
        <translation>Kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Cannot write </source>
        <translation>Kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Cannot make </source>
        <translation>Kann nicht ausführbar gemacht werden: </translation>
    </message>
    <message>
        <source> executable.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> is a folder, not a file name.</source>
        <translation> ist ein Ordner, kein Dateiname.</translation>
    </message>
    <message>
        <source>The program and its settings file would both be </source>
        <translation>Das Programm und seine Einstellungsdatei hießen beide </translation>
    </message>
    <message>
        <source>; choose a name that does not end in .ini.</source>
        <translation>; wähle einen Namen, der nicht auf .ini endet.</translation>
    </message>
    <message>
        <source>The folder </source>
        <translation>Der Ordner </translation>
    </message>
    <message>
        <source> does not exist. Choose a folder of your own for the program.</source>
        <translation> existiert nicht. Wähle einen eigenen Ordner für das Programm.</translation>
    </message>
    <message>
        <source> cannot be written. Choose a folder of your own for the program.</source>
        <translation> ist schreibgeschützt. Wähle einen eigenen Ordner für das Programm.</translation>
    </message>
    <message>
        <source> is the running program itself.</source>
        <translation> ist das laufende Programm selbst.</translation>
    </message>
    <message>
        <source>Cannot write the settings file </source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Cannot create the folder of </source>
        <translation>Der Ordner kann nicht angelegt werden für </translation>
    </message>
    <message>
        <source>Cannot create the link </source>
        <translation>Die Verknüpfung kann nicht angelegt werden: </translation>
    </message>
</context>
<context>
    <name>ExecutionEngine</name>
    <message>
        <source>Out of memory</source>
        <translation>Zu wenig Speicher</translation>
    </message>
    <message>
        <source>. ERROR CATCHED: </source>
        <translation>. FEHLER ABGEFANGEN: </translation>
    </message>
    <message>
        <source>Source: </source>
        <translation>Quelle: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Error number: </source>
        <translation>Fehlernummer: </translation>
    </message>
    <message>
        <source>Block: </source>
        <translation>Block: </translation>
    </message>
    <message>
        <source> - not found!</source>
        <translation> - nicht gefunden!</translation>
    </message>
    <message>
        <source> - NOT CONNECTED!</source>
        <translation> - NICHT VERBUNDEN!</translation>
    </message>
    <message>
        <source> - no connection with: </source>
        <translation> - keine Verbindung mit: </translation>
    </message>
    <message>
        <source>timerRunner_Timer(). UNKNOWN ACTION!: </source>
        <translation>timerRunner_Timer(). UNBEKANNTE AKTION!: </translation>
    </message>
    <message>
        <source>Wrong function call - cannot read parameters from stack.</source>
        <translation>Falscher Funktionsaufruf - die Parameter können nicht vom Stapel gelesen werden.</translation>
    </message>
    <message>
        <source> - input ended, no line to read!</source>
        <translation> - die Eingabe ist zu Ende, keine Zeile mehr zu lesen!</translation>
    </message>
    <message>
        <source>This operation requires</source>
        <translation>Dafür muss erst</translation>
    </message>
    <message>
        <source>window to be loaded!</source>
        <translation>ein Fenster geladen sein!</translation>
    </message>
    <message>
        <source>Function not connected!</source>
        <translation>Die Funktion ist nicht verbunden!</translation>
    </message>
    <message>
        <source>Cannot load function: </source>
        <translation>Die Funktion kann nicht geladen werden: </translation>
    </message>
    <message>
        <source>Cannot return to calling function</source>
        <translation>Rückkehr zur aufrufenden Funktion nicht möglich</translation>
    </message>
    <message>
        <source>Stack contains wrong data for return IP: </source>
        <translation>Der Stapel enthält falsche Daten für die Rücksprung-IP: </translation>
    </message>
    <message>
        <source>Stack contains wrong data for return CS: </source>
        <translation>Der Stapel enthält falsche Daten für das Rücksprung-CS: </translation>
    </message>
</context>
<context>
    <name>Expression</name>
    <message>
        <source>cannot read the expression at character %1: %2</source>
        <translation>der Ausdruck ist bei Zeichen %1 nicht lesbar: %2</translation>
    </message>
    <message>
        <source>a variable or an element expected</source>
        <translation>Variable oder Element erwartet</translation>
    </message>
    <message>
        <source>the expression is empty</source>
        <translation>der Ausdruck ist leer</translation>
    </message>
    <message>
        <source>an operator expected</source>
        <translation>Operator erwartet</translation>
    </message>
    <message>
        <source>an operand expected</source>
        <translation>Operand erwartet</translation>
    </message>
    <message>
        <source>the text is not closed</source>
        <translation>der Text ist nicht geschlossen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not expected</source>
        <translation>„%1“ nicht erwartet</translation>
    </message>
    <message>
        <source>the expression is nested too deeply</source>
        <translation>der Ausdruck ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expected</source>
        <translation>„%1“ erwartet</translation>
    </message>
    <message>
        <source>unknown function %1</source>
        <translation>unbekannte Funktion %1</translation>
    </message>
    <message>
        <source>%1 takes 1 argument</source>
        <translation>%1 braucht 1 Argument</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments</source>
        <translation>%1 braucht %2 Argumente</translation>
    </message>
</context>
<context>
    <name>ExpressionCheck</name>
    <message>
        <source>a name expected</source>
        <translation>Name erwartet</translation>
    </message>
    <message>
        <source>Click to put the cursor at the mistake</source>
        <translation>Klicken, um den Cursor an den Fehler zu setzen</translation>
    </message>
</context>
<context>
    <name>ExpressionEvaluator</name>
    <message>
        <source>a variable or an element expected</source>
        <translation>Variable oder Element erwartet</translation>
    </message>
    <message>
        <source>an element of %1 cannot hold an array</source>
        <translation>ein Element von %1 kann kein Array enthalten</translation>
    </message>
    <message>
        <source>the size of the array %1 must be a whole number from 0 to 10,000,000, not %2</source>
        <translation>die Größe des Arrays %1 muss eine ganze Zahl von 0 bis 10.000.000 sein, nicht %2</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>the array %1 is used as a number</source>
        <translation>das Array %1 wird als Zahl verwendet</translation>
    </message>
    <message>
        <source>an array is used as a number</source>
        <translation>ein Array wird als Zahl verwendet</translation>
    </message>
    <message>
        <source>the variable %1 is not defined</source>
        <translation>die Variable %1 ist nicht definiert</translation>
    </message>
    <message>
        <source>%1 is not an array</source>
        <translation>%1 ist kein Array</translation>
    </message>
    <message>
        <source>the index %1 of the array %2 is not a whole number</source>
        <translation>der Index %1 des Arrays %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the index %1 is outside the array %2 of size %3</source>
        <translation>der Index %1 liegt außerhalb des Arrays %2 der Größe %3</translation>
    </message>
</context>
<context>
    <name>FlowCheckCommand</name>
    <message>
        <source>Check Flow</source>
        <translation>Ablauf prüfen</translation>
    </message>
    <message>
        <source>Check Before Run</source>
        <translation>Vor dem Ausführen prüfen</translation>
    </message>
    <message>
        <source>Check Flow: no problems found.</source>
        <translation>Ablauf prüfen: Keine Probleme gefunden.</translation>
    </message>
</context>
<context>
    <name>FlowChecker</name>
    <message>
        <source>Line #%1 has wrong FROM</source>
        <translation>Verbindung Nr. %1 hat ein falsches VON</translation>
    </message>
    <message>
        <source>Line #%1 has wrong TO</source>
        <translation>Verbindung Nr. %1 hat ein falsches NACH</translation>
    </message>
    <message>
        <source>Block: START - not found!</source>
        <translation>Block: START - nicht gefunden!</translation>
    </message>
    <message>
        <source>Block: %1 - UNKNOWN ACTION!: %2</source>
        <translation>Block: %1 - UNBEKANNTE AKTION!: %2</translation>
    </message>
    <message>
        <source>Block: %1 - a connection leads into START from: %2</source>
        <translation>Block: %1 - eine Verbindung führt in START hinein, von: %2</translation>
    </message>
    <message>
        <source>Block: %1 - flow file not found: %2</source>
        <translation>Block: %1 - Ablaufdatei nicht gefunden: %2</translation>
    </message>
    <message>
        <source>Block: %1 - no connection with: %2</source>
        <translation>Block: %1 - keine Verbindung mit: %2</translation>
    </message>
    <message>
        <source>Block: %1 - %2 connections with: %3, only the first is followed</source>
        <translation>Block: %1 - %2 Verbindungen mit: %3, nur der ersten wird gefolgt</translation>
    </message>
    <message>
        <source>Block: %1 - %2</source>
        <translation>Block: %1 - %2</translation>
    </message>
    <message>
        <source>Block: %1 - NOT CONNECTED!</source>
        <translation>Block: %1 - NICHT VERBUNDEN!</translation>
    </message>
    <message>
        <source>Block: %1 - %2 connections out, only the first is followed</source>
        <translation>Block: %1 - %2 ausgehende Verbindungen, nur der ersten wird gefolgt</translation>
    </message>
    <message>
        <source>Block: %1 - never reached from START</source>
        <translation>Block: %1 - wird von START aus nie erreicht</translation>
    </message>
    <message>
        <source>Block: %1 - a connection leads out of STOP to: %2</source>
        <translation>Block: %1 - eine Verbindung führt aus STOP heraus, nach: %2</translation>
    </message>
</context>
<context>
    <name>FlowFileCache</name>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is more than %1 bytes long.</source>
        <translation>Die Datei ist länger als %1 Bytes.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than a flow can be (%2 bytes).</source>
        <translation>Die Datei ist %1 Bytes lang, mehr als ein Ablauf sein kann (%2 Bytes).</translation>
    </message>
    <message>
        <source>This is not a plain file, so it cannot be a flow.</source>
        <translation>Das ist keine normale Datei, also kann es kein Ablauf sein.</translation>
    </message>
</context>
<context>
    <name>FlowFileReader</name>
    <message>
        <source>Line %1: the file ends where %2 was expected.</source>
        <translation>Zeile %1: Die Datei endet, wo %2 erwartet wurde.</translation>
    </message>
    <message>
        <source>Line %1: the number in &quot;%2&quot; does not fit %3.</source>
        <translation>Zeile %1: Die Zahl in „%2“ passt nicht für %3.</translation>
    </message>
    <message>
        <source>Line %1: the number does not fit %2.</source>
        <translation>Zeile %1: Die Zahl passt nicht für %2.</translation>
    </message>
    <message>
        <source>the number of blocks</source>
        <translation>die Anzahl der Blöcke</translation>
    </message>
    <message>
        <source>the number of connections</source>
        <translation>die Anzahl der Verbindungen</translation>
    </message>
    <message>
        <source>the %1 of block %2</source>
        <translation>%1 von Block %2</translation>
    </message>
    <message>
        <source>the first separator line</source>
        <translation>die erste Trennzeile</translation>
    </message>
    <message>
        <source>the second separator line</source>
        <translation>die zweite Trennzeile</translation>
    </message>
    <message>
        <source>the blocks of connection %1</source>
        <translation>die Blöcke von Verbindung %1</translation>
    </message>
    <message>
        <source>Line %1: connection %2 has no comma between its two blocks.</source>
        <translation>Zeile %1: Bei Verbindung %2 fehlt das Komma zwischen den beiden Blöcken.</translation>
    </message>
    <message>
        <source>the reserved line of connection %1</source>
        <translation>die reservierte Zeile von Verbindung %1</translation>
    </message>
    <message>
        <source>the caption of connection %1</source>
        <translation>die Beschriftung von Verbindung %1</translation>
    </message>
</context>
<context>
    <name>FunctionDialog</name>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Function name:</source>
        <translation>Funktionsname:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Store result in:</source>
        <translation>Ergebnis speichern in:</translation>
    </message>
</context>
<context>
    <name>GUI_Collection</name>
    <message>
        <source>Trying to add wrong object: </source>
        <translation>Falsches Objekt kann nicht hinzugefügt werden: </translation>
    </message>
    <message>
        <source>Trying to add a second object with the name: </source>
        <translation>Es gibt schon ein Objekt mit dem Namen: </translation>
    </message>
</context>
<context>
    <name>GeneralOptionsDialog</name>
    <message>
        <source>General Options</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Local Variables:</source>
        <translation>Lokale Variablen:</translation>
    </message>
    <message>
        <source>Example:   a,b,c </source>
        <translation>Beispiel:   a,b,c </translation>
    </message>
    <message>
        <source>Local variables are stored in stack before running current flow, and restored when flow ends.</source>
        <translation>Lokale Variablen werden vor dem Ablauf auf dem Stapel gesichert und am Ende des Ablaufs wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>GuiKind</name>
    <message>
        <source>text area</source>
        <translation>Textbereich</translation>
    </message>
    <message>
        <source>text box</source>
        <translation>Textfeld</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Cannot open help file, make sure program that reads HTML files is installed on your system.</source>
        <translation>Die Hilfe kann nicht geöffnet werden. Prüfe, ob ein Programm zum Lesen von HTML-Dateien installiert ist.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source> Help</source>
        <translation> Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>JavaExportDialog</name>
    <message>
        <source> !!!!!!!          the file will be in the same folder         !!!!!!!!    </source>
        <translation> !!!!!!!          die Datei landet im selben Ordner         !!!!!!!!    </translation>
    </message>
    <message>
        <source>Make GuiTest.java</source>
        <translation>GuiTest.java erzeugen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Block not selected!</source>
        <translation>Kein Block ausgewählt!</translation>
    </message>
    <message>
        <source>Cannot write </source>
        <translation>Kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source>File created:   GuiTest.java</source>
        <translation>Datei erzeugt:   GuiTest.java</translation>
    </message>
    <message>
        <source>Now do this: </source>
        <translation>Jetzt so weiter: </translation>
    </message>
    <message>
        <source>   javac GuiTest.java</source>
        <translation>   javac GuiTest.java</translation>
    </message>
    <message>
        <source>   java GuiTest</source>
        <translation>   java GuiTest</translation>
    </message>
</context>
<context>
    <name>Line_Collection</name>
    <message>
        <source>Cannot make a link!!!!</source>
        <translation>Verbindung nicht möglich!!!!</translation>
    </message>
    <message>
        <source>Cannot determine which arrow to delete.</source>
        <translation>Es ist nicht klar, welcher Pfeil gelöscht werden soll.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>id#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Load GUI</source>
        <translation>Fenster laden</translation>
    </message>
    <message>
        <source>Automatic Connect</source>
        <translation>Autoverbinden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Two objects should be selected!</source>
        <translation>Es müssen zwei Blöcke ausgewählt sein!</translation>
    </message>
    <message>
        <source>Already connected!</source>
        <translation>Schon verbunden!</translation>
    </message>
    <message>
        <source>Block not selected!</source>
        <translation>Kein Block ausgewählt!</translation>
    </message>
    <message>
        <source> can not be edited!</source>
        <translation> kann nicht bearbeitet werden!</translation>
    </message>
    <message>
        <source>Edit not supported yet for function: </source>
        <translation>Bearbeiten geht noch nicht für die Funktion: </translation>
    </message>
    <message>
        <source>. sorry</source>
        <translation>. Entschuldigung</translation>
    </message>
    <message>
        <source>Error loading example: </source>
        <translation>Fehler beim Laden des Beispiels: </translation>
    </message>
    <message>
        <source>Change Shape</source>
        <translation>Form ändern</translation>
    </message>
    <message>
        <source>Change Back Color</source>
        <translation>Hintergrundfarbe ändern</translation>
    </message>
    <message>
        <source>Change Text Color</source>
        <translation>Textfarbe ändern</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Randfarbe ändern</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Add Caption To Line</source>
        <translation>Verbindung beschriften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Verbindung löschen</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Block löschen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes the next time Zentrel starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Zentrel.</translation>
    </message>
    <message>
        <source>Cannot write the settings file:</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Make Executable...</source>
        <translation>Programm erstellen...</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Als Bild exportieren...</translation>
    </message>
    <message>
        <source>Export Python...</source>
        <translation>Als Python exportieren...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete Blocks</source>
        <translation>Blöcke löschen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>The flow %1 is no longer there; it has been taken off Recent Flows.</source>
        <translation>Den Ablauf %1 gibt es nicht mehr; er wurde aus „Zuletzt geöffnet“ entfernt.</translation>
    </message>
    <message>
        <source>Recent Flows</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size (100%)</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Place Block</source>
        <translation>Block setzen</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Export Python</source>
        <translation>Als Python exportieren</translation>
    </message>
    <message>
        <source>The Python program is made from the saved flow. Save the flow now?</source>
        <translation>Das Python-Programm entsteht aus dem gespeicherten Ablauf. Den Ablauf jetzt speichern?</translation>
    </message>
</context>
<context>
    <name>MakeExecutableDialog</name>
    <message>
        <source>Creation of an Executable File</source>
        <translation>Ein ausführbares Programm erstellen</translation>
    </message>
    <message>
        <source>Select Start-up flow:</source>
        <translation>Startablauf wählen:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select start-up flow!</source>
        <translation>Wähle einen Startablauf!</translation>
    </message>
    <message>
        <source>Error making executable: </source>
        <translation>Fehler beim Erstellen des Programms: </translation>
    </message>
    <message>
        <source>The program is ready. Written:
</source>
        <translation>Das Programm ist fertig. Geschrieben wurde:
</translation>
    </message>
    <message>
        <source>Zentrel Projects (*.ztp)</source>
        <translation>Zentrel-Projekte (*.ztp)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>MessageVariableDialog</name>
    <message>
        <source>Message:</source>
        <translation>Meldung:</translation>
    </message>
    <message>
        <source>Variable Name:</source>
        <translation>Variablenname:</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
</context>
<context>
    <name>MoveBlocksCommand</name>
    <message>
        <source>Move Block</source>
        <translation>Block verschieben</translation>
    </message>
    <message>
        <source>Move Blocks</source>
        <translation>Blöcke verschieben</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Keep a recovery copy of unsaved changes</source>
        <translation>Eine Wiederherstellungskopie ungespeicherter Änderungen anlegen</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>OutputDialog</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
</context>
<context>
    <name>PaletteTool</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Conditional Junction</source>
        <translation>Verzweigung</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Zusammenführung</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>If</source>
        <translation>Wenn</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Fen</translation>
    </message>
</context>
<context>
    <name>PictureBox</name>
    <message>
        <source>This is not a plain file, so it cannot be a picture</source>
        <translation>Das ist keine normale Datei, also kann es kein Bild sein</translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>ProgramWindowHost</name>
    <message>
        <source>This operation requires</source>
        <translation>Dafür muss erst</translation>
    </message>
    <message>
        <source>window to be loaded!</source>
        <translation>ein Fenster geladen sein!</translation>
    </message>
</context>
<context>
    <name>QtEditorPrompts</name>
    <message>
        <source>Zentrel Projects (*.ztp)</source>
        <translation>Zentrel-Projekte (*.ztp)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PNG image, double size (*.png)</source>
        <translation>PNG-Bild, doppelte Größe (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Als Bild exportieren</translation>
    </message>
    <message>
        <source>Export Python</source>
        <translation>Als Python exportieren</translation>
    </message>
    <message>
        <source>Python (*.py)</source>
        <translation>Python (*.py)</translation>
    </message>
</context>
<context>
    <name>RecolorBlockCommand</name>
    <message>
        <source>Change Back Color</source>
        <translation>Hintergrundfarbe ändern</translation>
    </message>
    <message>
        <source>Change Text Color</source>
        <translation>Textfarbe ändern</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Randfarbe ändern</translation>
    </message>
</context>
<context>
    <name>ReconnectCommand</name>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
</context>
<context>
    <name>RecoverySession</name>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The lock %1 cannot be taken.</source>
        <translation>Die Sperre %1 kann nicht gesetzt werden.</translation>
    </message>
</context>
<context>
    <name>ResizeBlockCommand</name>
    <message>
        <source>Change Size</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>RunBar</name>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Vars</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Lets the paused run go on at the delay set beside it. To go one block at a time, use Step Over (F10) or Step Into (F11).</source>
        <translation>Lässt den angehaltenen Lauf mit der daneben eingestellten Wartezeit weiterlaufen. Block für Block geht es mit Überspringen (F10) oder Hineinspringen (F11).</translation>
    </message>
</context>
<context>
    <name>ScreenWindow</name>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Clear Screen</source>
        <translation>Bildschirm löschen</translation>
    </message>
</context>
<context>
    <name>SizeDialog</name>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>height:</source>
        <translation>Höhe:</translation>
    </message>
</context>
<context>
    <name>SqlRunner</name>
    <message>
        <source>Could not find file &apos;</source>
        <translation>Datei nicht gefunden: &apos;</translation>
    </message>
    <message>
        <source>Cannot open &apos;</source>
        <translation>Kann nicht geöffnet werden: &apos;</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Es ist keine Datenbank geöffnet.</translation>
    </message>
    <message>
        <source>The SQL text holds no statement.</source>
        <translation>Der SQL-Text enthält keine Anweisung.</translation>
    </message>
    <message>
        <source>Only one SQL statement can run at a time.</source>
        <translation>Es kann nur eine SQL-Anweisung auf einmal laufen.</translation>
    </message>
    <message>
        <source>The database is opened read-only; this statement would change it.</source>
        <translation>Die Datenbank ist nur zum Lesen geöffnet; diese Anweisung würde sie ändern.</translation>
    </message>
    <message>
        <source>The statement returns no records.</source>
        <translation>Die Anweisung liefert keine Datensätze.</translation>
    </message>
    <message>
        <source>The result has more than %1 records.</source>
        <translation>Das Ergebnis hat mehr als %1 Datensätze.</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Es gibt </translation>
    </message>
    <message>
        <source> records containing </source>
        <translation> Datensätze mit </translation>
    </message>
    <message>
        <source> fields in the recordset.</source>
        <translation> Feldern in der Ergebnismenge.</translation>
    </message>
</context>
<context>
    <name>StackWindow</name>
    <message>
        <source>Stack</source>
        <translation>Stapel</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>Finished: reached Stop</source>
        <translation>Fertig: Stopp erreicht</translation>
    </message>
    <message>
        <source>Ended: stopped</source>
        <translation>Beendet: angehalten</translation>
    </message>
    <message>
        <source>Ended: </source>
        <translation>Beendet: </translation>
    </message>
    <message>
        <source>Waiting for input</source>
        <translation>Wartet auf Eingabe</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>Angehalten bei %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>%1: formula %2 = %3</source>
        <translation>%1: Formel %2 = %3</translation>
    </message>
    <message>
        <source>%1: array %2 of %3 elements</source>
        <translation>%1: Array %2 mit %3 Elementen</translation>
    </message>
    <message>
        <source>%1: condition %2</source>
        <translation>%1: Bedingung %2</translation>
    </message>
</context>
<context>
    <name>SwapBranchesCommand</name>
    <message>
        <source>Swap YES and NO</source>
        <translation>JA und NEIN tauschen</translation>
    </message>
</context>
<context>
    <name>TidyLayout</name>
    <message>
        <source>Tidy Up could not lay the flow out; it is left as it was.</source>
        <translation>Aufräumen konnte den Ablauf nicht anordnen; er bleibt, wie er war.</translation>
    </message>
</context>
<context>
    <name>TidyUpCommand</name>
    <message>
        <source>Tidy Up</source>
        <translation>Aufräumen</translation>
    </message>
</context>
<context>
    <name>VariableStore</name>
    <message>
        <source>Variable: </source>
        <translation>Variable: </translation>
    </message>
    <message>
        <source> - not defined!</source>
        <translation> - nicht definiert!</translation>
    </message>
</context>
<context>
    <name>VariablesWindow</name>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
</context>
<context>
    <name>WindowEditor</name>
    <message>
        <source>Window Editor</source>
        <translation>Fenstereditor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Properties </source>
        <translation> Eigenschaften </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Caption: </source>
        <translation>Beschriftung: </translation>
    </message>
    <message>
        <source> Events </source>
        <translation> Ereignisse </translation>
    </message>
    <message>
        <source>Left Click:</source>
        <translation>Linksklick:</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Rechtsklick:</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Text Area</source>
        <translation>Textbereich</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>On Load:</source>
        <translation>Beim Laden:</translation>
    </message>
    <message>
        <source>On Resize:</source>
        <translation>Bei Größenänderung:</translation>
    </message>
    <message>
        <source>Java Export...</source>
        <translation>Java-Export...</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Es gibt </translation>
    </message>
    <message>
        <source> components with name: </source>
        <translation> Elemente mit dem Namen: </translation>
    </message>
    <message>
        <source>All components should have unique names!</source>
        <translation>Jedes Element braucht einen eigenen Namen!</translation>
    </message>
    <message>
        <source>Block not selected!</source>
        <translation>Kein Block ausgewählt!</translation>
    </message>
</context>
<context>
    <name>WindowStatements</name>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Das Objekt kennt diese Eigenschaft oder Methode nicht</translation>
    </message>
    <message>
        <source>Overflow: the value is out of the range of positions and sizes</source>
        <translation>Überlauf: Der Wert liegt außerhalb der möglichen Positionen und Größen</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Wert für die Eigenschaft</translation>
    </message>
    <message>
        <source>LINE needs four numbers: x1,y1,x2,y2</source>
        <translation>LINE braucht vier Zahlen: x1,y1,x2,y2</translation>
    </message>
    <message>
        <source>Object to object assignment is not supported yet!</source>
        <translation>Ein Objekt einem Objekt zuweisen geht noch nicht!</translation>
    </message>
    <message>
        <source>Property not available for reading!</source>
        <translation>Diese Eigenschaft kann nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Property not found!</source>
        <translation>Eigenschaft nicht gefunden!</translation>
    </message>
    <message>
        <source>Cannot do: </source>
        <translation>Nicht möglich: </translation>
    </message>
    <message>
        <source>Object with name: </source>
        <translation>Das Objekt mit dem Namen: </translation>
    </message>
    <message>
        <source>not found on current window.</source>
        <translation>gibt es im aktuellen Fenster nicht.</translation>
    </message>
    <message>
        <source>This window&apos;s property isn&apos;t</source>
        <translation>Diese Fenstereigenschaft kann</translation>
    </message>
    <message>
        <source>available for reading!</source>
        <translation>nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Error in object definition: </source>
        <translation>Fehler in der Objektangabe: </translation>
    </message>
</context>
<context>
    <name>Zentrel</name>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>array of</source>
        <translation>Array mit</translation>
    </message>
</context>
</TS>
