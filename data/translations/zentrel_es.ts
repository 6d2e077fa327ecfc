<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>Warning: this software is provided &quot;as is&quot;, without any express or implied warranty, including but not limited to the implied warranties of merchantability and fitness for a particular purpose.

In no event shall the author be held liable for any damage, loss of data or other harm arising from the use or misuse of this software, even if advised of the possibility of such damage. You use it at your own risk.</source>
        <translation>Aviso: este programa se ofrece «tal cual», sin garantía expresa ni implícita de ningún tipo, incluidas, entre otras, las garantías implícitas de comerciabilidad y de idoneidad para un fin determinado.

En ningún caso el autor será responsable de daños, pérdidas de datos u otros perjuicios derivados del uso o mal uso de este programa, aunque se haya advertido de la posibilidad de tales daños. Lo usas bajo tu propia responsabilidad.</translation>
    </message>
    <message>
        <source>Check for an update!</source>
        <translation>¡Buscar actualizaciones!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation>Info del sistema...</translation>
    </message>
    <message>
        <source>homepage:</source>
        <translation>página web:</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>correo:</translation>
    </message>
    <message>
        <source>version %1.%2%3</source>
        <translation>versión %1.%2%3</translation>
    </message>
</context>
<context>
    <name>ActionDialog</name>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Variable name:</source>
        <translation>Nombre de variable:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Arithmetic Operation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Operand 1</source>
        <translation>Operando 1</translation>
    </message>
    <message>
        <source>Operand 2</source>
        <translation>Operando 2</translation>
    </message>
    <message>
        <source>String Operations</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>String 1</source>
        <translation>Texto 1</translation>
    </message>
    <message>
        <source>String 2</source>
        <translation>Texto 2</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Store result in:</source>
        <translation>Guardar resultado en:</translation>
    </message>
    <message>
        <source>SQL operation</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>data base:</source>
        <translation>base de datos:</translation>
    </message>
    <message>
        <source>SQL code:</source>
        <translation>Código SQL:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Store in (variable or element):</source>
        <translation>Guardar en (variable o elemento):</translation>
    </message>
    <message>
        <source>Expression:</source>
        <translation>Expresión:</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Arreglo</translation>
    </message>
    <message>
        <source>Array name:</source>
        <translation>Nombre del arreglo:</translation>
    </message>
    <message>
        <source>Number of elements:</source>
        <translation>Número de elementos:</translation>
    </message>
    <message>
        <source>Every element starts as 0; the elements are numbered from 0.</source>
        <translation>Cada elemento empieza en 0; los elementos se numeran desde 0.</translation>
    </message>
</context>
<context>
    <name>ArrayElementsModel</name>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>ArrayElementsWindow</name>
    <message>
        <source>Array %1</source>
        <translation>Arreglo %1</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
</context>
<context>
    <name>ArrayValue</name>
    <message>
        <source>… %1 elements</source>
        <translation>… %1 elementos</translation>
    </message>
</context>
<context>
    <name>AutosaveController</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>The recovery copy could not be written: %1</source>
        <translation>No se pudo escribir la copia de recuperación: %1</translation>
    </message>
</context>
<context>
    <name>BlockDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BlockDialogs</name>
    <message>
        <source>Enter the caption</source>
        <translation>Escribe el rótulo</translation>
    </message>
</context>
<context>
    <name>Block_Collection</name>
    <message>
        <source>Cannot delete connected object.</source>
        <translation>No se puede borrar un bloque conectado.</translation>
    </message>
    <message>
        <source>Line #%1 has wrong FROM</source>
        <translation>La conexión n.º %1 tiene un DESDE incorrecto</translation>
    </message>
    <message>
        <source>Line #%1 has wrong TO</source>
        <translation>La conexión n.º %1 tiene un HASTA incorrecto</translation>
    </message>
</context>
<context>
    <name>CallStack</name>
    <message>
        <source>STACK OVERFLOW!</source>
        <translation>¡DESBORDAMIENTO DE PILA!</translation>
    </message>
    <message>
        <source>STACK IS EMPTY!</source>
        <translation>¡LA PILA ESTÁ VACÍA!</translation>
    </message>
</context>
<context>
    <name>CallsModel</name>
    <message>
        <source>Flow</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
</context>
<context>
    <name>CallsWindow</name>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
</context>
<context>
    <name>CaptionLinesCommand</name>
    <message>
        <source>Add Caption To Line</source>
        <translation>Poner rótulo a la conexión</translation>
    </message>
</context>
<context>
    <name>ChangedElementsProxy</name>
    <message>
        <source>New since the last pause</source>
        <translation>Nuevo desde la última pausa</translation>
    </message>
    <message>
        <source>Was: </source>
        <translation>Antes: </translation>
    </message>
</context>
<context>
    <name>ChangedValuesProxy</name>
    <message>
        <source>New since the last pause</source>
        <translation>Nueva desde la última pausa</translation>
    </message>
    <message>
        <source>Was: </source>
        <translation>Antes: </translation>
    </message>
</context>
<context>
    <name>ChartMenus</name>
    <message>
        <source>Tidy Up</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Right-Angle</source>
        <translation>En ángulo recto</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Rectas</translation>
    </message>
    <message>
        <source>Show Block Identifiers</source>
        <translation>Mostrar identificadores de bloque</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Cannot write the picture to </source>
        <translation>No se puede guardar la imagen en </translation>
    </message>
    <message>
        <source>: the file or its folder cannot be written.</source>
        <translation>: no se puede escribir en el archivo o en su carpeta.</translation>
    </message>
    <message>
        <source>A picture&apos;s name must end in .png, .svg or .pdf: </source>
        <translation>El nombre de una imagen debe terminar en .png, .svg o .pdf: </translation>
    </message>
</context>
<context>
    <name>ConnectCommand</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>ConnectionRule</name>
    <message>
        <source>No connection may lead into START (%1).</source>
        <translation>Ninguna conexión puede entrar en START (%1).</translation>
    </message>
    <message>
        <source>No connection may lead out of STOP (%1).</source>
        <translation>Ninguna conexión puede salir de STOP (%1).</translation>
    </message>
    <message>
        <source>%1 already has its YES and NO connections.</source>
        <translation>%1 ya tiene sus conexiones SÍ y NO.</translation>
    </message>
    <message>
        <source>%1 already has its connection out.</source>
        <translation>%1 ya tiene su conexión de salida.</translation>
    </message>
</context>
<context>
    <name>ConnectionPickMode</name>
    <message>
        <source>Delete Connection</source>
        <translation>Eliminar conexión</translation>
    </message>
    <message>
        <source>Swap YES and NO</source>
        <translation>Intercambiar SÍ y NO</translation>
    </message>
</context>
<context>
    <name>CoverageLegend</name>
    <message>
        <source>Times each block ran: 1 to %1</source>
        <translation>Veces que se ejecutó cada bloque: de 1 a %1</translation>
    </message>
    <message>
        <source>Times run</source>
        <translation>Ejecuciones</translation>
    </message>
    <message>
        <source>never ran</source>
        <translation>nunca se ejecutó</translation>
    </message>
</context>
<context>
    <name>DebugController</name>
    <message>
        <source>Run / Continue</source>
        <translation>Ejecutar / Continuar</translation>
    </message>
    <message>
        <source>Step Into</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Step Over</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Step Out</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Run to Here</source>
        <translation>Ejecutar hasta aquí</translation>
    </message>
    <message>
        <source>Toggle Breakpoint</source>
        <translation>Poner/quitar punto de parada</translation>
    </message>
    <message>
        <source>Show Coverage</source>
        <translation>Mostrar cobertura</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Never ran</source>
        <translation>Nunca se ejecutó</translation>
    </message>
    <message>
        <source>Ran once</source>
        <translation>Se ejecutó una vez</translation>
    </message>
    <message>
        <source>Ran %1 times</source>
        <translation>Se ejecutó %1 veces</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Block Menu</source>
        <translation>Menú del bloque</translation>
    </message>
</context>
<context>
    <name>DeleteLinesCommand</name>
    <message>
        <source>Delete Line</source>
        <translation>Borrar conexión</translation>
    </message>
</context>
<context>
    <name>DocumentContext</name>
    <message>
        <source>Error loading: </source>
        <translation>Error al abrir: </translation>
    </message>
    <message>
        <source>Line %1: the identifier %2 is used by an earlier block.</source>
        <translation>Línea %1: el identificador %2 ya lo usa un bloque anterior.</translation>
    </message>
    <message>
        <source>Line %1: connection %2 leads from %3 to %4, and one of them is not a block of this flow.</source>
        <translation>Línea %1: la conexión %2 va de %3 a %4, y uno de ellos no es un bloque de este diagrama.</translation>
    </message>
    <message>
        <source>Error saving: </source>
        <translation>Error al guardar: </translation>
    </message>
    <message>
        <source>This is not a plain file, so a flow cannot be saved over it.</source>
        <translation>No es un archivo normal, así que no se puede guardar un diagrama encima.</translation>
    </message>
    <message>
        <source>Project </source>
        <translation>El proyecto </translation>
    </message>
    <message>
        <source> isn&apos;t saved!</source>
        <translation> no está guardado.</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>DocumentRecoveryDialog</name>
    <message>
        <source>Document Recovery</source>
        <translation>Recuperación de documentos</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Flows (*.ztp)</source>
        <translation>Diagramas (*.ztp)</translation>
    </message>
    <message>
        <source>Zentrel ended without saving these flows. Recover a flow to go on with it, save it elsewhere, or discard it. Flows you leave here are offered again at the next start.</source>
        <translation>Zentrel se cerró sin guardar estos diagramas. Recupere un diagrama para seguir con él, guárdelo en otro lugar o descártelo. Los diagramas que deje aquí se ofrecerán de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Original changed since</source>
        <translation>Original cambiado desde entonces</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The recovered flow could not be saved as %1: %2</source>
        <translation>No se pudo guardar el diagrama recuperado como %1: %2</translation>
    </message>
</context>
<context>
    <name>EditBlockCommand</name>
    <message>
        <source>Edit Block</source>
        <translation>Editar bloque</translation>
    </message>
</context>
<context>
    <name>EditorRunHost</name>
    <message>
        <source>The run ended in %1 at block %2. %3 is shown again with its unsaved changes.</source>
        <translation>La ejecución terminó en %1, en el bloque %2. %3 se muestra de nuevo con sus cambios sin guardar.</translation>
    </message>
    <message>
        <source>The run ended in %1. %2 is shown again with its unsaved changes.</source>
        <translation>La ejecución terminó en %1. %2 se muestra de nuevo con sus cambios sin guardar.</translation>
    </message>
</context>
<context>
    <name>EngineFault</name>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada o argumento no válido</translation>
    </message>
    <message>
        <source>Out of string space</source>
        <translation>No queda espacio para texto</translation>
    </message>
</context>
<context>
    <name>EquationDialog</name>
    <message>
        <source>Equation</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Compare two values</source>
        <translation>Comparar dos valores</translation>
    </message>
    <message>
        <source>Condition as an expression:</source>
        <translation>Condición como expresión:</translation>
    </message>
</context>
<context>
    <name>ExampleFlow</name>
    <message>
        <source>Factorial Calculation (Recursive)</source>
        <translation>Cálculo del factorial (recursivo)</translation>
    </message>
    <message>
        <source>Factorial Calculation (Loop)</source>
        <translation>Cálculo del factorial (bucle)</translation>
    </message>
    <message>
        <source>Exponent Calculation (Recursive)</source>
        <translation>Cálculo de potencias (recursivo)</translation>
    </message>
    <message>
        <source>Simple Window and Print</source>
        <translation>Ventana sencilla con salida</translation>
    </message>
    <message>
        <source>A basic Image-Map application for the Web</source>
        <translation>Un mapa de imagen sencillo para la web</translation>
    </message>
    <message>
        <source>Window with picture and line drawing</source>
        <translation>Ventana con imagen y líneas</translation>
    </message>
    <message>
        <source>Hello World</source>
        <translation>Hola mundo</translation>
    </message>
    <message>
        <source>String Compare</source>
        <translation>Comparar textos</translation>
    </message>
    <message>
        <source>Conditional Execution</source>
        <translation>Ejecución condicional</translation>
    </message>
    <message>
        <source>String Concatenation</source>
        <translation>Unir textos</translation>
    </message>
    <message>
        <source>Simple Loop 1</source>
        <translation>Bucle sencillo 1</translation>
    </message>
    <message>
        <source>Simple Loop 2</source>
        <translation>Bucle sencillo 2</translation>
    </message>
    <message>
        <source>Function Call</source>
        <translation>Llamada a función</translation>
    </message>
    <message>
        <source>Test of Screen Scrolling</source>
        <translation>Prueba de desplazamiento de pantalla</translation>
    </message>
    <message>
        <source>Basic SQL test</source>
        <translation>Prueba sencilla de SQL</translation>
    </message>
</context>
<context>
    <name>ExecutableMaker</name>
    <message>
        <source>Cannot read </source>
        <translation>No se puede leer </translation>
    </message>
    <message>
        <source>Cannot write </source>
        <translation>No se puede escribir </translation>
    </message>
    <message>
        <source>Cannot make </source>
        <translation>No se puede hacer ejecutable </translation>
    </message>
    <message>
        <source> executable.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> is a folder, not a file name.</source>
        <translation> es una carpeta, no un nombre de archivo.</translation>
    </message>
    <message>
        <source>The program and its settings file would both be </source>
        <translation>El programa y su archivo de configuración serían ambos </translation>
    </message>
    <message>
        <source>; choose a name that does not end in .ini.</source>
        <translation>; elige un nombre que no termine en .ini.</translation>
    </message>
    <message>
        <source>The folder </source>
        <translation>La carpeta </translation>
    </message>
    <message>
        <source> does not exist. Choose a folder of your own for the program.</source>
        <translation> no existe. Elige una carpeta tuya para el programa.</translation>
    </message>
    <message>
        <source> cannot be written. Choose a folder of your own for the program.</source>
        <translation> no admite escritura. Elige una carpeta tuya para el programa.</translation>
    </message>
    <message>
        <source> is the running program itself.</source>
        <translation> es el propio programa en marcha.</translation>
    </message>
    <message>
        <source>Cannot write the settings file </source>
        <translation>No se puede escribir el archivo de configuración </translation>
    </message>
    <message>
        <source>Cannot create the folder of </source>
        <translation>No se puede crear la carpeta de </translation>
    </message>
    <message>
        <source>Cannot create the link </source>
        <translation>No se puede crear el enlace </translation>
    </message>
</context>
<context>
    <name>ExecutionEngine</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>. ERROR CATCHED: </source>
        <translation>. ERROR CAPTURADO: </translation>
    </message>
    <message>
        <source>Source: </source>
        <translation>Origen: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>Error number: </source>
        <translation>Número de error: </translation>
    </message>
    <message>
        <source>Block: </source>
        <translation>Bloque: </translation>
    </message>
    <message>
        <source> - not found!</source>
        <translation> - ¡no encontrado!</translation>
    </message>
    <message>
        <source> - NOT CONNECTED!</source>
        <translation> - ¡NO ESTÁ CONECTADO!</translation>
    </message>
    <message>
        <source> - no connection with: </source>
        <translation> - ninguna conexión con: </translation>
    </message>
    <message>
        <source>timerRunner_Timer(). UNKNOWN ACTION!: </source>
        <translation>timerRunner_Timer(). ¡ACCIÓN DESCONOCIDA!: </translation>
    </message>
    <message>
        <source>Wrong function call - cannot read parameters from stack.</source>
        <translation>Llamada a función incorrecta: no se pueden leer los parámetros de la pila.</translation>
    </message>
    <message>
        <source> - input ended, no line to read!</source>
        <translation> - la entrada terminó, ¡no hay más líneas que leer!</translation>
    </message>
    <message>
        <source>This operation requires</source>
        <translation>Para esta operación</translation>
    </message>
    <message>
        <source>window to be loaded!</source>
        <translation>¡hay que cargar una ventana!</translation>
    </message>
    <message>
        <source>Function not connected!</source>
        <translation>¡La función no está conectada!</translation>
    </message>
    <message>
        <source>Cannot load function: </source>
        <translation>No se puede cargar la función: </translation>
    </message>
    <message>
        <source>Cannot return to calling function</source>
        <translation>No se puede volver a la función que llamó</translation>
    </message>
    <message>
        <source>Stack contains wrong data for return IP: </source>
        <translation>La pila tiene datos incorrectos para el IP de retorno: </translation>
    </message>
    <message>
        <source>Stack contains wrong data for return CS: </source>
        <translation>La pila tiene datos incorrectos para el CS de retorno: </translation>
    </message>
</context>
<context>
    <name>Expression</name>
    <message>
        <source>cannot read the expression at character %1: %2</source>
        <translation>no se puede leer la expresión en el carácter %1: %2</translation>
    </message>
    <message>
        <source>a variable or an element expected</source>
        <translation>se esperaba una variable o un elemento</translation>
    </message>
    <message>
        <source>the expression is empty</source>
        <translation>la expresión está vacía</translation>
    </message>
    <message>
        <source>an operator expected</source>
        <translation>se esperaba un operador</translation>
    </message>
    <message>
        <source>an operand expected</source>
        <translation>se esperaba un operando</translation>
    </message>
    <message>
        <source>the text is not closed</source>
        <translation>el texto no está cerrado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not expected</source>
        <translation>no se esperaba «%1»</translation>
    </message>
    <message>
        <source>the expression is nested too deeply</source>
        <translation>la expresión está anidada demasiado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expected</source>
        <translation>se esperaba «%1»</translation>
    </message>
    <message>
        <source>unknown function %1</source>
        <translation>función desconocida %1</translation>
    </message>
    <message>
        <source>%1 takes 1 argument</source>
        <translation>%1 lleva 1 argumento</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments</source>
        <translation>%1 lleva %2 argumentos</translation>
    </message>
</context>
<context>
    <name>ExpressionCheck</name>
    <message>
        <source>a name expected</source>
        <translation>se esperaba un nombre</translation>
    </message>
    <message>
        <source>Click to put the cursor at the mistake</source>
        <translation>Haz clic para poner el cursor en el error</translation>
    </message>
</context>
<context>
    <name>ExpressionEvaluator</name>
    <message>
        <source>a variable or an element expected</source>
        <translation>se esperaba una variable o un elemento</translation>
    </message>
    <message>
        <source>an element of %1 cannot hold an array</source>
        <translation>un elemento de %1 no puede contener un array</translation>
    </message>
    <message>
        <source>the size of the array %1 must be a whole number from 0 to 10,000,000, not %2</source>
        <translation>el tamaño del array %1 debe ser un número entero de 0 a 10.000.000, no %2</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un array</translation>
    </message>
    <message>
        <source>the array %1 is used as a number</source>
        <translation>el array %1 se usa como número</translation>
    </message>
    <message>
        <source>an array is used as a number</source>
        <translation>un array se usa como número</translation>
    </message>
    <message>
        <source>the variable %1 is not defined</source>
        <translation>la variable %1 no está definida</translation>
    </message>
    <message>
        <source>%1 is not an array</source>
        <translation>%1 no es un array</translation>
    </message>
    <message>
        <source>the index %1 of the array %2 is not a whole number</source>
        <translation>el índice %1 del array %2 no es un número entero</translation>
    </message>
    <message>
        <source>the index %1 is outside the array %2 of size %3</source>
        <translation>el índice %1 está fuera del array %2 de tamaño %3</translation>
    </message>
</context>
<context>
    <name>FlowCheckCommand</name>
    <message>
        <source>Check Flow</source>
        <translation>Revisar diagrama</translation>
    </message>
    <message>
        <source>Check Before Run</source>
        <translation>Revisar antes de ejecutar</translation>
    </message>
    <message>
        <source>Check Flow: no problems found.</source>
        <translation>Revisar diagrama: no se encontraron problemas.</translation>
    </message>
</context>
<context>
    <name>FlowChecker</name>
    <message>
        <source>Line #%1 has wrong FROM</source>
        <translation>La conexión n.º %1 tiene un DESDE incorrecto</translation>
    </message>
    <message>
        <source>Line #%1 has wrong TO</source>
        <translation>La conexión n.º %1 tiene un HASTA incorrecto</translation>
    </message>
    <message>
        <source>Block: START - not found!</source>
        <translation>Bloque: START - ¡no encontrado!</translation>
    </message>
    <message>
        <source>Block: %1 - UNKNOWN ACTION!: %2</source>
        <translation>Bloque: %1 - ¡ACCIÓN DESCONOCIDA!: %2</translation>
    </message>
    <message>
        <source>Block: %1 - a connection leads into START from: %2</source>
        <translation>Bloque: %1 - una conexión entra en START desde: %2</translation>
    </message>
    <message>
        <source>Block: %1 - flow file not found: %2</source>
        <translation>Bloque: %1 - archivo de diagrama no encontrado: %2</translation>
    </message>
    <message>
        <source>Block: %1 - no connection with: %2</source>
        <translation>Bloque: %1 - ninguna conexión con: %2</translation>
    </message>
    <message>
        <source>Block: %1 - %2 connections with: %3, only the first is followed</source>
        <translation>Bloque: %1 - %2 conexiones con: %3, solo se sigue la primera</translation>
    </message>
    <message>
        <source>Block: %1 - %2</source>
        <translation>Bloque: %1 - %2</translation>
    </message>
    <message>
        <source>Block: %1 - NOT CONNECTED!</source>
        <translation>Bloque: %1 - ¡NO ESTÁ CONECTADO!</translation>
    </message>
    <message>
        <source>Block: %1 - %2 connections out, only the first is followed</source>
        <translation>Bloque: %1 - %2 conexiones de salida, solo se sigue la primera</translation>
    </message>
    <message>
        <source>Block: %1 - never reached from START</source>
        <translation>Bloque: %1 - nunca se alcanza desde START</translation>
    </message>
    <message>
        <source>Block: %1 - a connection leads out of STOP to: %2</source>
        <translation>Bloque: %1 - una conexión sale de STOP hacia: %2</translation>
    </message>
</context>
<context>
    <name>FlowFileCache</name>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file is more than %1 bytes long.</source>
        <translation>El archivo ocupa más de %1 bytes.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than a flow can be (%2 bytes).</source>
        <translation>El archivo ocupa %1 bytes, más de lo que puede ocupar un diagrama (%2 bytes).</translation>
    </message>
    <message>
        <source>This is not a plain file, so it cannot be a flow.</source>
        <translation>No es un archivo normal, así que no puede ser un diagrama.</translation>
    </message>
</context>
<context>
    <name>FlowFileReader</name>
    <message>
        <source>Line %1: the file ends where %2 was expected.</source>
        <translation>Línea %1: el archivo termina donde se esperaba %2.</translation>
    </message>
    <message>
        <source>Line %1: the number in &quot;%2&quot; does not fit %3.</source>
        <translation>Línea %1: el número de «%2» no sirve para %3.</translation>
    </message>
    <message>
        <source>Line %1: the number does not fit %2.</source>
        <translation>Línea %1: el número no sirve para %2.</translation>
    </message>
    <message>
        <source>the number of blocks</source>
        <translation>el número de bloques</translation>
    </message>
    <message>
        <source>the number of connections</source>
        <translation>el número de conexiones</translation>
    </message>
    <message>
        <source>the %1 of block %2</source>
        <translation>%1 del bloque %2</translation>
    </message>
    <message>
        <source>the first separator line</source>
        <translation>la primera línea separadora</translation>
    </message>
    <message>
        <source>the second separator line</source>
        <translation>la segunda línea separadora</translation>
    </message>
    <message>
        <source>the blocks of connection %1</source>
        <translation>los bloques de la conexión %1</translation>
    </message>
    <message>
        <source>Line %1: connection %2 has no comma between its two blocks.</source>
        <translation>Línea %1: a la conexión %2 le falta la coma entre sus dos bloques.</translation>
    </message>
    <message>
        <source>the reserved line of connection %1</source>
        <translation>la línea reservada de la conexión %1</translation>
    </message>
    <message>
        <source>the caption of connection %1</source>
        <translation>el rótulo de la conexión %1</translation>
    </message>
</context>
<context>
    <name>FunctionDialog</name>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Function name:</source>
        <translation>Nombre de la función:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parámetros:</translation>
    </message>
    <message>
        <source>Store result in:</source>
        <translation>Guardar resultado en:</translation>
    </message>
</context>
<context>
    <name>GUI_Collection</name>
    <message>
        <source>Trying to add wrong object: </source>
        <translation>No se puede añadir este objeto: </translation>
    </message>
    <message>
        <source>Trying to add a second object with the name: </source>
        <translation>Ya existe un objeto con el nombre: </translation>
    </message>
</context>
<context>
    <name>GeneralOptionsDialog</name>
    <message>
        <source>General Options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Local Variables:</source>
        <translation>Variables locales:</translation>
    </message>
    <message>
        <source>Example:   a,b,c </source>
        <translation>Ejemplo:   a,b,c </translation>
    </message>
    <message>
        <source>Local variables are stored in stack before running current flow, and restored when flow ends.</source>
        <translation>Las variables locales se guardan en la pila antes de ejecutar el diagrama y se recuperan cuando termina.</translation>
    </message>
</context>
<context>
    <name>GuiKind</name>
    <message>
        <source>text area</source>
        <translation>área de texto</translation>
    </message>
    <message>
        <source>text box</source>
        <translation>cuadro de texto</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Cannot open help file, make sure program that reads HTML files is installed on your system.</source>
        <translation>No se puede abrir la ayuda. Comprueba que haya instalado un programa que lea archivos HTML.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source> Help</source>
        <translation> Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
</context>
<context>
    <name>JavaExportDialog</name>
    <message>
        <source> !!!!!!!          the file will be in the same folder         !!!!!!!!    </source>
        <translation> !!!!!!!          el archivo quedará en la misma carpeta         !!!!!!!!    </translation>
    </message>
    <message>
        <source>Make GuiTest.java</source>
        <translation>Crear GuiTest.java</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Block not selected!</source>
        <translation>¡No hay ningún bloque seleccionado!</translation>
    </message>
    <message>
        <source>Cannot write </source>
        <translation>No se puede escribir </translation>
    </message>
    <message>
        <source> in </source>
        <translation> en </translation>
    </message>
    <message>
        <source>File created:   GuiTest.java</source>
        <translation>Archivo creado:   GuiTest.java</translation>
    </message>
    <message>
        <source>Now do this: </source>
        <translation>Ahora haz esto: </translation>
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
        <translation>¡¡¡¡No se puede conectar!!!!</translation>
    </message>
    <message>
        <source>Cannot determine which arrow to delete.</source>
        <translation>No está claro qué flecha hay que borrar.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>id#</source>
        <translation>n.º</translation>
    </message>
    <message>
        <source>Load GUI</source>
        <translation>Cargar ventana</translation>
    </message>
    <message>
        <source>Automatic Connect</source>
        <translation>Conectar solo</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Two objects should be selected!</source>
        <translation>¡Hay que seleccionar dos bloques!</translation>
    </message>
    <message>
        <source>Already connected!</source>
        <translation>¡Ya están conectados!</translation>
    </message>
    <message>
        <source>Block not selected!</source>
        <translation>¡No hay ningún bloque seleccionado!</translation>
    </message>
    <message>
        <source> can not be edited!</source>
        <translation> no se puede editar.</translation>
    </message>
    <message>
        <source>Edit not supported yet for function: </source>
        <translation>Todavía no se puede editar la función: </translation>
    </message>
    <message>
        <source>. sorry</source>
        <translation>. Lo sentimos</translation>
    </message>
    <message>
        <source>Error loading example: </source>
        <translation>Error al abrir el ejemplo: </translation>
    </message>
    <message>
        <source>Change Shape</source>
        <translation>Cambiar forma</translation>
    </message>
    <message>
        <source>Change Back Color</source>
        <translation>Cambiar color de fondo</translation>
    </message>
    <message>
        <source>Change Text Color</source>
        <translation>Cambiar color del texto</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Cambiar color del borde</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Add Caption To Line</source>
        <translation>Poner rótulo a la conexión</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Borrar conexión</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Borrar bloque</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language changes the next time Zentrel starts.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Zentrel.</translation>
    </message>
    <message>
        <source>Cannot write the settings file:</source>
        <translation>No se puede escribir el archivo de configuración:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Make Executable...</source>
        <translation>Crear programa...</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Exportar imagen...</translation>
    </message>
    <message>
        <source>Export Python...</source>
        <translation>Exportar a Python...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Delete Blocks</source>
        <translation>Borrar bloques</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>The flow %1 is no longer there; it has been taken off Recent Flows.</source>
        <translation>El diagrama %1 ya no existe; se ha quitado de «Diagramas recientes».</translation>
    </message>
    <message>
        <source>Recent Flows</source>
        <translation>Diagramas recientes</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual Size (100%)</source>
        <translation>Tamaño real (100 %)</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Place Block</source>
        <translation>Colocar bloque</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Export Python</source>
        <translation>Exportar a Python</translation>
    </message>
    <message>
        <source>The Python program is made from the saved flow. Save the flow now?</source>
        <translation>El programa Python se genera a partir del diagrama guardado. ¿Guardar el diagrama ahora?</translation>
    </message>
</context>
<context>
    <name>MakeExecutableDialog</name>
    <message>
        <source>Creation of an Executable File</source>
        <translation>Crear un programa ejecutable</translation>
    </message>
    <message>
        <source>Select Start-up flow:</source>
        <translation>Elige el diagrama inicial:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select start-up flow!</source>
        <translation>¡Elige el diagrama inicial!</translation>
    </message>
    <message>
        <source>Error making executable: </source>
        <translation>Error al crear el programa: </translation>
    </message>
    <message>
        <source>The program is ready. Written:
</source>
        <translation>El programa está listo. Se escribió:
</translation>
    </message>
    <message>
        <source>Zentrel Projects (*.ztp)</source>
        <translation>Proyectos de Zentrel (*.ztp)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>MessageVariableDialog</name>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Variable Name:</source>
        <translation>Nombre de variable:</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
</context>
<context>
    <name>MoveBlocksCommand</name>
    <message>
        <source>Move Block</source>
        <translation>Mover bloque</translation>
    </message>
    <message>
        <source>Move Blocks</source>
        <translation>Mover bloques</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Keep a recovery copy of unsaved changes</source>
        <translation>Guardar una copia de recuperación de los cambios sin guardar</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Cada:</translation>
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
        <translation>Salida</translation>
    </message>
</context>
<context>
    <name>PaletteTool</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Conditional Junction</source>
        <translation>Bifurcación</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Unión</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ent</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>If</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Ven</translation>
    </message>
</context>
<context>
    <name>PictureBox</name>
    <message>
        <source>This is not a plain file, so it cannot be a picture</source>
        <translation>No es un archivo normal, así que no puede ser una imagen</translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
</context>
<context>
    <name>ProgramWindowHost</name>
    <message>
        <source>This operation requires</source>
        <translation>Para esta operación</translation>
    </message>
    <message>
        <source>window to be loaded!</source>
        <translation>¡hay que cargar una ventana!</translation>
    </message>
</context>
<context>
    <name>QtEditorPrompts</name>
    <message>
        <source>Zentrel Projects (*.ztp)</source>
        <translation>Proyectos de Zentrel (*.ztp)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image, double size (*.png)</source>
        <translation>Imagen PNG, tamaño doble (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Export Python</source>
        <translation>Exportar a Python</translation>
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
        <translation>Cambiar color de fondo</translation>
    </message>
    <message>
        <source>Change Text Color</source>
        <translation>Cambiar color del texto</translation>
    </message>
    <message>
        <source>Change Border Color</source>
        <translation>Cambiar color del borde</translation>
    </message>
</context>
<context>
    <name>ReconnectCommand</name>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
</context>
<context>
    <name>RecoverySession</name>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The lock %1 cannot be taken.</source>
        <translation>No se puede tomar el bloqueo %1.</translation>
    </message>
</context>
<context>
    <name>ResizeBlockCommand</name>
    <message>
        <source>Change Size</source>
        <translation>Cambiar tamaño</translation>
    </message>
</context>
<context>
    <name>RunBar</name>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Pila</translation>
    </message>
    <message>
        <source>Vars</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Lets the paused run go on at the delay set beside it. To go one block at a time, use Step Over (F10) or Step Into (F11).</source>
        <translation>Deja que la ejecución en pausa siga con la espera fijada al lado. Para avanzar bloque a bloque, use Saltar (F10) o Entrar (F11).</translation>
    </message>
</context>
<context>
    <name>ScreenWindow</name>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Clear Screen</source>
        <translation>Borrar pantalla</translation>
    </message>
</context>
<context>
    <name>SizeDialog</name>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>ancho:</translation>
    </message>
    <message>
        <source>height:</source>
        <translation>alto:</translation>
    </message>
</context>
<context>
    <name>SqlRunner</name>
    <message>
        <source>Could not find file &apos;</source>
        <translation>No se encontró el archivo &apos;</translation>
    </message>
    <message>
        <source>Cannot open &apos;</source>
        <translation>No se puede abrir &apos;</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>No hay ninguna base de datos abierta.</translation>
    </message>
    <message>
        <source>The SQL text holds no statement.</source>
        <translation>El texto SQL no contiene ninguna instrucción.</translation>
    </message>
    <message>
        <source>Only one SQL statement can run at a time.</source>
        <translation>Solo se puede ejecutar una instrucción SQL a la vez.</translation>
    </message>
    <message>
        <source>The database is opened read-only; this statement would change it.</source>
        <translation>La base de datos está abierta solo para lectura; esta instrucción la cambiaría.</translation>
    </message>
    <message>
        <source>The statement returns no records.</source>
        <translation>La instrucción no devuelve registros.</translation>
    </message>
    <message>
        <source>The result has more than %1 records.</source>
        <translation>El resultado tiene más de %1 registros.</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Hay </translation>
    </message>
    <message>
        <source> records containing </source>
        <translation> registros con </translation>
    </message>
    <message>
        <source> fields in the recordset.</source>
        <translation> campos en el resultado.</translation>
    </message>
</context>
<context>
    <name>StackWindow</name>
    <message>
        <source>Stack</source>
        <translation>Pila</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>Finished: reached Stop</source>
        <translation>Terminado: se llegó al bloque Fin</translation>
    </message>
    <message>
        <source>Ended: stopped</source>
        <translation>Finalizado: detenido</translation>
    </message>
    <message>
        <source>Ended: </source>
        <translation>Finalizado: </translation>
    </message>
    <message>
        <source>Waiting for input</source>
        <translation>Esperando una entrada</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>En pausa en %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>%1: formula %2 = %3</source>
        <translation>%1: fórmula %2 = %3</translation>
    </message>
    <message>
        <source>%1: array %2 of %3 elements</source>
        <translation>%1: arreglo %2 de %3 elementos</translation>
    </message>
    <message>
        <source>%1: condition %2</source>
        <translation>%1: condición %2</translation>
    </message>
</context>
<context>
    <name>SwapBranchesCommand</name>
    <message>
        <source>Swap YES and NO</source>
        <translation>Intercambiar SÍ y NO</translation>
    </message>
</context>
<context>
    <name>TidyLayout</name>
    <message>
        <source>Tidy Up could not lay the flow out; it is left as it was.</source>
        <translation>Ordenar no pudo disponer el flujo; se deja como estaba.</translation>
    </message>
</context>
<context>
    <name>TidyUpCommand</name>
    <message>
        <source>Tidy Up</source>
        <translation>Ordenar</translation>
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
        <translation> - ¡no está definida!</translation>
    </message>
</context>
<context>
    <name>VariablesWindow</name>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
</context>
<context>
    <name>WindowEditor</name>
    <message>
        <source>Window Editor</source>
        <translation>Editor de ventanas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> Properties </source>
        <translation> Propiedades </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Caption: </source>
        <translation>Rótulo: </translation>
    </message>
    <message>
        <source> Events </source>
        <translation> Eventos </translation>
    </message>
    <message>
        <source>Left Click:</source>
        <translation>Clic izquierdo:</translation>
    </message>
    <message>
        <source>Right Click:</source>
        <translation>Clic derecho:</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Text Area</source>
        <translation>Área de texto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>On Load:</source>
        <translation>Al cargar:</translation>
    </message>
    <message>
        <source>On Resize:</source>
        <translation>Al cambiar tamaño:</translation>
    </message>
    <message>
        <source>Java Export...</source>
        <translation>Exportar a Java...</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Hay </translation>
    </message>
    <message>
        <source> components with name: </source>
        <translation> elementos con el nombre: </translation>
    </message>
    <message>
        <source>All components should have unique names!</source>
        <translation>¡Cada elemento necesita un nombre distinto!</translation>
    </message>
    <message>
        <source>Block not selected!</source>
        <translation>¡No hay ningún bloque seleccionado!</translation>
    </message>
</context>
<context>
    <name>WindowStatements</name>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>El objeto no admite esta propiedad o método</translation>
    </message>
    <message>
        <source>Overflow: the value is out of the range of positions and sizes</source>
        <translation>Desbordamiento: el valor está fuera del rango de posiciones y tamaños</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>LINE needs four numbers: x1,y1,x2,y2</source>
        <translation>LINE necesita cuatro números: x1,y1,x2,y2</translation>
    </message>
    <message>
        <source>Object to object assignment is not supported yet!</source>
        <translation>¡Todavía no se puede asignar un objeto a otro!</translation>
    </message>
    <message>
        <source>Property not available for reading!</source>
        <translation>¡Esta propiedad no se puede leer!</translation>
    </message>
    <message>
        <source>Property not found!</source>
        <translation>¡Propiedad no encontrada!</translation>
    </message>
    <message>
        <source>Cannot do: </source>
        <translation>No se puede hacer: </translation>
    </message>
    <message>
        <source>Object with name: </source>
        <translation>El objeto con nombre: </translation>
    </message>
    <message>
        <source>not found on current window.</source>
        <translation>no está en la ventana actual.</translation>
    </message>
    <message>
        <source>This window&apos;s property isn&apos;t</source>
        <translation>Esta propiedad de la ventana</translation>
    </message>
    <message>
        <source>available for reading!</source>
        <translation>¡no se puede leer!</translation>
    </message>
    <message>
        <source>Error in object definition: </source>
        <translation>Error en la definición del objeto: </translation>
    </message>
</context>
<context>
    <name>Zentrel</name>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>window</source>
        <translation>ventana</translation>
    </message>
    <message>
        <source>input</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>output</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>espera</translation>
    </message>
    <message>
        <source>button</source>
        <translation>botón</translation>
    </message>
    <message>
        <source>array of</source>
        <translation>arreglo de</translation>
    </message>
</context>
</TS>
