<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Caption</name>
    <message>
        <source>Son paralelos</source>
        <translation>They are parallel</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
Frontal</source>
        <translation>Intersection of
horizontal and
frontal planes</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal y
Plano de Perfil</source>
        <translation>Intersection of
horizontal and
profile planes</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
p.q.pasa por l.t.</source>
        <translation>Intersection of horizontal
plane and one through
the ground line</translation>
    </message>
    <message>
        <source>Son Paralelos</source>
        <translation>They are parallel</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Horizontal y
Proy. Horizontal</source>
        <translation>Intersection of two
horizontal-projecting
planes</translation>
    </message>
    <message>
        <source>Intersección de 
Horizontal con
Proy. Horizontal</source>
        <translation>Intersection of horizontal
and horizontal-
projecting planes</translation>
    </message>
    <message>
        <source>Interseccion de
Frontal con
Proy. Horizontal</source>
        <translation>Intersection of frontal
and horizontal-
projecting planes</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy. Horizontal
y Plano de Perfil</source>
        <translation>Intersection of
horizontal-projecting
and profile planes</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Horizontal y
p.q.pasa por l.t.</source>
        <translation>Intersection of horizontal-
projecting plane and one
through the ground line</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo 
con Oblicuo</source>
        <translation>Intersection of
two oblique
planes</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Paralelo a l.t.</source>
        <translation>Intersection of oblique
plane and one parallel
to the ground line</translation>
    </message>
    <message>
        <source>Interseccion de 
Plano Oblicuo con
Proy. Vertical</source>
        <translation>Intersection of oblique
and vertical-projecting
planes</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Proy. Horizontal</source>
        <translation>Intersection of oblique
and horizontal-
projecting planes</translation>
    </message>
    <message>
        <source>Intersección de 
Horizontal con
Plano Oblicuo</source>
        <translation>Intersection of
horizontal and
oblique planes</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo 
con Frontal</source>
        <translation>Intersection of
oblique and
frontal planes</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Plano de Perfil</source>
        <translation>Intersection of
oblique and
profile planes</translation>
    </message>
    <message>
        <source>Interseccion de
p. que pasa por 
l.t. con oblicuo</source>
        <translation>Intersection of plane
through the ground line
and oblique plane</translation>
    </message>
    <message>
        <source>Interseccion de 
Paralelo a l.t.con
Paralelo a l.t.</source>
        <translation>Intersection of two
planes parallel to
the ground line</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Vertical con
Paralelo a l.t.</source>
        <translation>Intersection of vertical-
projecting plane and one
parallel to the ground line</translation>
    </message>
    <message>
        <source>Interseccion de
Proy. Horizontal
y Paralelo a l.t.</source>
        <translation>Intersection of horizontal-
projecting plane and one
parallel to the ground line</translation>
    </message>
    <message>
        <source>Intersección de
Horizontal con 
Paralelo a L.T.</source>
        <translation>Intersection of horizontal
plane and one parallel
to the ground line</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Paralelo a l.t.</source>
        <translation>Intersection of frontal
plane and one parallel
to the ground line</translation>
    </message>
    <message>
        <source>Interseccion de
Plano de Perfil
y Paralelo a l.t.</source>
        <translation>Intersection of profile
plane and one parallel
to the ground line</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t.
y paralelo a l.t.</source>
        <translation>Intersection of plane
through the ground line
and one parallel to it</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Plano de Perfil</source>
        <translation>Intersection of
frontal and
profile planes</translation>
    </message>
    <message>
        <source>Interseccion de
Frontal con plano
que pasa por l.t.</source>
        <translation>Intersection of frontal
plane and one through
the ground line</translation>
    </message>
    <message>
        <source>Interseccion de
p.de perfil con p.
que pasa por l.t.</source>
        <translation>Intersection of profile
plane and one through
the ground line</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t y
p.q.pasa por l.t.</source>
        <translation>Intersection of two
planes through
the ground line</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Vertical con
Proy.Vertical</source>
        <translation>Intersection of two
vertical-projecting
planes</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Vertical con
Proy. Horizontal</source>
        <translation>Intersection of vertical-
and horizontal-
projecting planes</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
Proy. Vertical</source>
        <translation>Intersection of
horizontal and vertical-
projecting planes</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Proy. Vertical</source>
        <translation>Intersection of
frontal and vertical-
projecting planes</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Vertical con
Plano de Perfil</source>
        <translation>Intersection of
vertical-projecting
and profile planes</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t.
con proy.Vertical</source>
        <translation>Intersection of vertical-
projecting plane and one
through the ground line</translation>
    </message>
    <message>
        <source>Intersección de
%1
con %2</source>
        <translation>Intersection of
%1
and %2</translation>
    </message>
    <message>
        <source>plano oblicuo</source>
        <translation>oblique plane</translation>
    </message>
    <message>
        <source>p. paralelo a l.t.</source>
        <translation>plane par. to g.l.</translation>
    </message>
    <message>
        <source>p. proy. vertical</source>
        <translation>vert. proj. plane</translation>
    </message>
    <message>
        <source>p. proy. horizontal</source>
        <translation>horiz. proj. plane</translation>
    </message>
    <message>
        <source>plano horizontal</source>
        <translation>horizontal plane</translation>
    </message>
    <message>
        <source>plano frontal</source>
        <translation>frontal plane</translation>
    </message>
    <message>
        <source>plano de perfil</source>
        <translation>profile plane</translation>
    </message>
    <message>
        <source>p. que pasa por l.t.</source>
        <translation>plane through g.l.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>OBLICUO</source>
        <translation>OBLIQUE</translation>
    </message>
    <message>
        <source>PARALELO A L.T.</source>
        <translation>PARALLEL TO THE G.L.</translation>
    </message>
    <message>
        <source>PROY. VERTICAL</source>
        <translation>VERTICAL-PROJECTING</translation>
    </message>
    <message>
        <source>PROY. HORIZONTAL</source>
        <translation>HORIZONTAL-PROJECTING</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>HORIZONTAL</translation>
    </message>
    <message>
        <source>FRONTAL</source>
        <translation>FRONTAL</translation>
    </message>
    <message>
        <source>DE PERFIL</source>
        <translation>PROFILE</translation>
    </message>
    <message>
        <source>QUE CONTIENE A L.T.</source>
        <translation>CONTAINING THE G.L.</translation>
    </message>
    <message>
        <source>oblicuo</source>
        <translation>oblique</translation>
    </message>
    <message>
        <source>paralelo a la línea de tierra</source>
        <translation>parallel to the ground line</translation>
    </message>
    <message>
        <source>proyectante vertical</source>
        <translation>vertical-projecting</translation>
    </message>
    <message>
        <source>proyectante horizontal</source>
        <translation>horizontal-projecting</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>frontal</source>
        <translation>frontal</translation>
    </message>
    <message>
        <source>de perfil</source>
        <translation>profile</translation>
    </message>
    <message>
        <source>que contiene la línea de tierra</source>
        <translation>containing the ground line</translation>
    </message>
    <message>
        <source>OBLICUA</source>
        <translation>OBLIQUE</translation>
    </message>
    <message>
        <source>PARALELA A L.T.</source>
        <translation>PARALLEL TO THE G.L.</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>DE PUNTA</source>
        <translation>PERPENDICULAR TO V</translation>
    </message>
    <message>
        <source>RECTA QUE CORTA A L.T.</source>
        <translation>LINE MEETING THE G.L.</translation>
    </message>
    <message>
        <source>LINEA DE TIERRA</source>
        <translation>GROUND LINE</translation>
    </message>
    <message>
        <source>NO HAY INTERSECCION</source>
        <translation>NO INTERSECTION</translation>
    </message>
    <message>
        <source>Oblicua</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>Obl al H, Obl. al V</source>
        <translation>Obl. to H, Obl. to V</translation>
    </message>
    <message>
        <source>Paralela a L.T.</source>
        <translation>Parallel to the G.L.</translation>
    </message>
    <message>
        <source>Par. al H, V y L.T.</source>
        <translation>Par. to H, V and the G.L.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Perp. al H, Par. al V</source>
        <translation>Perp. to H, Par. to V</translation>
    </message>
    <message>
        <source>De Punta</source>
        <translation>Perpendicular to V</translation>
    </message>
    <message>
        <source>Par. al H, Perp. al V</source>
        <translation>Par. to H, Perp. to V</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Par. al H, Obl. al V</source>
        <translation>Par. to H, Obl. to V</translation>
    </message>
    <message>
        <source>Frontal</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Obl. al H, Par. al V</source>
        <translation>Obl. to H, Par. to V</translation>
    </message>
    <message>
        <source>De Perfil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Obl. al H y V, Perp. a L.T.</source>
        <translation>Obl. to H and V, Perp. to the G.L.</translation>
    </message>
    <message>
        <source>Que corta a L.T.</source>
        <translation>Meeting the G.L.</translation>
    </message>
    <message>
        <source>Obl. al H y V</source>
        <translation>Obl. to H and V</translation>
    </message>
    <message>
        <source>¡No hay intersección!</source>
        <translation>No intersection!</translation>
    </message>
    <message>
        <source>Son paralelos</source>
        <translation>They are parallel</translation>
    </message>
    <message>
        <source>Obl. al H, Obl. al V</source>
        <translation>Obl. to H, Obl. to V</translation>
    </message>
    <message>
        <source>Línea de Tierra</source>
        <translation>Ground Line</translation>
    </message>
    <message>
        <source>Plano %1 y otro plano %1</source>
        <translation>Two planes, both %1</translation>
    </message>
    <message>
        <source>Plano %1 y plano %2</source>
        <translation>Two planes, one %1 and one %2</translation>
    </message>
    <message>
        <source>¿QUE INTERSECCION DA UN PLANO %1 CON OTRO %2 ?</source>
        <translation>WHAT IS THE INTERSECTION OF TWO PLANES, ONE %1 AND THE OTHER %2?</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Intersección de planos</source>
        <translation>Intersection of Planes</translation>
    </message>
    <message>
        <source>Sistema diédrico: cómo se cortan dos planos y qué recta dan</source>
        <translation>Descriptive geometry: how two planes meet and which line they give</translation>
    </message>
    <message>
        <source>diédrico;dibujo técnico;planos;intersección;geometría descriptiva;</source>
        <translation>descriptive geometry;technical drawing;planes;intersection;traces;ground line;</translation>
    </message>
    <message>
        <source>Intersección de planos en el sistema diédrico</source>
        <translation>Intersection of planes in descriptive geometry</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Escribe «merlado-export --help» para ver el uso.</source>
        <translation>Type “merlado-export --help” to see the usage.</translation>
    </message>
    <message>
        <source>«%1» no admite %2</source>
        <translation>“%1” does not take %2</translation>
    </message>
    <message>
        <source>aviso: </source>
        <translation>warning: </translation>
    </message>
    <message>
        <source>estilo desconocido «%1»: usa screen o print</source>
        <translation>unknown style “%1”: use screen or print</translation>
    </message>
    <message>
        <source>«%1» tiene la extensión .%2, pero se escribe en %3: cambia el nombre o da --format</source>
        <translation>“%1” has the extension .%2, but %3 is written: change the name or give --format</translation>
    </message>
    <message>
        <source>falta --output</source>
        <translation>--output is missing</translation>
    </message>
    <message>
        <source>«%1» no es un código de lámina: dos cifras del 1 al 8, una por plano (11 a 88), o «all»</source>
        <translation>“%1” is not a plate code: two digits from 1 to 8, one per plane (11 to 88), or “all”</translation>
    </message>
    <message>
        <source>formato desconocido «%1»: usa png, svg o pdf</source>
        <translation>unknown format “%1”: use png, svg or pdf</translation>
    </message>
    <message>
        <source>«%1» no acaba en .png, .svg ni .pdf: falta --format png|svg|pdf</source>
        <translation>“%1” does not end in .png, .svg or .pdf: --format png|svg|pdf is missing</translation>
    </message>
    <message>
        <source>con «all», --output es una carpeta, no la salida estándar</source>
        <translation>with “all”, --output is a folder, not the standard output</translation>
    </message>
    <message>
        <source>«%1» no vale como escala: un número entero de 1 a %2</source>
        <translation>“%1” is no scale: a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>--scale solo vale para PNG: SVG y PDF ya son nítidos a cualquier tamaño</source>
        <translation>--scale is for PNG only: SVG and PDF are sharp at any size</translation>
    </message>
    <message>
        <source>no se pudo dibujar la lámina %1</source>
        <translation>plate %1 could not be drawn</translation>
    </message>
    <message>
        <source>%1 láminas en %2</source>
        <translation>%1 plates in %2</translation>
    </message>
    <message>
        <source>%1 solo se escribe en PDF, no en «%2»</source>
        <translation>%1 is written in PDF only, not in “%2”</translation>
    </message>
    <message>
        <source>sobra «%1»</source>
        <translation>“%1” is one too many</translation>
    </message>
    <message>
        <source>falta --output FICHERO.pdf</source>
        <translation>--output FILE.pdf is missing</translation>
    </message>
    <message>
        <source>el cuaderno</source>
        <translation>the booklet</translation>
    </message>
    <message>
        <source>Cuaderno de %1 láminas: %2</source>
        <translation>Booklet of %1 plates: %2</translation>
    </message>
    <message>
        <source>la hoja de test</source>
        <translation>the quiz sheet</translation>
    </message>
    <message>
        <source>«%1» no vale como número de preguntas: de 1 a %2</source>
        <translation>“%1” is no number of questions: from 1 to %2</translation>
    </message>
    <message>
        <source>«%1» no vale como semilla: un número entero de 0 a 4294967295</source>
        <translation>“%1” is no seed: a whole number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>Hoja de test de %1 preguntas, semilla %2: %3</source>
        <translation>Quiz sheet of %1 questions, seed %2: %3</translation>
    </message>
    <message>
        <source>--%1 no puede quedar vacío</source>
        <translation>--%1 cannot be left empty</translation>
    </message>
    <message>
        <source>aviso: no se encuentran las fuentes %1: los textos no saldrían legibles</source>
        <translation>warning: the fonts %1 cannot be found: the texts would not be legible</translation>
    </message>
    <message>
        <source>no se escribe nada; instala las fuentes o da --allow-missing-fonts</source>
        <translation>nothing is written; install the fonts or give --allow-missing-fonts</translation>
    </message>
    <message>
        <source>formato desconocido «%1»: usa pdf, png o svg</source>
        <translation>unknown format “%1”: use pdf, png or svg</translation>
    </message>
    <message>
        <source>con --format %1, --output es una carpeta, no la salida estándar</source>
        <translation>with --format %1, --output is a folder, not the standard output</translation>
    </message>
    <message>
        <source>%1 pasos de %2 láminas</source>
        <translation>%1 steps of %2 plates</translation>
    </message>
    <message>
        <source>%1, %2 pasos</source>
        <translation>%1, %2 steps</translation>
    </message>
    <message>
        <source>no se pudieron dibujar los pasos</source>
        <translation>the steps could not be drawn</translation>
    </message>
    <message>
        <source>no se pudo dibujar el paso %1 de la lámina %2</source>
        <translation>step %1 of plate %2 could not be drawn</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Cuaderno de %1 láminas con sus pasos: %2</source>
        <translation>Booklet of %1 plates with their steps: %2</translation>
    </message>
    <message>
        <source>falta la orden: plate, steps, booklet, quiz o model</source>
        <translation>the command is missing: plate, steps, booklet, quiz or model</translation>
    </message>
    <message>
        <source>orden desconocida «%1»: plate, steps, booklet, quiz o model</source>
        <translation>unknown command “%1”: plate, steps, booklet, quiz or model</translation>
    </message>
    <message>
        <source>uso:
  merlado-export plate CÓDIGO|all|FICHERO.merlado [--format png|svg|pdf]
                 [--style screen|print] [--scale N] --output RUTA
  merlado-export steps CÓDIGO|all|FICHERO.merlado [--format pdf|png|svg]
                 [--style screen|print] [--scale N] --output RUTA
  merlado-export booklet --output FICHERO.pdf [--style screen|print] [--steps]
  merlado-export quiz [--questions N] [--seed S] --output FICHERO.pdf
  merlado-export model CÓDIGO|all|FICHERO.merlado [--output FICHERO.json]
  merlado-export --help | --version

plate     Una lámina, o las 36 con «all», tal como la muestra el programa: PNG con sus
          mismos píxeles (625 x 425), o SVG y PDF vectoriales, nítidos a cualquier tamaño.
          CÓDIGO son dos cifras, una por plano: 1 oblicuo, 2 paralelo a la línea de
          tierra, 3 proyectante vertical, 4 proyectante horizontal, 5 horizontal,
          6 frontal, 7 de perfil, 8 que contiene la línea de tierra (11 a 88).
          Con un código, RUTA es el fichero (el formato se deduce de su extensión si
          falta --format); con «all», RUTA es una carpeta que recibe lamina11.png,
          lamina12.png, ... (se crea si no existe; png si falta --format).
steps     La construcción de una lámina paso a paso, para el proyector: un PDF con una
          página apaisada 16:9 por paso (el título de la lámina arriba, la lámina en ese
          paso y debajo «Paso k de n» y lo que se dibuja). Con «all», las 36 láminas en
          un solo PDF, en el orden de sus códigos. Con --format png o svg, RUTA es una
          carpeta (se crea si no existe) que recibe lamina22-paso01.png, ...
booklet   El cuaderno de referencia en PDF (A4): una lámina por página con los dos
          planos, el rótulo, el nombre y la definición de la recta y su respuesta.
          Con --steps, tras cada lámina van sus pasos, seis por página.
quiz      Una hoja de test en PDF con N preguntas al azar (1 a 64, 10 si no se indica),
          las diez respuestas para marcar y las soluciones en la última página.
          Con --seed S (0 a 4294967295) sale siempre la misma hoja; sin ella la
          semilla se toma del reloj y se escribe en la hoja y en la salida.
model     El modelo de construcción de una lámina en JSON (esquema 2): sus planos, sus
          elementos y sus pasos; con «all», un array con los de todas las láminas. Sin
          --output se escribe en la salida estándar.

FICHERO.merlado  Una lámina de dos planos cualesquiera, en JSON (véase «man
          merlado-export»). Lo es un argumento que no es «all» ni solo cifras y que acaba
          en .merlado, lleva «/» o existe. Sin --output, plate escribe NOMBRE.png (o con
          la extensión de --format) y steps NOMBRE-pasos.pdf o NOMBRE-paso01.png, ..., en
          la carpeta actual, con NOMBRE el del fichero sin su extensión. Un fichero que no
          es una lámina válida termina con el estado 2 sin escribir nada.

--style print  dibuja las láminas para papel: fondo blanco, los planos de proyección
          como contornos claros, trazas oscuras, la recta i en negro y los colores de los
          planos como tintas claras; ahorra tinta. «screen» (por omisión) es el aspecto
          del programa.
--scale N  (solo PNG) la lámina o el paso N veces mayor (1 a 8), dibujado a ese
          tamaño y no ampliado: para diapositivas.
--output -  escribe el fichero en la salida estándar. Un nombre cuya extensión no es la
          del formato se rechaza, salvo que se dé --format.
--allow-missing-fonts  escribe aunque falten las fuentes de los textos.
--language CÓDIGO  el idioma de las láminas, las hojas y los mensajes: es, ca, gl, pt o
          en (si no se da, el del sistema). «model» escribe siempre en español.

La paleta pruebas.pal se busca como la busca el programa: en la carpeta actual, luego en
~/.config/merlado y luego en la que se instaló con el programa (share/merlado).
</source>
        <translation>usage:
  merlado-export plate CODE|all|FILE.merlado [--format png|svg|pdf]
                 [--style screen|print] [--scale N] --output PATH
  merlado-export steps CODE|all|FILE.merlado [--format pdf|png|svg]
                 [--style screen|print] [--scale N] --output PATH
  merlado-export booklet --output FILE.pdf [--style screen|print] [--steps]
  merlado-export quiz [--questions N] [--seed S] --output FILE.pdf
  merlado-export model CODE|all|FILE.merlado [--output FILE.json]
  merlado-export --help | --version

plate     One plate, or all 36 with “all”, as the program shows it: PNG with the
          same pixels (625 x 425), or vector SVG and PDF, sharp at any size.
          CODE is two digits, one per plane: 1 oblique, 2 parallel to the ground
          line, 3 vertical-projecting, 4 horizontal-projecting, 5 horizontal,
          6 frontal, 7 profile, 8 containing the ground line (11 to 88).
          With one code, PATH is the file (the format follows from its extension
          when --format is missing); with “all”, PATH is a folder that receives
          lamina11.png, lamina12.png, ... (made if missing; png without --format).
steps     A plate&apos;s construction step by step, for the projector: a PDF with one
          16:9 landscape page per step (the plate&apos;s title at the top, the plate at
          that step and below it “Step k of n” and what is drawn). With “all”, the
          36 plates in one PDF, in the order of their codes. With --format png or
          svg, PATH is a folder (made if missing) that receives lamina22-paso01.png, ...
booklet   The reference booklet in PDF (A4): one plate per page with the two
          planes, the caption, the name and definition of the line and its answer.
          With --steps, each plate is followed by its steps, six to a page.
quiz      A quiz sheet in PDF with N random questions (1 to 64, 10 when not given),
          the ten answers to tick and the answers on the last page.
          With --seed S (0 to 4294967295) the same sheet comes out every time;
          without it the seed is taken from the clock and printed on the sheet
          and the output.
model     A plate&apos;s construction model in JSON (schema 2): its planes, elements
          and steps; with “all”, an array of those of every plate. Without
          --output it goes to the standard output.

FILE.merlado  A plate of any two planes, in JSON (see “man merlado-export”).
          An argument is one when it is neither “all” nor digits alone and it
          ends in .merlado, holds a “/” or exists. Without --output, plate writes
          NAME.png (or with the extension of --format) and steps NAME-pasos.pdf or
          NAME-paso01.png, ..., in the current folder, NAME being the file&apos;s name
          without its extension. A file that is not a valid plate ends with
          status 2 and nothing written.

--style print  draws the plates for paper: white ground, the projection planes as
          light outlines, dark traces, the line i in black and the planes&apos; colours
          as light tints; it saves ink. “screen” (the default) is the program&apos;s look.
--scale N  (PNG only) the plate or step N times larger (1 to 8), drawn at that size
          and not enlarged: for slides.
--output -  writes the file to the standard output. A name whose extension is not
          the format&apos;s is refused, unless --format is given.
--allow-missing-fonts  writes even when the fonts of the texts are missing.
--language CODE  the language of the plates, sheets and messages: es, ca, gl, pt or
          en (when not given, the system&apos;s). “model” always writes Spanish.

The palette pruebas.pal is looked for as the program looks for it: in the current
folder, then in ~/.config/merlado and then in the one installed with the program
(share/merlado).
</translation>
    </message>
    <message>
        <source>«%1» no es un código de lámina (11 a 88), ni «all», ni un fichero de lámina (FICHERO.merlado)</source>
        <translation>“%1” is neither a plate code (11 to 88), nor “all”, nor a plate file (FILE.merlado)</translation>
    </message>
    <message>
        <source>falta el código de la lámina (11 a 88), «all» o un fichero de lámina</source>
        <translation>the plate code (11 to 88), “all” or a plate file is missing</translation>
    </message>
    <message>
        <source>sobra «%1»: se exporta un código, «all» o un fichero de lámina</source>
        <translation>“%1” is one too many: one code, “all” or one plate file is exported</translation>
    </message>
    <message>
        <source>aviso: %1: la lámina no se lee bien: %2</source>
        <translation>warning: %1: the plate does not read well: %2</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>%1 y %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>No se encuentra la paleta %1; se ha buscado en %2.</source>
        <translation>The palette %1 cannot be found; it was looked for in %2.</translation>
    </message>
    <message>
        <source>La paleta «%1» está incompleta: tiene menos de 16 colores (48 bytes).</source>
        <translation>The palette “%1” is incomplete: it has fewer than 16 colours (48 bytes).</translation>
    </message>
    <message>
        <source>«%1» es una carpeta, no un fichero de paleta.</source>
        <translation>“%1” is a folder, not a palette file.</translation>
    </message>
    <message>
        <source>«%1» es una tubería con nombre (FIFO), no un fichero de paleta.</source>
        <translation>“%1” is a named pipe (FIFO), not a palette file.</translation>
    </message>
    <message>
        <source>«%1» es un socket, no un fichero de paleta.</source>
        <translation>“%1” is a socket, not a palette file.</translation>
    </message>
    <message>
        <source>«%1» es un dispositivo, no un fichero de paleta.</source>
        <translation>“%1” is a device, not a palette file.</translation>
    </message>
    <message>
        <source>No tienes permiso para leer la paleta «%1».</source>
        <translation>You do not have permission to read the palette “%1”.</translation>
    </message>
    <message>
        <source>«%1» es un enlace simbólico que vuelve sobre sí mismo y no lleva a ningún fichero.</source>
        <translation>“%1” is a symbolic link that loops back on itself and leads to no file.</translation>
    </message>
    <message>
        <source>«%1» no es un fichero normal.</source>
        <translation>“%1” is not a regular file.</translation>
    </message>
    <message>
        <source>No se puede leer la paleta «%1»: %2.</source>
        <translation>The palette “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Merlado sigue con los colores leídos y los de por omisión para el resto.</source>
        <translation>Merlado carries on with the colours read and the default ones for the rest.</translation>
    </message>
    <message>
        <source>Merlado sigue con los colores por omisión.</source>
        <translation>Merlado carries on with the default colours.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>A file&apos;s name quoted, as the language quotes names</extracomment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>PlaneChecks</name>
    <message>
        <source>el punto de %1 en la línea de tierra</source>
        <translation>the point of %1 on the ground line</translation>
    </message>
    <message>
        <source>el ángulo de la traza vertical de %1</source>
        <translation>the angle of the vertical trace of %1</translation>
    </message>
    <message>
        <source>el ángulo de la traza horizontal de %1</source>
        <translation>the angle of the horizontal trace of %1</translation>
    </message>
    <message>
        <source>la cota de %1</source>
        <translation>the height of %1</translation>
    </message>
    <message>
        <source>el alejamiento de %1</source>
        <translation>the depth of %1</translation>
    </message>
    <message>
        <source>el ángulo de %1 con el plano horizontal</source>
        <translation>the angle of %1 with the horizontal plane</translation>
    </message>
    <message>
        <source>el punto A de %1</source>
        <translation>point A of %1</translation>
    </message>
    <message>
        <source>la ecuación de %1</source>
        <translation>the equation of %1</translation>
    </message>
    <message>
        <source>un plano %1 no lleva %2</source>
        <translation>a plane of kind %1 does not take %2</translation>
    </message>
    <message>
        <source>falta %1</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 is not a finite number</translation>
    </message>
    <message>
        <source>%1 está fuera del intervalo de -%2 a %2</source>
        <translation>%1 is outside the range from -%2 to %2</translation>
    </message>
    <message>
        <source>%1 no puede ser 0</source>
        <translation>%1 cannot be 0</translation>
    </message>
    <message>
        <source>%1 debe estar entre 0 y 180 grados</source>
        <translation>%1 must be between 0 and 180 degrees</translation>
    </message>
    <message>
        <source>%1 debe ser de 90 grados en un plano %2</source>
        <translation>%1 must be 90 degrees in a plane of kind %2</translation>
    </message>
    <message>
        <source>%1 es de 90 grados: %2 sería un plano %3, no %4</source>
        <translation>%1 is 90 degrees: %2 would be a plane of kind %3, not %4</translation>
    </message>
    <message>
        <source>%1 se da por su ángulo con el plano horizontal o por un punto, no por ambos</source>
        <translation>%1 is given by its angle with the horizontal plane or by a point, not by both</translation>
    </message>
    <message>
        <source>falta el ángulo de %1 con el plano horizontal o un punto suyo</source>
        <translation>the angle of %1 with the horizontal plane, or a point of it, is missing</translation>
    </message>
    <message>
        <source>%1 debe estar entre 0 y 180 grados, y no ser de 90</source>
        <translation>%1 must be between 0 and 180 degrees, and not 90</translation>
    </message>
    <message>
        <source>%1 no puede tener cota ni alejamiento 0</source>
        <translation>%1 cannot have a height or a depth of 0</translation>
    </message>
    <message>
        <source>%1 deja el plano a menos de 0,005 grados de un plano de proyección</source>
        <translation>%1 leaves the plane less than 0.005 degrees from a projection plane</translation>
    </message>
    <message>
        <source>%1 no tiene un tipo de plano válido</source>
        <translation>%1 has no valid kind of plane</translation>
    </message>
    <message>
        <source>%1 se da por su ecuación o por sus valores, no por ambos</source>
        <translation>%1 is given by its equation or by its values, not by both</translation>
    </message>
    <message>
        <source>%1 tiene un coeficiente que no es un número finito</source>
        <translation>%1 has a coefficient that is not a finite number</translation>
    </message>
    <message>
        <source>%1 no es la de un plano: a, b y c son 0</source>
        <translation>%1 is not that of a plane: a, b and c are 0</translation>
    </message>
    <message>
        <source>%1 da un plano fuera del intervalo de -%2 a %2</source>
        <translation>%1 gives a plane outside the range from -%2 to %2</translation>
    </message>
    <message>
        <source>%1 no es la de un plano %2 sino la de uno %3</source>
        <translation>%1 is not that of a plane of kind %2 but that of one of kind %3</translation>
    </message>
    <message>
        <source>según su ecuación, %1</source>
        <translation>according to its equation, %1</translation>
    </message>
</context>
<context>
    <name>PlateFiles</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>un objeto sin cerrar</source>
        <translation>an object left open</translation>
    </message>
    <message>
        <source>falta «:» tras un nombre</source>
        <translation>“:” is missing after a name</translation>
    </message>
    <message>
        <source>una lista sin cerrar</source>
        <translation>a list left open</translation>
    </message>
    <message>
        <source>falta una coma entre dos valores</source>
        <translation>a comma is missing between two values</translation>
    </message>
    <message>
        <source>un valor que no es JSON</source>
        <translation>a value that is not JSON</translation>
    </message>
    <message>
        <source>el texto se acaba en mitad de un número</source>
        <translation>the text ends in the middle of a number</translation>
    </message>
    <message>
        <source>un número que no es válido o que no cabe en un número de coma flotante</source>
        <translation>a number that is not valid or that does not fit in a floating-point number</translation>
    </message>
    <message>
        <source>una secuencia de escape que no es válida</source>
        <translation>an escape sequence that is not valid</translation>
    </message>
    <message>
        <source>texto que no es UTF-8</source>
        <translation>text that is not UTF-8</translation>
    </message>
    <message>
        <source>un texto sin cerrar</source>
        <translation>a text left open</translation>
    </message>
    <message>
        <source>falta un objeto tras una coma</source>
        <translation>an object is missing after a comma</translation>
    </message>
    <message>
        <source>demasiados niveles anidados</source>
        <translation>too many nested levels</translation>
    </message>
    <message>
        <source>un documento demasiado grande</source>
        <translation>a document too large</translation>
    </message>
    <message>
        <source>algo más tras el final del objeto</source>
        <translation>something more after the end of the object</translation>
    </message>
    <message>
        <source>falta el plano %1</source>
        <translation>plane %1 is missing</translation>
    </message>
    <message>
        <source>el plano %1 debe ser un objeto con su «tipo» y sus valores</source>
        <translation>plane %1 must be an object with its “tipo” and its values</translation>
    </message>
    <message>
        <source>el plano %1 lleva «%2», que no es ningún valor de un plano</source>
        <translation>plane %1 has “%2”, which is no value of a plane</translation>
    </message>
    <message>
        <source>falta el «tipo» del plano %1</source>
        <translation>the “tipo” of plane %1 is missing</translation>
    </message>
    <message>
        <source>el «tipo» del plano %1 no es ninguno de estos: %2</source>
        <translation>the “tipo” of plane %1 is none of these: %2</translation>
    </message>
    <message>
        <source>«%1» del plano %2 no es un número</source>
        <translation>“%1” of plane %2 is not a number</translation>
    </message>
    <message>
        <source>«%1» del plano %2 debe ser una lista de %3 números</source>
        <translation>“%1” of plane %2 must be a list of %3 numbers</translation>
    </message>
    <message>
        <source>es una carpeta, no un fichero</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>es una tubería (FIFO), no un fichero</source>
        <translation>it is a pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>ocupa más de 1 MiB, y una lámina ocupa mucho menos</source>
        <translation>it takes up more than 1 MiB, and a plate takes up far less</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>no es JSON válido: %1, cerca de la línea %2, columna %3</source>
        <translation>it is not valid JSON: %1, near line %2, column %3</translation>
    </message>
    <message>
        <source>no es una lámina: debe ser un objeto JSON con «merlado», «P» y «Q»</source>
        <translation>it is not a plate: it must be a JSON object with “merlado”, “P” and “Q”</translation>
    </message>
    <message>
        <source>no es una lámina: le falta «merlado», la versión del formato</source>
        <translation>it is not a plate: it lacks “merlado”, the version of the format</translation>
    </message>
    <message>
        <source>«merlado» debe ser la versión del formato, un número</source>
        <translation>“merlado” must be the version of the format, a number</translation>
    </message>
    <message>
        <source>es de la versión %1 del formato de láminas, y este programa lee la %2</source>
        <translation>it is in version %1 of the plate format, and this program reads version %2</translation>
    </message>
    <message>
        <source>lleva «%1», que no es nada de una lámina</source>
        <translation>it has “%1”, which is no part of a plate</translation>
    </message>
    <message>
        <source>«titulo» debe ser un texto</source>
        <translation>“titulo” must be text</translation>
    </message>
    <message>
        <source>no existe</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <translation>there is no permission to read it</translation>
    </message>
    <message>
        <source>no existe: parte de su ruta no es una carpeta</source>
        <translation>it does not exist: part of its path is not a folder</translation>
    </message>
    <message>
        <source>no se puede abrir: %1</source>
        <translation>it cannot be opened: %1</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>it cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>PlateOutput</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Dibujo vectorial SVG (*.svg)</source>
        <translation>SVG vector drawing (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>no se pudo dibujar la lámina</source>
        <translation>the plate could not be drawn</translation>
    </message>
    <message>
        <source>Guardar lámina</source>
        <translation>Save plate</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1»: %2.</source>
        <translation>“%1” could not be saved: %2.</translation>
    </message>
    <message>
        <source>Imprimir lámina</source>
        <translation>Print plate</translation>
    </message>
    <message>
        <source>Lámina</source>
        <extracomment>The print dialog&apos;s tab that holds the plate&apos;s own options</extracomment>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Estilo para papel (fondo blanco, ahorra tinta)</source>
        <translation>Paper style (white ground, saves ink)</translation>
    </message>
    <message>
        <source>No se pudo imprimir la lámina.</source>
        <translation>The plate could not be printed.</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>No se pudo imprimir en «%1»: %2.</source>
        <translation>The plate could not be printed to “%1”: %2.</translation>
    </message>
    <message>
        <source>los planos no son válidos</source>
        <translation>the planes are not valid</translation>
    </message>
    <message>
        <source>Guardar ejercicio</source>
        <translation>Save exercise</translation>
    </message>
    <message>
        <source>Ejercicios de Merlado (*.merlado)</source>
        <translation>Merlado exercises (*.merlado)</translation>
    </message>
    <message>
        <source>Título del ejercicio (puede quedar vacío):</source>
        <translation>Title of the exercise (may be left empty):</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>(merlado --help explica las opciones)</source>
        <translation>(merlado --help explains the options)</translation>
    </message>
    <message>
        <source>necesita una pantalla gráfica y no ha podido abrir ninguna; arráncalo en el escritorio (o revisa DISPLAY)</source>
        <translation>needs a graphical display and could not open any; start it from the desktop (or check DISPLAY)</translation>
    </message>
    <message>
        <source>la ventana no ha llegado a dibujarse en %1 segundos: el sistema no le da los hilos que necesita (puede que haya un límite de procesos, ulimit -u). Se cierra.</source>
        <translation>the window was not drawn within %1 seconds: the system does not give it the threads it needs (there may be a limit on processes, ulimit -u). Closing.</translation>
    </message>
    <message>
        <source>no se puede crear un hilo: el sistema no da ninguno para dibujar la ventana</source>
        <translation>cannot create a thread: the system gives none to draw the window</translation>
    </message>
    <message>
        <source>uso: merlado [--language CÓDIGO] [FICHERO.merlado] | --help | --version

Merlado: intersección de planos en el sistema diédrico. La fila de botones de la derecha
elige el primer plano y la de la izquierda el segundo; TEST abre una pregunta. F1 da la
ayuda dentro del programa.

  -h, --help          esta ayuda
  --version           la versión del programa
  --language CÓDIGO   el idioma: es, ca, gl, pt o en (si no, el del sistema)
  FICHERO.merlado     abre ese ejercicio (dos planos) en lugar de la lámina vacía
  -platform NOMBRE    la plataforma gráfica de Qt (xcb, wayland, offscreen...)
  -session SESIÓN     la sesión que restaura el gestor de sesiones

La paleta pruebas.pal se busca en la carpeta actual, luego en ~/.config/merlado y luego
en la que se instaló con el programa (share/merlado).
</source>
        <translation>usage: merlado [--language CODE] [FILE.merlado] | --help | --version

Merlado: intersection of planes in descriptive geometry. The row of buttons on the
right chooses the first plane and the one on the left the second; QUIZ asks a
question. F1 gives the help inside the program.

  -h, --help          this help
  --version           the program&apos;s version
  --language CODE     the language: es, ca, gl, pt or en (otherwise the system&apos;s)
  FILE.merlado        opens that exercise (two planes) instead of the empty plate
  -platform NAME      Qt&apos;s graphics platform (xcb, wayland, offscreen...)
  -session SESSION    the session the session manager restores

The palette pruebas.pal is looked for in the current folder, then in ~/.config/merlado
and then in the one installed with the program (share/merlado).
</translation>
    </message>
    <message>
        <source>no se esperaba «%1»: el programa abre un solo ejercicio</source>
        <translation>unexpected «%1»: the program opens a single exercise</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Recta intersección: %1. %2</source>
        <translation>Line of intersection: %1. %2</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos, las 36 láminas</source>
        <translation>Merlado: intersection of planes, the 36 plates</translation>
    </message>
    <message>
        <source>MERLADO · SISTEMA DIÉDRICO · Intersección de planos</source>
        <translation>MERLADO · DESCRIPTIVE GEOMETRY · Intersection of planes</translation>
    </message>
    <message>
        <source>Lámina %1</source>
        <translation>Plate %1</translation>
    </message>
    <message>
        <source>Rótulo de la lámina</source>
        <translation>Caption of the plate</translation>
    </message>
    <message>
        <source>Recta intersección</source>
        <translation>Line of intersection</translation>
    </message>
    <message>
        <source>Definición</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Respuesta del test</source>
        <translation>Quiz answer</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Merlado: test de intersección de planos</source>
        <translation>Merlado: intersection of planes quiz</translation>
    </message>
    <message>
        <source>Merlado · test de intersección de planos · semilla %1</source>
        <translation>Merlado · intersection of planes quiz · seed %1</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>MERLADO · SISTEMA DIÉDRICO</source>
        <translation>MERLADO · DESCRIPTIVE GEOMETRY</translation>
    </message>
    <message>
        <source>Test: intersección de planos</source>
        <translation>Quiz: intersection of planes</translation>
    </message>
    <message>
        <source>Nombre: ______________________________   Curso: ________   Fecha: ____________</source>
        <translation>Name: ______________________________   Class: ________   Date: ____________</translation>
    </message>
    <message>
        <source>Marca con una cruz la casilla de la respuesta correcta en cada pregunta.</source>
        <translation>Put a cross in the box of the right answer to each question.</translation>
    </message>
    <message>
        <source>Soluciones</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Semilla %1 · %2 preguntas</source>
        <translation>Seed %1 · %2 questions</translation>
    </message>
    <message>
        <source>Pregunta %1:</source>
        <translation>Question %1:</translation>
    </message>
    <message>
        <source>Paso %1 de %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>%1: paso a paso</source>
        <translation>%1: step by step</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos paso a paso</source>
        <translation>Merlado: intersection of planes step by step</translation>
    </message>
    <message>
        <source>Diapositiva 16:9</source>
        <translation>16:9 slide</translation>
    </message>
    <message>
        <source>%1 · paso a paso</source>
        <translation>%1 · step by step</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Planos P y Q que contienen la línea de tierra, por %1 y por %2; trazas %3</source>
        <translation>Planes P and Q containing the ground line, through %1 and %2; traces %3</translation>
    </message>
    <message>
        <source>Plano P %1, por %2, y plano Q %3; trazas %4</source>
        <translation>Plane P (%1), through %2, and plane Q (%3); traces %4</translation>
    </message>
    <message>
        <source>Plano P %1 y plano Q %2, por %3; trazas %4</source>
        <translation>Plane P (%1) and plane Q (%2), through %3; traces %4</translation>
    </message>
    <message>
        <source>Plano P %1 y plano Q %2; trazas %3</source>
        <translation>Plane P (%1) and plane Q (%2); traces %3</translation>
    </message>
    <message>
        <source>Trazas %1 y punto %2: los planos P y Q son paralelos y no se cortan</source>
        <translation>Traces %1 and point %2: planes P and Q are parallel and do not meet</translation>
    </message>
    <message>
        <source>Trazas %1: los planos P y Q son paralelos y no se cortan</source>
        <translation>Traces %1: planes P and Q are parallel and do not meet</translation>
    </message>
    <message>
        <source>Las trazas de P y de Q cortan la línea de tierra en v`=v=h=h`, punto de corte de i con ella</source>
        <translation>The traces of P and of Q meet the ground line at v`=v=h=h`, the point where i meets it</translation>
    </message>
    <message>
        <source>%1 contiene la línea de tierra y las trazas de %2 la cortan en v`=v=h=h`, punto de corte de i con ella</source>
        <translation>%1 contains the ground line and the traces of %2 meet it at v`=v=h=h`, the point where i meets it</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` une v`=v=h=h` con %1 e i une ese punto con %2</source>
        <translation>Projections of i: i` joins v`=v=h=h` to %1 and i joins that point to %2</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` une %1 con %2 e i une %3 con %4</source>
        <translation>Projections of i: i` joins %1 to %2 and i joins %3 to %4</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` pasa por %1 e i pasa por %2</source>
        <translation>Projections of i: i` passes through %1 and i through %2</translation>
    </message>
    <message>
        <source>i` pasa por %1 e i por %2: las dos coinciden con la línea de tierra</source>
        <translation>i` passes through %1 and i through %2: both coincide with the ground line</translation>
    </message>
    <message>
        <source>i` pasa por %1 e i pasa por %2, las dos paralelas a la línea de tierra</source>
        <translation>i` passes through %1 and i through %2, both parallel to the ground line</translation>
    </message>
    <message>
        <source>i` pasa por %1, perpendicular a la línea de tierra; i se reduce al punto %2</source>
        <translation>i` passes through %1, perpendicular to the ground line; i is the single point %2</translation>
    </message>
    <message>
        <source>i pasa por %1, perpendicular a la línea de tierra; i` se reduce al punto %2</source>
        <translation>i passes through %1, perpendicular to the ground line; i` is the single point %2</translation>
    </message>
    <message>
        <source>i` e i pasan por %1, perpendiculares a la línea de tierra: i es de perfil</source>
        <translation>i` and i pass through %1, perpendicular to the ground line: i is a profile line</translation>
    </message>
    <message>
        <source>i` pasa por %1, paralela a la línea de tierra; i pasa por %2, paralela a la traza horizontal %3</source>
        <translation>i` passes through %1, parallel to the ground line; i through %2, parallel to the horizontal trace %3</translation>
    </message>
    <message>
        <source>i pasa por %1, paralela a la línea de tierra; i` pasa por %2, paralela a la traza vertical %3</source>
        <translation>i passes through %1, parallel to the ground line; i` through %2, parallel to the vertical trace %3</translation>
    </message>
    <message>
        <source>Plano auxiliar horizontal %1, de traza %2: corta a P y a Q en dos rectas horizontales, %3 y %4</source>
        <translation>Auxiliary horizontal plane %1, with trace %2: it cuts P and Q along two horizontal lines, %3 and %4</translation>
    </message>
    <message>
        <source>Plano auxiliar frontal %1, de traza %2: corta a P y a Q en dos rectas frontales, %3 y %4</source>
        <translation>Auxiliary frontal plane %1, with trace %2: it cuts P and Q along two frontal lines, %3 and %4</translation>
    </message>
    <message>
        <source>%1 y %2 se cortan en %3, un punto de i; su proyección vertical %4 está en la traza %5</source>
        <translation>%1 and %2 meet at %3, a point of i; its vertical projection %4 lies on the trace %5</translation>
    </message>
    <message>
        <source>%1 y %2 se cortan en %3, un punto de i; su proyección horizontal %4 está en la traza %5</source>
        <translation>%1 and %2 meet at %3, a point of i; its horizontal projection %4 lies on the trace %5</translation>
    </message>
    <message>
        <source>Vista de perfil de i: los arcos llevan los alejamientos de sus puntos, que dan %1 y %2</source>
        <translation>Profile view of i: the arcs carry the depths of its points, which give %1 and %2</translation>
    </message>
    <message>
        <source>Vista de perfil de i: un arco lleva el alejamiento de su punto %1</source>
        <translation>Profile view of i: an arc carries the depth of its point %1</translation>
    </message>
    <message>
        <source>Vista de perfil: dos arcos llevan los alejamientos de las trazas %1 y %2 a la línea de tierra</source>
        <translation>Profile view: two arcs carry the depths of the traces %1 and %2 to the ground line</translation>
    </message>
    <message>
        <source>Vista de perfil: un arco lleva el alejamiento de la traza %1 a la línea de tierra</source>
        <translation>Profile view: an arc carries the depth of the trace %1 to the ground line</translation>
    </message>
    <message>
        <source>Trazas de perfil %1 y %2, con las cotas y los alejamientos de las trazas de cada plano</source>
        <translation>Profile traces %1 and %2, from the heights and depths of each plane&apos;s traces</translation>
    </message>
    <message>
        <source>Traza de perfil %1; %2 es el propio plano de perfil y contiene a i</source>
        <translation>Profile trace %1; %2 is the profile plane itself and contains i</translation>
    </message>
    <message>
        <source>La proyección de perfil i`` une %1 con %2</source>
        <translation>The profile projection i`` joins %1 to %2</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en c``, proyección de perfil de un punto c de i</source>
        <translation>The profile traces meet at c``, the profile projection of a point c of i</translation>
    </message>
    <message>
        <source>La recta i está en el plano de perfil de la vista: su proyección de perfil es i``</source>
        <translation>The line i lies in the profile plane of the view: its profile projection is i``</translation>
    </message>
    <message>
        <source>Las trazas verticales P` y Q` se cortan en v`, traza vertical de i; su proyección horizontal v, en la línea de tierra</source>
        <translation>The vertical traces P` and Q` meet at v`, the vertical trace of i; its horizontal projection v, on the ground line</translation>
    </message>
    <message>
        <source>Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su proyección vertical h`, en la línea de tierra</source>
        <translation>The horizontal traces P and Q meet at h, the horizontal trace of i; its vertical projection h`, on the ground line</translation>
    </message>
    <message>
        <source>Un arco devuelve el alejamiento de %1 a la proyección horizontal %2; %3 queda a la cota de %1</source>
        <translation>An arc brings the depth of %1 back to the horizontal projection %2; %3 stays at the height of %1</translation>
    </message>
    <message>
        <source>Trazas %1: P y Q son el mismo plano y no se cortan en una recta</source>
        <translation>Traces %1: P and Q are the same plane and do not meet in a single line</translation>
    </message>
    <message>
        <source>%1 no tiene alejamiento ni cota: %2 y %3 quedan en la línea de tierra</source>
        <translation>%1 has neither depth nor height: %2 and %3 stay on the ground line</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en i``, un punto de la línea de tierra: i es la propia línea de tierra</source>
        <translation>The profile traces meet at i``, a point of the ground line: i is the ground line itself</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en i``, que es un punto: i es paralela a la línea de tierra</source>
        <translation>The profile traces meet at i``, a single point: i is parallel to the ground line</translation>
    </message>
    <message>
        <source>Plano auxiliar horizontal %1, de traza %2 por %3: corta a %4 en %5, paralela a la línea de tierra por %6, y a %7 en %8</source>
        <translation>Auxiliary horizontal plane %1, with trace %2 through %3: it cuts %4 along %5, parallel to the ground line through %6, and %7 along %8</translation>
    </message>
    <message>
        <source>Plano auxiliar frontal %1, de traza %2 por %3: corta a %4 en %5, paralela a la línea de tierra por %6, y a %7 en %8</source>
        <translation>Auxiliary frontal plane %1, with trace %2 through %3: it cuts %4 along %5, parallel to the ground line through %6, and %7 along %8</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Merlado</source>
        <translation>Merlado</translation>
    </message>
    <message>
        <source>Aciertos:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Fallos:</source>
        <translation>Wrong:</translation>
    </message>
    <message>
        <source>Merlado · dibujo técnico</source>
        <translation>Merlado · technical drawing</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos en el sistema diédrico. Programa libre para la enseñanza del dibujo técnico.</source>
        <translation>Merlado: intersection of planes in descriptive geometry. Free software for teaching technical drawing.</translation>
    </message>
    <message>
        <source>MERLADO</source>
        <translation>MERLADO</translation>
    </message>
    <message>
        <source>fondo</source>
        <translation>background</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>QUIZ</translation>
    </message>
    <message>
        <source>Guardar lámina…</source>
        <translation>Save plate…</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Acerca de Merlado</source>
        <translation>About Merlado</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nueva ronda: aciertos y fallos a cero</source>
        <translation>New round: right and wrong back to zero</translation>
    </message>
    <message>
        <source>Ayuda de Merlado</source>
        <translation>Merlado Help</translation>
    </message>
    <message>
        <source>esta ayuda</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>ronda nueva</source>
        <translation>new round</translation>
    </message>
    <message>
        <source>guardar la lámina (PNG, SVG o PDF)</source>
        <translation>save the plate (PNG, SVG or PDF)</translation>
    </message>
    <message>
        <source>copiar la lámina como imagen</source>
        <translation>copy the plate as a picture</translation>
    </message>
    <message>
        <source>imprimir la lámina</source>
        <translation>print the plate</translation>
    </message>
    <message>
        <source>salir</source>
        <translation>quit</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Merlado: intersección de planos en el sistema diédrico&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Merlado: intersection of planes in descriptive geometry&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Elegir los planos.&lt;/b&gt; La fila de botones de la &lt;b&gt;derecha&lt;/b&gt; elige el &lt;b&gt;primer plano&lt;/b&gt; y la de la &lt;b&gt;izquierda&lt;/b&gt; el &lt;b&gt;segundo&lt;/b&gt;. Con un plano en cada fila se dibuja su lámina: la vista en el espacio, las trazas y proyecciones, y el nombre y la definición de la recta intersección. Un botón pulsado se suelta pulsándolo otra vez.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Choosing the planes.&lt;/b&gt; The row of buttons on the &lt;b&gt;right&lt;/b&gt; chooses the &lt;b&gt;first plane&lt;/b&gt; and the one on the &lt;b&gt;left&lt;/b&gt; the &lt;b&gt;second&lt;/b&gt;. With a plane in each row its plate is drawn: the view in space, the traces and projections, and the name and definition of the line of intersection. A pressed button is released by pressing it again.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;El test.&lt;/b&gt; TEST pregunta qué recta dan dos planos elegidos al azar. La lámina se ve detrás de la lista, pero su recta no se nombra hasta contestar. Se contesta con un clic en una respuesta, con las cifras 1 a 9 (y 0 para la 10), o moviéndose con las flechas, Inicio y Fin y pulsando Intro o Espacio. Escape cierra la pregunta sin contarla. Tras contestar, una frase dice si la respuesta era correcta. Ctrl+R empieza una ronda nueva con aciertos y fallos a cero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;The quiz.&lt;/b&gt; QUIZ asks which line two planes chosen at random give. The plate shows behind the list, but its line is not named until you answer. Answer with a click on an item, with the digits 1 to 9 (and 0 for 10), or by moving with the arrows, Home and End and pressing Enter or Space. Escape closes the question without counting it. After the answer, a sentence says whether it was right. Ctrl+R starts a new round with right and wrong back to zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;El teclado.&lt;/b&gt; Tab pasa de la fila derecha a la izquierda, a la lámina y a TEST (o a la lista de respuestas). Dentro de una fila, las flechas izquierda y derecha van de un botón a otro; Espacio o Intro lo pulsan.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;The keyboard.&lt;/b&gt; Tab goes from the right row to the left one, to the plate and to QUIZ (or to the list of answers). Within a row, the left and right arrows go from one button to the next; Space or Enter presses it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Guardar e imprimir.&lt;/b&gt; El menú de la lámina (botón derecho) guarda la lámina en PNG, SVG o PDF según el tipo elegido, la copia como imagen para pegarla en otro programa y la imprime, una lámina por página; al imprimir, el estilo para papel da fondo blanco y ahorra tinta. Mientras hay una pregunta abierta no se puede. El menú reúne también la ayuda, «Acerca de Merlado» y «Salir». Un cuaderno con las 36 láminas y hojas de test se escriben con la orden &lt;tt&gt;merlado-export&lt;/tt&gt; (&lt;tt&gt;merlado-export --help&lt;/tt&gt; lo explica todo).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Saving and printing.&lt;/b&gt; The plate&apos;s menu (right button) saves the plate as PNG, SVG or PDF according to the type chosen, copies it as a picture to paste into another program and prints it, one plate per page; when printing, the paper style gives a white ground and saves ink. None of this while a question is open. The menu also holds the help, “About Merlado” and “Quit”. A booklet with the 36 plates and quiz sheets are written with the command &lt;tt&gt;merlado-export&lt;/tt&gt; (&lt;tt&gt;merlado-export --help&lt;/tt&gt; explains it all).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Merlado %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Para aprender cómo se cortan dos planos en el sistema diédrico: se eligen dos tipos de plano y se ve la lámina de su recta intersección.&lt;/p&gt;&lt;p&gt;Programa libre, bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Merlado %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;To learn how two planes meet in descriptive geometry: choose two kinds of plane and see the plate of their line of intersection.&lt;/p&gt;&lt;p&gt;Free software, under the GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Correcto: %1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>Incorrecto: has elegido %1; era %2</source>
        <translation>Wrong: you chose %1; it was %2</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Tamaño normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>ampliar o reducir la ventana (del 50 % al 300 %)</source>
        <translation>zoom the window in or out (50 % to 300 %)</translation>
    </message>
    <message>
        <source>tamaño normal</source>
        <translation>normal size</translation>
    </message>
    <message>
        <source>pantalla completa, para el proyector; otra vez, la ventana</source>
        <translation>full screen, for the projector; again, back to the window</translation>
    </message>
    <message>
        <source>Abatir el plano horizontal</source>
        <translation>Fold down the horizontal plane</translation>
    </message>
    <message>
        <source>Paso %1 de %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>cerrar la pregunta sin contarla; salir de la vista girada o del paso a paso</source>
        <translation>close the question without counting it; leave the turned view or the steps</translation>
    </message>
    <message>
        <source>→ / Espacio / Av Pág</source>
        <translation>→ / Space / Page Down</translation>
    </message>
    <message>
        <source>un paso más</source>
        <translation>one step on</translation>
    </message>
    <message>
        <source>← / Re Pág</source>
        <translation>← / Page Up</translation>
    </message>
    <message>
        <source>un paso menos</source>
        <translation>one step back</translation>
    </message>
    <message>
        <source>Inicio / Fin</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>el primer paso / la lámina entera</source>
        <translation>the first step / the whole plate</translation>
    </message>
    <message>
        <source>Ctrl+flechas</source>
        <translation>Ctrl+arrows</translation>
    </message>
    <message>
        <source>girar la vista en el espacio</source>
        <translation>turn the view in space</translation>
    </message>
    <message>
        <source>abatir el plano horizontal, o levantarlo</source>
        <translation>fold the horizontal plane down, or raise it</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Paso a paso.&lt;/b&gt; Con la lámina seleccionada, la flecha derecha, Espacio o Avance de página (o la rueda del ratón sobre la lámina) la dibujan paso a paso desde el primero, los dos planos con sus trazas; encima se lee «Paso k de n» y lo que se dibuja. Fin muestra la lámina entera e Inicio vuelve al primer paso. Escape sale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Step by step.&lt;/b&gt; With the plate selected, the right arrow, Space or Page Down (or the mouse wheel over the plate) draw it step by step from the first, the two planes with their traces; above it reads “Step k of n” and what is drawn. End shows the whole plate and Home goes back to the first step. Escape leaves.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;La vista en el espacio.&lt;/b&gt; Arrastrando con el ratón sobre la vista en el espacio se giran los planos; Ctrl con las flechas hace lo mismo. F, o «Abatir el plano horizontal» en el menú de la lámina, abate el plano horizontal sobre el vertical, y F otra vez lo levanta. Un doble clic o Escape devuelven el dibujo fijo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;The view in space.&lt;/b&gt; Dragging with the mouse over the view in space turns the planes; Ctrl with the arrows does the same. F, or “Fold down the horizontal plane” in the plate&apos;s menu, folds the horizontal plane down onto the vertical one, and F again raises it. A double click or Escape brings back the fixed drawing.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Paso de la construcción</source>
        <translation>Construction step</translation>
    </message>
    <message>
        <source>Paso %1 de %2: %3</source>
        <extracomment>%3 is the step&apos;s sentence; shown on the plate too, when the sentence is too long to stand on a line of its own under &quot;Paso %1 de %2&quot;</extracomment>
        <translation>Step %1 of %2: %3</translation>
    </message>
    <message>
        <source>SISTEMA DIÉDRICO</source>
        <translation>DESCRIPTIVE GEOMETRY</translation>
    </message>
    <message>
        <source>Intersección de planos: elige dos planos abajo</source>
        <translation>Intersection of planes: choose two planes below</translation>
    </message>
    <message>
        <source>Resultado de la respuesta</source>
        <translation>Result of the answer</translation>
    </message>
    <message>
        <source>Recta intersección: %1</source>
        <translation>Line of intersection: %1</translation>
    </message>
    <message>
        <source>Definición: %1</source>
        <translation>Definition: %1</translation>
    </message>
    <message>
        <source>Sin lámina: elige un plano en cada fila de botones.</source>
        <translation>No plate: choose a plane in each row of buttons.</translation>
    </message>
    <message>
        <source>Rótulo: %1</source>
        <translation>Caption: %1</translation>
    </message>
    <message>
        <source>Primer plano: %1</source>
        <extracomment>%1 is the button&apos;s plane kind, as a sentence names it: &quot;oblicuo&quot;, &quot;frontal&quot;...</extracomment>
        <translation>First plane: %1</translation>
    </message>
    <message>
        <source>Segundo plano: %1</source>
        <translation>Second plane: %1</translation>
    </message>
    <message>
        <source>Primer plano (fila de la derecha): %1</source>
        <translation>First plane (right row): %1</translation>
    </message>
    <message>
        <source>Segundo plano (fila de la izquierda): %1</source>
        <translation>Second plane (left row): %1</translation>
    </message>
    <message>
        <source>Primer plano</source>
        <translation>First plane</translation>
    </message>
    <message>
        <source>Segundo plano</source>
        <translation>Second plane</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>Lámina</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Dibuja el fondo de la lámina</source>
        <translation>Draws the plate&apos;s background</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Pregunta qué recta dan dos planos elegidos al azar</source>
        <translation>Asks which line two planes chosen at random give</translation>
    </message>
    <message>
        <source>Respuestas del test</source>
        <translation>Quiz answers</translation>
    </message>
    <message>
        <source>Presentación</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Marco de los contadores</source>
        <translation>Frame of the counters</translation>
    </message>
    <message>
        <source>Pregunta del test</source>
        <translation>Quiz question</translation>
    </message>
    <message>
        <source>ninguno</source>
        <extracomment>No plane chosen yet in a row of plane buttons</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>Primer plano elegido: %1</source>
        <translation>First plane chosen: %1</translation>
    </message>
    <message>
        <source>Segundo plano elegido: %1</source>
        <translation>Second plane chosen: %1</translation>
    </message>
    <message>
        <source>Aciertos: %1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>Fallos: %1</source>
        <translation>Wrong: %1</translation>
    </message>
    <message>
        <source>ninguna</source>
        <extracomment>No line of intersection, or no definition of it, on show</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>Lámina de la pregunta: %1</source>
        <translation>Plate of the question: %1</translation>
    </message>
    <message>
        <source>Abrir ejercicio…</source>
        <translation>Open exercise…</translation>
    </message>
    <message>
        <source>%1: la lámina no se puede dibujar</source>
        <translation>%1: the plate cannot be drawn</translation>
    </message>
    <message>
        <source>Abrir ejercicio</source>
        <translation>Open exercise</translation>
    </message>
    <message>
        <source>Ejercicios de Merlado (*.merlado)</source>
        <translation>Merlado exercises (*.merlado)</translation>
    </message>
    <message>
        <source>Guardar ejercicio…</source>
        <translation>Save exercise…</translation>
    </message>
    <message>
        <source>abrir un ejercicio (.merlado)</source>
        <translation>open an exercise (.merlado)</translation>
    </message>
    <message>
        <source>guardar los dos planos como ejercicio</source>
        <translation>save the two planes as an exercise</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Ejercicios.&lt;/b&gt; Un ejercicio es un fichero .merlado con dos planos cualesquiera y un título. «Abrir ejercicio…» en el menú de la lámina (Ctrl+O), soltar el fichero sobre la ventana o abrir Merlado con él lo dibujan, paso a paso como cualquier lámina; «Guardar ejercicio…» (Ctrl+Mayús+S) guarda los dos planos a la vista con el título que se le dé.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Exercises.&lt;/b&gt; An exercise is a .merlado file with any two planes and a title. “Open exercise…” in the plate&apos;s menu (Ctrl+O), dropping the file on the window or starting Merlado with it draws it, step by step like any plate; “Save exercise…” (Ctrl+Shift+S) saves the two planes on show with the title given to it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ctrl+Mayús+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
</context>
<context>
    <name>toolio</name>
    <message>
        <source>no se puede escribir %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear un hilo: %1</source>
        <translation>cannot create a thread: %1</translation>
    </message>
    <message>
        <source>es un dispositivo y no se escribe en él</source>
        <translation>it is a device and is not written to</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>el trabajo no ha empezado</source>
        <translation>the job has not started</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <translation>cannot write to the standard output: %1</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>falta el valor de %1</source>
        <translation>the value of %1 is missing</translation>
    </message>
    <message>
        <source>%1 no lleva valor</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 se ha dado más de una vez</source>
        <translation>%1 was given more than once</translation>
    </message>
    <message>
        <source>la carpeta en la que estás ya no existe</source>
        <translation>the folder you are in no longer exists</translation>
    </message>
    <message>
        <source>la salida estándar</source>
        <translation>the standard output</translation>
    </message>
    <message>
        <source>es un enlace a un fichero que no existe</source>
        <translation>it is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>la carpeta %1 no existe</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>el fichero tiene %1 nombres (enlaces duros) y sustituirlo los separaría; escribe en otro nombre o borra los demás</source>
        <translation>the file has %1 names (hard links) and replacing it would split them; write to another name or delete the others</translation>
    </message>
    <message>
        <source>ya existe y no es una carpeta</source>
        <translation>it already exists and is not a folder</translation>
    </message>
    <message>
        <source>es una tubería con nombre (FIFO), no un fichero</source>
        <translation>it is a named pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>aviso: no se encuentran las fuentes %1: los textos de las láminas y de la ventana saldrán como cuadros vacíos o en otra letra. Instala los paquetes %2 y vuelve a abrir Merlado.</source>
        <translation>warning: the fonts %1 cannot be found: the texts of the plates and of the window will show as empty boxes or in another typeface. Install the packages %2 and open Merlado again.</translation>
    </message>
</context>
</TS>
