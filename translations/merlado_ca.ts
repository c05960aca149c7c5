<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>Caption</name>
    <message>
        <source>Son paralelos</source>
        <translation>Són paral·lels</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
Frontal</source>
        <translation>Intersecció del
pla horitzontal
amb el frontal</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal y
Plano de Perfil</source>
        <translation>Intersecció del
pla horitzontal
amb el de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
p.q.pasa por l.t.</source>
        <translation>Intersecció del
pla horitzontal amb
el que conté la l.t.</translation>
    </message>
    <message>
        <source>Son Paralelos</source>
        <translation>Són paral·lels</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Horizontal y
Proy. Horizontal</source>
        <translation>Intersecció de dos
plans projectants
horitzontals</translation>
    </message>
    <message>
        <source>Intersección de 
Horizontal con
Proy. Horizontal</source>
        <translation>Intersecció del
pla horitzontal amb
el proj. horitzontal</translation>
    </message>
    <message>
        <source>Interseccion de
Frontal con
Proy. Horizontal</source>
        <translation>Intersecció del
pla frontal amb el
proj. horitzontal</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy. Horizontal
y Plano de Perfil</source>
        <translation>Intersecció del pla
proj. horitzontal
amb el de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Horizontal y
p.q.pasa por l.t.</source>
        <translation>Intersecció del pla
proj. horitzontal i
el que conté la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo 
con Oblicuo</source>
        <translation>Intersecció de
dos plans
oblics</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Paralelo a l.t.</source>
        <translation>Intersecció del
pla oblic amb el
paral·lel a la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de 
Plano Oblicuo con
Proy. Vertical</source>
        <translation>Intersecció del
pla oblic amb el
proj. vertical</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Proy. Horizontal</source>
        <translation>Intersecció del
pla oblic amb el
proj. horitzontal</translation>
    </message>
    <message>
        <source>Intersección de 
Horizontal con
Plano Oblicuo</source>
        <translation>Intersecció del
pla horitzontal
amb el pla oblic</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo 
con Frontal</source>
        <translation>Intersecció del
pla oblic amb
el frontal</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Oblicuo con
Plano de Perfil</source>
        <translation>Intersecció del
pla oblic amb
el de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
p. que pasa por 
l.t. con oblicuo</source>
        <translation>Intersecció del pla
que conté la l.t.
amb el pla oblic</translation>
    </message>
    <message>
        <source>Interseccion de 
Paralelo a l.t.con
Paralelo a l.t.</source>
        <translation>Intersecció de dos
plans paral·lels
a la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Vertical con
Paralelo a l.t.</source>
        <translation>Intersecció del pla
proj. vertical amb el
paral·lel a la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Proy. Horizontal
y Paralelo a l.t.</source>
        <translation>Intersecció del pla
proj. horitzontal i
el paral·lel a la l.t.</translation>
    </message>
    <message>
        <source>Intersección de
Horizontal con 
Paralelo a L.T.</source>
        <translation>Intersecció del
pla horitzontal amb
el paral·lel a la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Paralelo a l.t.</source>
        <translation>Intersecció del
pla frontal amb el
paral·lel a la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Plano de Perfil
y Paralelo a l.t.</source>
        <translation>Intersecció del
pla de perfil amb el
paral·lel a la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t.
y paralelo a l.t.</source>
        <translation>Intersecció del pla
que conté la l.t. i
un paral·lel a ella</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Plano de Perfil</source>
        <translation>Intersecció del
pla frontal amb
el de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
Frontal con plano
que pasa por l.t.</source>
        <translation>Intersecció del
pla frontal amb el
que conté la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
p.de perfil con p.
que pasa por l.t.</source>
        <translation>Intersecció del
pla de perfil amb el
que conté la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t y
p.q.pasa por l.t.</source>
        <translation>Intersecció de dos
plans que contenen
la l.t.</translation>
    </message>
    <message>
        <source>Interseccion de
Proy.Vertical con
Proy.Vertical</source>
        <translation>Intersecció de dos
plans projectants
verticals</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Vertical con
Proy. Horizontal</source>
        <translation>Intersecció del pla
proj. vertical amb
el proj. horitzontal</translation>
    </message>
    <message>
        <source>Interseccion de
Horizontal con
Proy. Vertical</source>
        <translation>Intersecció del
pla horitzontal amb
el proj. vertical</translation>
    </message>
    <message>
        <source>Interseccion de
Plano Frontal con
Proy. Vertical</source>
        <translation>Intersecció del
pla frontal amb el
proj. vertical</translation>
    </message>
    <message>
        <source>Interseccion de 
Proy.Vertical con
Plano de Perfil</source>
        <translation>Intersecció del pla
proj. vertical amb
el de perfil</translation>
    </message>
    <message>
        <source>Interseccion de
p.q.pasa por l.t.
con proy.Vertical</source>
        <translation>Intersecció del pla
que conté la l.t.
amb el proj. vertical</translation>
    </message>
    <message>
        <source>Intersección de
%1
con %2</source>
        <translation>Intersecció de
%1
amb %2</translation>
    </message>
    <message>
        <source>plano oblicuo</source>
        <translation>pla oblic</translation>
    </message>
    <message>
        <source>p. paralelo a l.t.</source>
        <translation>p. paral·lel a l.t.</translation>
    </message>
    <message>
        <source>p. proy. vertical</source>
        <translation>p. proj. vertical</translation>
    </message>
    <message>
        <source>p. proy. horizontal</source>
        <translation>p. proj. horitzontal</translation>
    </message>
    <message>
        <source>plano horizontal</source>
        <translation>pla horitzontal</translation>
    </message>
    <message>
        <source>plano frontal</source>
        <translation>pla frontal</translation>
    </message>
    <message>
        <source>plano de perfil</source>
        <translation>pla de perfil</translation>
    </message>
    <message>
        <source>p. que pasa por l.t.</source>
        <translation>p. que conté la l.t.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>OBLICUO</source>
        <translation>OBLIC</translation>
    </message>
    <message>
        <source>PARALELO A L.T.</source>
        <translation>PARAL·LEL A LA L.T.</translation>
    </message>
    <message>
        <source>PROY. VERTICAL</source>
        <translation>PROJ. VERTICAL</translation>
    </message>
    <message>
        <source>PROY. HORIZONTAL</source>
        <translation>PROJ. HORITZONTAL</translation>
    </message>
    <message>
        <source>HORIZONTAL</source>
        <translation>HORITZONTAL</translation>
    </message>
    <message>
        <source>FRONTAL</source>
        <translation>FRONTAL</translation>
    </message>
    <message>
        <source>DE PERFIL</source>
        <translation>DE PERFIL</translation>
    </message>
    <message>
        <source>QUE CONTIENE A L.T.</source>
        <translation>QUE CONTÉ LA L.T.</translation>
    </message>
    <message>
        <source>oblicuo</source>
        <translation>oblic</translation>
    </message>
    <message>
        <source>paralelo a la línea de tierra</source>
        <translation>paral·lel a la línia de terra</translation>
    </message>
    <message>
        <source>proyectante vertical</source>
        <translation>projectant vertical</translation>
    </message>
    <message>
        <source>proyectante horizontal</source>
        <translation>projectant horitzontal</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horitzontal</translation>
    </message>
    <message>
        <source>frontal</source>
        <translation>frontal</translation>
    </message>
    <message>
        <source>de perfil</source>
        <translation>de perfil</translation>
    </message>
    <message>
        <source>que contiene la línea de tierra</source>
        <translation>que conté la línia de terra</translation>
    </message>
    <message>
        <source>OBLICUA</source>
        <translation>OBLIQUA</translation>
    </message>
    <message>
        <source>PARALELA A L.T.</source>
        <translation>PARAL·LELA A LA L.T.</translation>
    </message>
    <message>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <source>DE PUNTA</source>
        <translation>DE PUNTA</translation>
    </message>
    <message>
        <source>RECTA QUE CORTA A L.T.</source>
        <translation>RECTA QUE TALLA LA L.T.</translation>
    </message>
    <message>
        <source>LINEA DE TIERRA</source>
        <translation>LÍNIA DE TERRA</translation>
    </message>
    <message>
        <source>NO HAY INTERSECCION</source>
        <translation>NO HI HA INTERSECCIÓ</translation>
    </message>
    <message>
        <source>Oblicua</source>
        <translation>Obliqua</translation>
    </message>
    <message>
        <source>Obl al H, Obl. al V</source>
        <translation>Obl. a l&apos;H, Obl. al V</translation>
    </message>
    <message>
        <source>Paralela a L.T.</source>
        <translation>Paral·lela a la L.T.</translation>
    </message>
    <message>
        <source>Par. al H, V y L.T.</source>
        <translation>Par. a l&apos;H, al V i a la L.T.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Perp. al H, Par. al V</source>
        <translation>Perp. a l&apos;H, Par. al V</translation>
    </message>
    <message>
        <source>De Punta</source>
        <translation>De Punta</translation>
    </message>
    <message>
        <source>Par. al H, Perp. al V</source>
        <translation>Par. a l&apos;H, Perp. al V</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horitzontal</translation>
    </message>
    <message>
        <source>Par. al H, Obl. al V</source>
        <translation>Par. a l&apos;H, Obl. al V</translation>
    </message>
    <message>
        <source>Frontal</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Obl. al H, Par. al V</source>
        <translation>Obl. a l&apos;H, Par. al V</translation>
    </message>
    <message>
        <source>De Perfil</source>
        <translation>De Perfil</translation>
    </message>
    <message>
        <source>Obl. al H y V, Perp. a L.T.</source>
        <translation>Obl. a l&apos;H i al V, Perp. a la L.T.</translation>
    </message>
    <message>
        <source>Que corta a L.T.</source>
        <translation>Que talla la L.T.</translation>
    </message>
    <message>
        <source>Obl. al H y V</source>
        <translation>Obl. a l&apos;H i al V</translation>
    </message>
    <message>
        <source>¡No hay intersección!</source>
        <translation>No hi ha intersecció!</translation>
    </message>
    <message>
        <source>Son paralelos</source>
        <translation>Són paral·lels</translation>
    </message>
    <message>
        <source>Obl. al H, Obl. al V</source>
        <translation>Obl. a l&apos;H, Obl. al V</translation>
    </message>
    <message>
        <source>Línea de Tierra</source>
        <translation>Línia de Terra</translation>
    </message>
    <message>
        <source>Plano %1 y otro plano %1</source>
        <translation>Pla %1 i un altre pla %1</translation>
    </message>
    <message>
        <source>Plano %1 y plano %2</source>
        <translation>Pla %1 i pla %2</translation>
    </message>
    <message>
        <source>¿QUE INTERSECCION DA UN PLANO %1 CON OTRO %2 ?</source>
        <translation>QUINA INTERSECCIÓ DONA UN PLA %1 AMB UN ALTRE %2?</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Intersección de planos</source>
        <translation>Intersecció de plans</translation>
    </message>
    <message>
        <source>Sistema diédrico: cómo se cortan dos planos y qué recta dan</source>
        <translation>Sistema dièdric: com es tallen dos plans i quina recta donen</translation>
    </message>
    <message>
        <source>diédrico;dibujo técnico;planos;intersección;geometría descriptiva;</source>
        <translation>dièdric;dibuix tècnic;plans;intersecció;geometria descriptiva;</translation>
    </message>
    <message>
        <source>Intersección de planos en el sistema diédrico</source>
        <translation>Intersecció de plans en el sistema dièdric</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Escribe «merlado-export --help» para ver el uso.</source>
        <translation>Escriu «merlado-export --help» per veure&apos;n l&apos;ús.</translation>
    </message>
    <message>
        <source>«%1» no admite %2</source>
        <translation>«%1» no admet %2</translation>
    </message>
    <message>
        <source>aviso: </source>
        <translation>avís: </translation>
    </message>
    <message>
        <source>estilo desconocido «%1»: usa screen o print</source>
        <translation>estil desconegut «%1»: fes servir screen o print</translation>
    </message>
    <message>
        <source>«%1» tiene la extensión .%2, pero se escribe en %3: cambia el nombre o da --format</source>
        <translation>«%1» té l&apos;extensió .%2, però s&apos;escriu en %3: canvia el nom o dona --format</translation>
    </message>
    <message>
        <source>falta --output</source>
        <translation>falta --output</translation>
    </message>
    <message>
        <source>«%1» no es un código de lámina: dos cifras del 1 al 8, una por plano (11 a 88), o «all»</source>
        <translation>«%1» no és un codi de làmina: dues xifres de l&apos;1 al 8, una per pla (11 a 88), o «all»</translation>
    </message>
    <message>
        <source>formato desconocido «%1»: usa png, svg o pdf</source>
        <translation>format desconegut «%1»: fes servir png, svg o pdf</translation>
    </message>
    <message>
        <source>«%1» no acaba en .png, .svg ni .pdf: falta --format png|svg|pdf</source>
        <translation>«%1» no acaba en .png, .svg ni .pdf: falta --format png|svg|pdf</translation>
    </message>
    <message>
        <source>con «all», --output es una carpeta, no la salida estándar</source>
        <translation>amb «all», --output és una carpeta, no la sortida estàndard</translation>
    </message>
    <message>
        <source>«%1» no vale como escala: un número entero de 1 a %2</source>
        <translation>«%1» no serveix d&apos;escala: un nombre enter d&apos;1 a %2</translation>
    </message>
    <message>
        <source>--scale solo vale para PNG: SVG y PDF ya son nítidos a cualquier tamaño</source>
        <translation>--scale només serveix per a PNG: SVG i PDF ja són nítids a qualsevol mida</translation>
    </message>
    <message>
        <source>no se pudo dibujar la lámina %1</source>
        <translation>no s&apos;ha pogut dibuixar la làmina %1</translation>
    </message>
    <message>
        <source>%1 láminas en %2</source>
        <translation>%1 làmines a %2</translation>
    </message>
    <message>
        <source>%1 solo se escribe en PDF, no en «%2»</source>
        <translation>%1 només s&apos;escriu en PDF, no en «%2»</translation>
    </message>
    <message>
        <source>sobra «%1»</source>
        <translation>sobra «%1»</translation>
    </message>
    <message>
        <source>falta --output FICHERO.pdf</source>
        <translation>falta --output FITXER.pdf</translation>
    </message>
    <message>
        <source>el cuaderno</source>
        <translation>el quadern</translation>
    </message>
    <message>
        <source>Cuaderno de %1 láminas: %2</source>
        <translation>Quadern de %1 làmines: %2</translation>
    </message>
    <message>
        <source>la hoja de test</source>
        <translation>el full de test</translation>
    </message>
    <message>
        <source>«%1» no vale como número de preguntas: de 1 a %2</source>
        <translation>«%1» no serveix com a nombre de preguntes: de 1 a %2</translation>
    </message>
    <message>
        <source>«%1» no vale como semilla: un número entero de 0 a 4294967295</source>
        <translation>«%1» no serveix de llavor: un nombre enter de 0 a 4294967295</translation>
    </message>
    <message>
        <source>Hoja de test de %1 preguntas, semilla %2: %3</source>
        <translation>Full de test de %1 preguntes, llavor %2: %3</translation>
    </message>
    <message>
        <source>--%1 no puede quedar vacío</source>
        <translation>--%1 no pot quedar buit</translation>
    </message>
    <message>
        <source>aviso: no se encuentran las fuentes %1: los textos no saldrían legibles</source>
        <translation>avís: no es troben les fonts %1: els textos no serien llegibles</translation>
    </message>
    <message>
        <source>no se escribe nada; instala las fuentes o da --allow-missing-fonts</source>
        <translation>no s&apos;escriu res; instal·la les fonts o dona --allow-missing-fonts</translation>
    </message>
    <message>
        <source>formato desconocido «%1»: usa pdf, png o svg</source>
        <translation>format desconegut «%1»: fes servir pdf, png o svg</translation>
    </message>
    <message>
        <source>con --format %1, --output es una carpeta, no la salida estándar</source>
        <translation>amb --format %1, --output és una carpeta, no la sortida estàndard</translation>
    </message>
    <message>
        <source>%1 pasos de %2 láminas</source>
        <translation>%1 passos de %2 làmines</translation>
    </message>
    <message>
        <source>%1, %2 pasos</source>
        <translation>%1, %2 passos</translation>
    </message>
    <message>
        <source>no se pudieron dibujar los pasos</source>
        <translation>no s&apos;han pogut dibuixar els passos</translation>
    </message>
    <message>
        <source>no se pudo dibujar el paso %1 de la lámina %2</source>
        <translation>no s&apos;ha pogut dibuixar el pas %1 de la làmina %2</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Cuaderno de %1 láminas con sus pasos: %2</source>
        <translation>Quadern de %1 làmines amb els seus passos: %2</translation>
    </message>
    <message>
        <source>falta la orden: plate, steps, booklet, quiz o model</source>
        <translation>falta l&apos;ordre: plate, steps, booklet, quiz o model</translation>
    </message>
    <message>
        <source>orden desconocida «%1»: plate, steps, booklet, quiz o model</source>
        <translation>ordre desconeguda «%1»: plate, steps, booklet, quiz o model</translation>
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
        <translation>ús:
  merlado-export plate CODI|all|FITXER.merlado [--format png|svg|pdf]
                 [--style screen|print] [--scale N] --output CAMÍ
  merlado-export steps CODI|all|FITXER.merlado [--format pdf|png|svg]
                 [--style screen|print] [--scale N] --output CAMÍ
  merlado-export booklet --output FITXER.pdf [--style screen|print] [--steps]
  merlado-export quiz [--questions N] [--seed S] --output FITXER.pdf
  merlado-export model CODI|all|FITXER.merlado [--output FITXER.json]
  merlado-export --help | --version

plate     Una làmina, o les 36 amb «all», tal com la mostra el programa: PNG amb els
          mateixos píxels (625 x 425), o SVG i PDF vectorials, nítids a qualsevol mida.
          CODI són dues xifres, una per pla: 1 oblic, 2 paral·lel a la línia de
          terra, 3 projectant vertical, 4 projectant horitzontal, 5 horitzontal,
          6 frontal, 7 de perfil, 8 que conté la línia de terra (11 a 88).
          Amb un codi, CAMÍ és el fitxer (el format es dedueix de l&apos;extensió si
          falta --format); amb «all», CAMÍ és una carpeta que rep lamina11.png,
          lamina12.png, ... (es crea si no existeix; png si falta --format).
steps     La construcció d&apos;una làmina pas a pas, per al projector: un PDF amb una
          pàgina apaïsada 16:9 per pas (el títol de la làmina a dalt, la làmina en
          aquell pas i a sota «Pas k de n» i el que es dibuixa). Amb «all», les 36
          làmines en un sol PDF, en l&apos;ordre dels seus codis. Amb --format png o svg,
          CAMÍ és una carpeta (es crea si no existeix) que rep lamina22-paso01.png, ...
booklet   El quadern de referència en PDF (A4): una làmina per pàgina amb els dos
          plans, el rètol, el nom i la definició de la recta i la seva resposta.
          Amb --steps, després de cada làmina van els seus passos, sis per pàgina.
quiz      Un full de test en PDF amb N preguntes a l&apos;atzar (1 a 64, 10 si no s&apos;indica),
          les deu respostes per marcar i les solucions a l&apos;última pàgina.
          Amb --seed S (0 a 4294967295) surt sempre el mateix full; sense, la
          llavor es pren del rellotge i s&apos;escriu al full i a la sortida.
model     El model de construcció d&apos;una làmina en JSON (esquema 2): els seus plans,
          els seus elements i els seus passos; amb «all», un array amb els de totes
          les làmines. Sense --output s&apos;escriu a la sortida estàndard.

FITXER.merlado  Una làmina de dos plans qualssevol, en JSON (vegeu «man
          merlado-export»). Ho és un argument que no és «all» ni només xifres i que
          acaba en .merlado, porta «/» o existeix. Sense --output, plate escriu
          NOM.png (o amb l&apos;extensió de --format) i steps NOM-pasos.pdf o
          NOM-paso01.png, ..., a la carpeta actual, amb NOM el del fitxer sense la
          seva extensió. Un fitxer que no és una làmina vàlida acaba amb l&apos;estat 2
          sense escriure res.

--style print  dibuixa les làmines per a paper: fons blanc, els plans de projecció
          com a contorns clars, traces fosques, la recta i en negre i els colors dels
          plans com a tintes clares; estalvia tinta. «screen» (per defecte) és
          l&apos;aspecte del programa.
--scale N  (només PNG) la làmina o el pas N vegades més gran (1 a 8), dibuixat a
          aquesta mida i no ampliat: per a diapositives.
--output -  escriu el fitxer a la sortida estàndard. Un nom l&apos;extensió del qual no és
          la del format es rebutja, llevat que es doni --format.
--allow-missing-fonts  escriu encara que faltin les fonts dels textos.
--language CODI  l&apos;idioma de les làmines, els fulls i els missatges: es, ca, gl, pt o
          en (si no es dona, el del sistema). «model» escriu sempre en castellà.

La paleta pruebas.pal es busca com la busca el programa: a la carpeta actual, després
a ~/.config/merlado i després a la que es va instal·lar amb el programa (share/merlado).
</translation>
    </message>
    <message>
        <source>«%1» no es un código de lámina (11 a 88), ni «all», ni un fichero de lámina (FICHERO.merlado)</source>
        <translation>«%1» no és un codi de làmina (11 a 88), ni «all», ni un fitxer de làmina (FITXER.merlado)</translation>
    </message>
    <message>
        <source>falta el código de la lámina (11 a 88), «all» o un fichero de lámina</source>
        <translation>falta el codi de la làmina (11 a 88), «all» o un fitxer de làmina</translation>
    </message>
    <message>
        <source>sobra «%1»: se exporta un código, «all» o un fichero de lámina</source>
        <translation>sobra «%1»: s&apos;exporta un codi, «all» o un fitxer de làmina</translation>
    </message>
    <message>
        <source>aviso: %1: la lámina no se lee bien: %2</source>
        <translation>avís: %1: la làmina no es llegeix bé: %2</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>%1 y %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>No se encuentra la paleta %1; se ha buscado en %2.</source>
        <translation>No es troba la paleta %1; s&apos;ha buscat a %2.</translation>
    </message>
    <message>
        <source>La paleta «%1» está incompleta: tiene menos de 16 colores (48 bytes).</source>
        <translation>La paleta «%1» és incompleta: té menys de 16 colors (48 bytes).</translation>
    </message>
    <message>
        <source>«%1» es una carpeta, no un fichero de paleta.</source>
        <translation>«%1» és una carpeta, no un fitxer de paleta.</translation>
    </message>
    <message>
        <source>«%1» es una tubería con nombre (FIFO), no un fichero de paleta.</source>
        <translation>«%1» és un conducte amb nom (FIFO), no un fitxer de paleta.</translation>
    </message>
    <message>
        <source>«%1» es un socket, no un fichero de paleta.</source>
        <translation>«%1» és un socket, no un fitxer de paleta.</translation>
    </message>
    <message>
        <source>«%1» es un dispositivo, no un fichero de paleta.</source>
        <translation>«%1» és un dispositiu, no un fitxer de paleta.</translation>
    </message>
    <message>
        <source>No tienes permiso para leer la paleta «%1».</source>
        <translation>No tens permís per llegir la paleta «%1».</translation>
    </message>
    <message>
        <source>«%1» es un enlace simbólico que vuelve sobre sí mismo y no lleva a ningún fichero.</source>
        <translation>«%1» és un enllaç simbòlic que torna sobre si mateix i no porta a cap fitxer.</translation>
    </message>
    <message>
        <source>«%1» no es un fichero normal.</source>
        <translation>«%1» no és un fitxer normal.</translation>
    </message>
    <message>
        <source>No se puede leer la paleta «%1»: %2.</source>
        <translation>No es pot llegir la paleta «%1»: %2.</translation>
    </message>
    <message>
        <source>Merlado sigue con los colores leídos y los de por omisión para el resto.</source>
        <translation>Merlado continua amb els colors llegits i els colors per defecte per a la resta.</translation>
    </message>
    <message>
        <source>Merlado sigue con los colores por omisión.</source>
        <translation>Merlado continua amb els colors per defecte.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <extracomment>A file&apos;s name quoted, as the language quotes names</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>PlaneChecks</name>
    <message>
        <source>el punto de %1 en la línea de tierra</source>
        <translation>el punt de %1 a la línia de terra</translation>
    </message>
    <message>
        <source>el ángulo de la traza vertical de %1</source>
        <translation>l&apos;angle de la traça vertical de %1</translation>
    </message>
    <message>
        <source>el ángulo de la traza horizontal de %1</source>
        <translation>l&apos;angle de la traça horitzontal de %1</translation>
    </message>
    <message>
        <source>la cota de %1</source>
        <translation>la cota de %1</translation>
    </message>
    <message>
        <source>el alejamiento de %1</source>
        <translation>l&apos;allunyament de %1</translation>
    </message>
    <message>
        <source>el ángulo de %1 con el plano horizontal</source>
        <translation>l&apos;angle de %1 amb el pla horitzontal</translation>
    </message>
    <message>
        <source>el punto A de %1</source>
        <translation>el punt A de %1</translation>
    </message>
    <message>
        <source>la ecuación de %1</source>
        <translation>l&apos;equació de %1</translation>
    </message>
    <message>
        <source>un plano %1 no lleva %2</source>
        <translation>un pla %1 no admet %2</translation>
    </message>
    <message>
        <source>falta %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 no és un nombre finit</translation>
    </message>
    <message>
        <source>%1 está fuera del intervalo de -%2 a %2</source>
        <translation>%1 és fora de l&apos;interval de -%2 a %2</translation>
    </message>
    <message>
        <source>%1 no puede ser 0</source>
        <translation>%1 no pot ser 0</translation>
    </message>
    <message>
        <source>%1 debe estar entre 0 y 180 grados</source>
        <translation>%1 ha d&apos;estar entre 0 i 180 graus</translation>
    </message>
    <message>
        <source>%1 debe ser de 90 grados en un plano %2</source>
        <translation>%1 ha de ser de 90 graus en un pla %2</translation>
    </message>
    <message>
        <source>%1 es de 90 grados: %2 sería un plano %3, no %4</source>
        <translation>%1 és de 90 graus: %2 seria un pla %3, no %4</translation>
    </message>
    <message>
        <source>%1 se da por su ángulo con el plano horizontal o por un punto, no por ambos</source>
        <translation>%1 es dona pel seu angle amb el pla horitzontal o per un punt, no per tots dos</translation>
    </message>
    <message>
        <source>falta el ángulo de %1 con el plano horizontal o un punto suyo</source>
        <translation>falta l&apos;angle de %1 amb el pla horitzontal o un punt seu</translation>
    </message>
    <message>
        <source>%1 debe estar entre 0 y 180 grados, y no ser de 90</source>
        <translation>%1 ha d&apos;estar entre 0 i 180 graus, i no ser de 90</translation>
    </message>
    <message>
        <source>%1 no puede tener cota ni alejamiento 0</source>
        <translation>%1 no pot tenir cota ni allunyament 0</translation>
    </message>
    <message>
        <source>%1 deja el plano a menos de 0,005 grados de un plano de proyección</source>
        <translation>%1 deixa el pla a menys de 0,005 graus d&apos;un pla de projecció</translation>
    </message>
    <message>
        <source>%1 no tiene un tipo de plano válido</source>
        <translation>%1 no té un tipus de pla vàlid</translation>
    </message>
    <message>
        <source>%1 se da por su ecuación o por sus valores, no por ambos</source>
        <translation>%1 es dona per la seva equació o pels seus valors, no per tots dos</translation>
    </message>
    <message>
        <source>%1 tiene un coeficiente que no es un número finito</source>
        <translation>%1 té un coeficient que no és un nombre finit</translation>
    </message>
    <message>
        <source>%1 no es la de un plano: a, b y c son 0</source>
        <translation>%1 no és la d&apos;un pla: a, b i c són 0</translation>
    </message>
    <message>
        <source>%1 da un plano fuera del intervalo de -%2 a %2</source>
        <translation>%1 dona un pla fora de l&apos;interval de -%2 a %2</translation>
    </message>
    <message>
        <source>%1 no es la de un plano %2 sino la de uno %3</source>
        <translation>%1 no és la d&apos;un pla %2 sinó la d&apos;un pla %3</translation>
    </message>
    <message>
        <source>según su ecuación, %1</source>
        <translation>segons la seva equació, %1</translation>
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
        <translation>un objecte sense tancar</translation>
    </message>
    <message>
        <source>falta «:» tras un nombre</source>
        <translation>falta «:» després d&apos;un nom</translation>
    </message>
    <message>
        <source>una lista sin cerrar</source>
        <translation>una llista sense tancar</translation>
    </message>
    <message>
        <source>falta una coma entre dos valores</source>
        <translation>falta una coma entre dos valors</translation>
    </message>
    <message>
        <source>un valor que no es JSON</source>
        <translation>un valor que no és JSON</translation>
    </message>
    <message>
        <source>el texto se acaba en mitad de un número</source>
        <translation>el text s&apos;acaba enmig d&apos;un nombre</translation>
    </message>
    <message>
        <source>un número que no es válido o que no cabe en un número de coma flotante</source>
        <translation>un nombre que no és vàlid o que no cap en un nombre de coma flotant</translation>
    </message>
    <message>
        <source>una secuencia de escape que no es válida</source>
        <translation>una seqüència d&apos;escapament que no és vàlida</translation>
    </message>
    <message>
        <source>texto que no es UTF-8</source>
        <translation>text que no és UTF-8</translation>
    </message>
    <message>
        <source>un texto sin cerrar</source>
        <translation>un text sense tancar</translation>
    </message>
    <message>
        <source>falta un objeto tras una coma</source>
        <translation>falta un objecte després d&apos;una coma</translation>
    </message>
    <message>
        <source>demasiados niveles anidados</source>
        <translation>massa nivells niats</translation>
    </message>
    <message>
        <source>un documento demasiado grande</source>
        <translation>un document massa gran</translation>
    </message>
    <message>
        <source>algo más tras el final del objeto</source>
        <translation>alguna cosa més després del final de l&apos;objecte</translation>
    </message>
    <message>
        <source>falta el plano %1</source>
        <translation>falta el pla %1</translation>
    </message>
    <message>
        <source>el plano %1 debe ser un objeto con su «tipo» y sus valores</source>
        <translation>el pla %1 ha de ser un objecte amb el seu «tipo» i els seus valors</translation>
    </message>
    <message>
        <source>el plano %1 lleva «%2», que no es ningún valor de un plano</source>
        <translation>el pla %1 porta «%2», que no és cap valor d&apos;un pla</translation>
    </message>
    <message>
        <source>falta el «tipo» del plano %1</source>
        <translation>falta el «tipo» del pla %1</translation>
    </message>
    <message>
        <source>el «tipo» del plano %1 no es ninguno de estos: %2</source>
        <translation>el «tipo» del pla %1 no és cap d&apos;aquests: %2</translation>
    </message>
    <message>
        <source>«%1» del plano %2 no es un número</source>
        <translation>«%1» del pla %2 no és un nombre</translation>
    </message>
    <message>
        <source>«%1» del plano %2 debe ser una lista de %3 números</source>
        <translation>«%1» del pla %2 ha de ser una llista de %3 nombres</translation>
    </message>
    <message>
        <source>es una carpeta, no un fichero</source>
        <translation>és una carpeta, no un fitxer</translation>
    </message>
    <message>
        <source>es una tubería (FIFO), no un fichero</source>
        <translation>és un conducte (FIFO), no un fitxer</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <translation>és un socket, no un fitxer</translation>
    </message>
    <message>
        <source>es un dispositivo, no un fichero</source>
        <translation>és un dispositiu, no un fitxer</translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>no és un fitxer normal</translation>
    </message>
    <message>
        <source>ocupa más de 1 MiB, y una lámina ocupa mucho menos</source>
        <translation>ocupa més d&apos;1 MiB, i una làmina ocupa molt menys</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>és buit</translation>
    </message>
    <message>
        <source>no es JSON válido: %1, cerca de la línea %2, columna %3</source>
        <translation>no és JSON vàlid: %1, prop de la línia %2, columna %3</translation>
    </message>
    <message>
        <source>no es una lámina: debe ser un objeto JSON con «merlado», «P» y «Q»</source>
        <translation>no és una làmina: ha de ser un objecte JSON amb «merlado», «P» i «Q»</translation>
    </message>
    <message>
        <source>no es una lámina: le falta «merlado», la versión del formato</source>
        <translation>no és una làmina: li falta «merlado», la versió del format</translation>
    </message>
    <message>
        <source>«merlado» debe ser la versión del formato, un número</source>
        <translation>«merlado» ha de ser la versió del format, un nombre</translation>
    </message>
    <message>
        <source>es de la versión %1 del formato de láminas, y este programa lee la %2</source>
        <translation>és de la versió %1 del format de làmines, i aquest programa llegeix la %2</translation>
    </message>
    <message>
        <source>lleva «%1», que no es nada de una lámina</source>
        <translation>porta «%1», que no és res d&apos;una làmina</translation>
    </message>
    <message>
        <source>«titulo» debe ser un texto</source>
        <translation>«titulo» ha de ser un text</translation>
    </message>
    <message>
        <source>no existe</source>
        <translation>no existeix</translation>
    </message>
    <message>
        <source>no hay permiso para leerlo</source>
        <translation>no hi ha permís per llegir-lo</translation>
    </message>
    <message>
        <source>no existe: parte de su ruta no es una carpeta</source>
        <translation>no existeix: part del seu camí no és una carpeta</translation>
    </message>
    <message>
        <source>no se puede abrir: %1</source>
        <translation>no es pot obrir: %1</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>no es pot llegir: %1</translation>
    </message>
</context>
<context>
    <name>PlateOutput</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imatge PNG (*.png)</translation>
    </message>
    <message>
        <source>Dibujo vectorial SVG (*.svg)</source>
        <translation>Dibuix vectorial SVG (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>no se pudo dibujar la lámina</source>
        <translation>no s&apos;ha pogut dibuixar la làmina</translation>
    </message>
    <message>
        <source>Guardar lámina</source>
        <translation>Desa la làmina</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1»: %2.</source>
        <translation>No s&apos;ha pogut desar «%1»: %2.</translation>
    </message>
    <message>
        <source>Imprimir lámina</source>
        <translation>Imprimeix la làmina</translation>
    </message>
    <message>
        <source>Lámina</source>
        <extracomment>The print dialog&apos;s tab that holds the plate&apos;s own options</extracomment>
        <translation>Làmina</translation>
    </message>
    <message>
        <source>Estilo para papel (fondo blanco, ahorra tinta)</source>
        <translation>Estil per a paper (fons blanc, estalvia tinta)</translation>
    </message>
    <message>
        <source>No se pudo imprimir la lámina.</source>
        <translation>No s&apos;ha pogut imprimir la làmina.</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>«%1» ja existeix. Vols substituir-lo?</translation>
    </message>
    <message>
        <source>No se pudo imprimir en «%1»: %2.</source>
        <translation>No s&apos;ha pogut imprimir a «%1»: %2.</translation>
    </message>
    <message>
        <source>los planos no son válidos</source>
        <translation>els plans no són vàlids</translation>
    </message>
    <message>
        <source>Guardar ejercicio</source>
        <translation>Desa l&apos;exercici</translation>
    </message>
    <message>
        <source>Ejercicios de Merlado (*.merlado)</source>
        <translation>Exercicis de Merlado (*.merlado)</translation>
    </message>
    <message>
        <source>Título del ejercicio (puede quedar vacío):</source>
        <translation>Títol de l&apos;exercici (pot quedar buit):</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>(merlado --help explica las opciones)</source>
        <translation>(merlado --help explica les opcions)</translation>
    </message>
    <message>
        <source>necesita una pantalla gráfica y no ha podido abrir ninguna; arráncalo en el escritorio (o revisa DISPLAY)</source>
        <translation>necessita una pantalla gràfica i no n&apos;ha pogut obrir cap; engega&apos;l a l&apos;escriptori (o revisa DISPLAY)</translation>
    </message>
    <message>
        <source>la ventana no ha llegado a dibujarse en %1 segundos: el sistema no le da los hilos que necesita (puede que haya un límite de procesos, ulimit -u). Se cierra.</source>
        <translation>la finestra no ha arribat a dibuixar-se en %1 segons: el sistema no li dona els fils que necessita (potser hi ha un límit de processos, ulimit -u). Es tanca.</translation>
    </message>
    <message>
        <source>no se puede crear un hilo: el sistema no da ninguno para dibujar la ventana</source>
        <translation>no es pot crear un fil: el sistema no en dona cap per dibuixar la finestra</translation>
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
        <translation>ús: merlado [--language CODI] [FICHER.merlado] | --help | --version

Merlado: intersecció de plans en el sistema dièdric. La fila de botons de la dreta
tria el primer pla i la de l&apos;esquerra el segon; TEST obre una pregunta. F1 dona
l&apos;ajuda dins del programa.

  -h, --help          aquesta ajuda
  --version           la versió del programa
  --language CODI     l&apos;idioma: es, ca, gl, pt o en (si no, el del sistema)
  FICHER.merlado      obre aquest exercici (dos plans) en lloc de la làmina buida
  -platform NOM       la plataforma gràfica de Qt (xcb, wayland, offscreen...)
  -session SESSIÓ     la sessió que restaura el gestor de sessions

La paleta pruebas.pal es busca a la carpeta actual, després a ~/.config/merlado i
després a la que es va instal·lar amb el programa (share/merlado).
</translation>
    </message>
    <message>
        <source>no se esperaba «%1»: el programa abre un solo ejercicio</source>
        <translation>no s&apos;esperava «%1»: el programa obre un sol exercici</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Recta intersección: %1. %2</source>
        <translation>Recta intersecció: %1. %2</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos, las 36 láminas</source>
        <translation>Merlado: intersecció de plans, les 36 làmines</translation>
    </message>
    <message>
        <source>MERLADO · SISTEMA DIÉDRICO · Intersección de planos</source>
        <translation>MERLADO · SISTEMA DIÈDRIC · Intersecció de plans</translation>
    </message>
    <message>
        <source>Lámina %1</source>
        <translation>Làmina %1</translation>
    </message>
    <message>
        <source>Rótulo de la lámina</source>
        <translation>Rètol de la làmina</translation>
    </message>
    <message>
        <source>Recta intersección</source>
        <translation>Recta intersecció</translation>
    </message>
    <message>
        <source>Definición</source>
        <translation>Definició</translation>
    </message>
    <message>
        <source>Respuesta del test</source>
        <translation>Resposta del test</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Pàgina %1 de %2</translation>
    </message>
    <message>
        <source>Merlado: test de intersección de planos</source>
        <translation>Merlado: test d&apos;intersecció de plans</translation>
    </message>
    <message>
        <source>Merlado · test de intersección de planos · semilla %1</source>
        <translation>Merlado · test d&apos;intersecció de plans · llavor %1</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Pàgina %1</translation>
    </message>
    <message>
        <source>MERLADO · SISTEMA DIÉDRICO</source>
        <translation>MERLADO · SISTEMA DIÈDRIC</translation>
    </message>
    <message>
        <source>Test: intersección de planos</source>
        <translation>Test: intersecció de plans</translation>
    </message>
    <message>
        <source>Nombre: ______________________________   Curso: ________   Fecha: ____________</source>
        <translation>Nom: ______________________________   Curs: ________   Data: ____________</translation>
    </message>
    <message>
        <source>Marca con una cruz la casilla de la respuesta correcta en cada pregunta.</source>
        <translation>Marca amb una creu la casella de la resposta correcta de cada pregunta.</translation>
    </message>
    <message>
        <source>Soluciones</source>
        <translation>Solucions</translation>
    </message>
    <message>
        <source>Semilla %1 · %2 preguntas</source>
        <translation>Llavor %1 · %2 preguntes</translation>
    </message>
    <message>
        <source>Pregunta %1:</source>
        <translation>Pregunta %1:</translation>
    </message>
    <message>
        <source>Paso %1 de %2</source>
        <translation>Pas %1 de %2</translation>
    </message>
    <message>
        <source>%1: paso a paso</source>
        <translation>%1: pas a pas</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos paso a paso</source>
        <translation>Merlado: intersecció de plans pas a pas</translation>
    </message>
    <message>
        <source>Diapositiva 16:9</source>
        <translation>Diapositiva 16:9</translation>
    </message>
    <message>
        <source>%1 · paso a paso</source>
        <translation>%1 · pas a pas</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Planos P y Q que contienen la línea de tierra, por %1 y por %2; trazas %3</source>
        <translation>Plans P i Q que contenen la línia de terra, per %1 i per %2; traces %3</translation>
    </message>
    <message>
        <source>Plano P %1, por %2, y plano Q %3; trazas %4</source>
        <translation>Pla P %1, per %2, i pla Q %3; traces %4</translation>
    </message>
    <message>
        <source>Plano P %1 y plano Q %2, por %3; trazas %4</source>
        <translation>Pla P %1 i pla Q %2, per %3; traces %4</translation>
    </message>
    <message>
        <source>Plano P %1 y plano Q %2; trazas %3</source>
        <translation>Pla P %1 i pla Q %2; traces %3</translation>
    </message>
    <message>
        <source>Trazas %1 y punto %2: los planos P y Q son paralelos y no se cortan</source>
        <translation>Traces %1 i punt %2: els plans P i Q són paral·lels i no es tallen</translation>
    </message>
    <message>
        <source>Trazas %1: los planos P y Q son paralelos y no se cortan</source>
        <translation>Traces %1: els plans P i Q són paral·lels i no es tallen</translation>
    </message>
    <message>
        <source>Las trazas de P y de Q cortan la línea de tierra en v`=v=h=h`, punto de corte de i con ella</source>
        <translation>Les traces de P i de Q tallen la línia de terra en v`=v=h=h`, punt de tall de la recta i amb ella</translation>
    </message>
    <message>
        <source>%1 contiene la línea de tierra y las trazas de %2 la cortan en v`=v=h=h`, punto de corte de i con ella</source>
        <translation>%1 conté la línia de terra; les traces de %2 la tallen en v`=v=h=h`, punt de tall de la recta i amb ella</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` une v`=v=h=h` con %1 e i une ese punto con %2</source>
        <translation>Projeccions de la recta: i` uneix v`=v=h=h` amb %1; la projecció i uneix aquest punt amb %2</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` une %1 con %2 e i une %3 con %4</source>
        <translation>Projeccions de la recta: i` uneix %1 amb %2; la projecció i uneix %3 amb %4</translation>
    </message>
    <message>
        <source>Proyecciones de i: i` pasa por %1 e i pasa por %2</source>
        <translation>Projeccions de la recta: i` passa per %1; la projecció i passa per %2</translation>
    </message>
    <message>
        <source>i` pasa por %1 e i por %2: las dos coinciden con la línea de tierra</source>
        <translation>La projecció i` passa per %1; la projecció i, per %2: totes dues coincideixen amb la línia de terra</translation>
    </message>
    <message>
        <source>i` pasa por %1 e i pasa por %2, las dos paralelas a la línea de tierra</source>
        <translation>La projecció i` passa per %1; la projecció i, per %2: totes dues paral·leles a la línia de terra</translation>
    </message>
    <message>
        <source>i` pasa por %1, perpendicular a la línea de tierra; i se reduce al punto %2</source>
        <translation>La projecció i` passa per %1, perpendicular a la línia de terra; la projecció i és el punt %2</translation>
    </message>
    <message>
        <source>i pasa por %1, perpendicular a la línea de tierra; i` se reduce al punto %2</source>
        <translation>La projecció i passa per %1, perpendicular a la línia de terra; la projecció i` és el punt %2</translation>
    </message>
    <message>
        <source>i` e i pasan por %1, perpendiculares a la línea de tierra: i es de perfil</source>
        <translation>La projecció vertical i`, com la projecció horitzontal i, passa per %1 perpendicular a la línia de terra</translation>
    </message>
    <message>
        <source>i` pasa por %1, paralela a la línea de tierra; i pasa por %2, paralela a la traza horizontal %3</source>
        <translation>i` passa per %1, paral·lela a la línia de terra; la projecció i, per %2, paral·lela a la traça horitzontal %3</translation>
    </message>
    <message>
        <source>i pasa por %1, paralela a la línea de tierra; i` pasa por %2, paralela a la traza vertical %3</source>
        <translation>La projecció i passa per %1, paral·lela a la línia de terra; i` passa per %2, paral·lela a la traça vertical %3</translation>
    </message>
    <message>
        <source>Plano auxiliar horizontal %1, de traza %2: corta a P y a Q en dos rectas horizontales, %3 y %4</source>
        <translation>Pla auxiliar horitzontal %1, de traça %2: talla P i Q en dues rectes horitzontals, %3 i %4</translation>
    </message>
    <message>
        <source>Plano auxiliar frontal %1, de traza %2: corta a P y a Q en dos rectas frontales, %3 y %4</source>
        <translation>Pla auxiliar frontal %1, de traça %2: talla P i Q en dues rectes frontals, %3 i %4</translation>
    </message>
    <message>
        <source>%1 y %2 se cortan en %3, un punto de i; su proyección vertical %4 está en la traza %5</source>
        <translation>%1 i %2 es tallen en %3, un punt de la recta i; la seva projecció vertical %4 és a la traça %5</translation>
    </message>
    <message>
        <source>%1 y %2 se cortan en %3, un punto de i; su proyección horizontal %4 está en la traza %5</source>
        <translation>%1 i %2 es tallen en %3, un punt de la recta i; la seva projecció horitzontal %4 és a la traça %5</translation>
    </message>
    <message>
        <source>Vista de perfil de i: los arcos llevan los alejamientos de sus puntos, que dan %1 y %2</source>
        <translation>Vista de perfil de la recta: els arcs traslladen els allunyaments dels seus punts, que donen %1 i %2</translation>
    </message>
    <message>
        <source>Vista de perfil de i: un arco lleva el alejamiento de su punto %1</source>
        <translation>Vista de perfil de la recta: un arc trasllada l&apos;allunyament del seu punt %1</translation>
    </message>
    <message>
        <source>Vista de perfil: dos arcos llevan los alejamientos de las trazas %1 y %2 a la línea de tierra</source>
        <translation>Vista de perfil: dos arcs traslladen els allunyaments de les traces %1 i %2 a la línia de terra</translation>
    </message>
    <message>
        <source>Vista de perfil: un arco lleva el alejamiento de la traza %1 a la línea de tierra</source>
        <translation>Vista de perfil: un arc trasllada l&apos;allunyament de la traça %1 a la línia de terra</translation>
    </message>
    <message>
        <source>Trazas de perfil %1 y %2, con las cotas y los alejamientos de las trazas de cada plano</source>
        <translation>Traces de perfil %1 i %2, amb les cotes i els allunyaments de les traces de cada pla</translation>
    </message>
    <message>
        <source>Traza de perfil %1; %2 es el propio plano de perfil y contiene a i</source>
        <translation>Traça de perfil %1; %2 és el mateix pla de perfil i conté la recta i</translation>
    </message>
    <message>
        <source>La proyección de perfil i`` une %1 con %2</source>
        <translation>La projecció de perfil i`` uneix %1 amb %2</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en c``, proyección de perfil de un punto c de i</source>
        <translation>Les traces de perfil es tallen en c``, projecció de perfil d&apos;un punt c de la recta i</translation>
    </message>
    <message>
        <source>La recta i está en el plano de perfil de la vista: su proyección de perfil es i``</source>
        <translation>La recta i és al pla de perfil de la vista: la seva projecció de perfil és i``</translation>
    </message>
    <message>
        <source>Las trazas verticales P` y Q` se cortan en v`, traza vertical de i; su proyección horizontal v, en la línea de tierra</source>
        <translation>Les traces verticals P` i Q` es tallen en v`, traça vertical de la recta; la projecció horitzontal v, a la línia de terra</translation>
    </message>
    <message>
        <source>Las trazas horizontales P y Q se cortan en h, traza horizontal de i; su proyección vertical h`, en la línea de tierra</source>
        <translation>Les traces horitzontals P i Q es tallen en h, traça horitzontal de la recta; la projecció vertical h`, a la línia de terra</translation>
    </message>
    <message>
        <source>Un arco devuelve el alejamiento de %1 a la proyección horizontal %2; %3 queda a la cota de %1</source>
        <translation>Un arc retorna l&apos;allunyament de %1 a la projecció horitzontal %2; %3 queda a la cota de %1</translation>
    </message>
    <message>
        <source>Trazas %1: P y Q son el mismo plano y no se cortan en una recta</source>
        <translation>Traces %1: P i Q són el mateix pla i no es tallen en una recta</translation>
    </message>
    <message>
        <source>%1 no tiene alejamiento ni cota: %2 y %3 quedan en la línea de tierra</source>
        <translation>%1 no té allunyament ni cota: %2 i %3 queden a la línia de terra</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en i``, un punto de la línea de tierra: i es la propia línea de tierra</source>
        <translation>Les traces de perfil es tallen en i``, un punt de la línia de terra: la recta és la mateixa línia de terra</translation>
    </message>
    <message>
        <source>Las trazas de perfil se cortan en i``, que es un punto: i es paralela a la línea de tierra</source>
        <translation>Les traces de perfil es tallen en i``, un sol punt: la recta i és paral·lela a la línia de terra</translation>
    </message>
    <message>
        <source>Plano auxiliar horizontal %1, de traza %2 por %3: corta a %4 en %5, paralela a la línea de tierra por %6, y a %7 en %8</source>
        <translation>Pla auxiliar horitzontal %1, de traça %2 per %3: talla %4 en %5, paral·lela a la línia de terra per %6; talla %7 en %8</translation>
    </message>
    <message>
        <source>Plano auxiliar frontal %1, de traza %2 por %3: corta a %4 en %5, paralela a la línea de tierra por %6, y a %7 en %8</source>
        <translation>Pla auxiliar frontal %1, de traça %2 per %3: talla %4 en %5, paral·lela a la línia de terra per %6; talla %7 en %8</translation>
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
        <translation>Encerts:</translation>
    </message>
    <message>
        <source>Fallos:</source>
        <translation>Errades:</translation>
    </message>
    <message>
        <source>Merlado · dibujo técnico</source>
        <translation>Merlado · dibuix tècnic</translation>
    </message>
    <message>
        <source>Merlado: intersección de planos en el sistema diédrico. Programa libre para la enseñanza del dibujo técnico.</source>
        <translation>Merlado: intersecció de plans en el sistema dièdric. Programa lliure per a l&apos;ensenyament del dibuix tècnic.</translation>
    </message>
    <message>
        <source>MERLADO</source>
        <translation>MERLADO</translation>
    </message>
    <message>
        <source>fondo</source>
        <translation>fons</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Guardar lámina…</source>
        <translation>Desa la làmina…</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimeix…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Acerca de Merlado</source>
        <translation>Quant a Merlado</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Nueva ronda: aciertos y fallos a cero</source>
        <translation>Ronda nova: encerts i errades a zero</translation>
    </message>
    <message>
        <source>Ayuda de Merlado</source>
        <translation>Ajuda de Merlado</translation>
    </message>
    <message>
        <source>esta ayuda</source>
        <translation>aquesta ajuda</translation>
    </message>
    <message>
        <source>ronda nueva</source>
        <translation>ronda nova</translation>
    </message>
    <message>
        <source>guardar la lámina (PNG, SVG o PDF)</source>
        <translation>desar la làmina (PNG, SVG o PDF)</translation>
    </message>
    <message>
        <source>copiar la lámina como imagen</source>
        <translation>copiar la làmina com a imatge</translation>
    </message>
    <message>
        <source>imprimir la lámina</source>
        <translation>imprimir la làmina</translation>
    </message>
    <message>
        <source>salir</source>
        <translation>sortir</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Merlado: intersección de planos en el sistema diédrico&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Merlado: intersecció de plans en el sistema dièdric&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Elegir los planos.&lt;/b&gt; La fila de botones de la &lt;b&gt;derecha&lt;/b&gt; elige el &lt;b&gt;primer plano&lt;/b&gt; y la de la &lt;b&gt;izquierda&lt;/b&gt; el &lt;b&gt;segundo&lt;/b&gt;. Con un plano en cada fila se dibuja su lámina: la vista en el espacio, las trazas y proyecciones, y el nombre y la definición de la recta intersección. Un botón pulsado se suelta pulsándolo otra vez.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Triar els plans.&lt;/b&gt; La fila de botons de la &lt;b&gt;dreta&lt;/b&gt; tria el &lt;b&gt;primer pla&lt;/b&gt; i la de l&apos;&lt;b&gt;esquerra&lt;/b&gt; el &lt;b&gt;segon&lt;/b&gt;. Amb un pla a cada fila es dibuixa la seva làmina: la vista a l&apos;espai, les traces i projeccions, i el nom i la definició de la recta intersecció. Un botó premut es deixa anar prement-lo una altra vegada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;El test.&lt;/b&gt; TEST pregunta qué recta dan dos planos elegidos al azar. La lámina se ve detrás de la lista, pero su recta no se nombra hasta contestar. Se contesta con un clic en una respuesta, con las cifras 1 a 9 (y 0 para la 10), o moviéndose con las flechas, Inicio y Fin y pulsando Intro o Espacio. Escape cierra la pregunta sin contarla. Tras contestar, una frase dice si la respuesta era correcta. Ctrl+R empieza una ronda nueva con aciertos y fallos a cero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;El test.&lt;/b&gt; TEST pregunta quina recta donen dos plans triats a l&apos;atzar. La làmina es veu darrere de la llista, però la seva recta no s&apos;anomena fins que es respon. Es respon amb un clic en una resposta, amb les xifres 1 a 9 (i 0 per a la 10), o movent-se amb les fletxes, Inici i Fi i prement Retorn o Espai. Escapada tanca la pregunta sense comptar-la. En respondre, una frase diu si la resposta era correcta. Ctrl+R comença una ronda nova amb encerts i errades a zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;El teclado.&lt;/b&gt; Tab pasa de la fila derecha a la izquierda, a la lámina y a TEST (o a la lista de respuestas). Dentro de una fila, las flechas izquierda y derecha van de un botón a otro; Espacio o Intro lo pulsan.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;El teclat.&lt;/b&gt; Tab passa de la fila dreta a l&apos;esquerra, a la làmina i a TEST (o a la llista de respostes). Dins d&apos;una fila, les fletxes esquerra i dreta van d&apos;un botó a un altre; Espai o Retorn el premen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Guardar e imprimir.&lt;/b&gt; El menú de la lámina (botón derecho) guarda la lámina en PNG, SVG o PDF según el tipo elegido, la copia como imagen para pegarla en otro programa y la imprime, una lámina por página; al imprimir, el estilo para papel da fondo blanco y ahorra tinta. Mientras hay una pregunta abierta no se puede. El menú reúne también la ayuda, «Acerca de Merlado» y «Salir». Un cuaderno con las 36 láminas y hojas de test se escriben con la orden &lt;tt&gt;merlado-export&lt;/tt&gt; (&lt;tt&gt;merlado-export --help&lt;/tt&gt; lo explica todo).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Desar i imprimir.&lt;/b&gt; El menú de la làmina (botó dret) desa la làmina en PNG, SVG o PDF segons el tipus triat, la copia com a imatge per enganxar-la en un altre programa i la imprimeix, una làmina per pàgina; en imprimir, l&apos;estil per a paper dona fons blanc i estalvia tinta. Mentre hi ha una pregunta oberta no es pot. El menú aplega també l&apos;ajuda, «Quant a Merlado» i «Surt». Un quadern amb les 36 làmines i fulls de test s&apos;escriuen amb l&apos;ordre &lt;tt&gt;merlado-export&lt;/tt&gt; (&lt;tt&gt;merlado-export --help&lt;/tt&gt; ho explica tot).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Merlado %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Para aprender cómo se cortan dos planos en el sistema diédrico: se eligen dos tipos de plano y se ve la lámina de su recta intersección.&lt;/p&gt;&lt;p&gt;Programa libre, bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Merlado %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Per aprendre com es tallen dos plans en el sistema dièdric: es trien dos tipus de pla i es veu la làmina de la seva recta intersecció.&lt;/p&gt;&lt;p&gt;Programa lliure, sota la Llicència Pública General de GNU, versió 3 o posterior (GPL-3.0-or-later).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Correcto: %1</source>
        <translation>Correcte: %1</translation>
    </message>
    <message>
        <source>Incorrecto: has elegido %1; era %2</source>
        <translation>Incorrecte: has triat %1; era %2</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Amplia</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Redueix</translation>
    </message>
    <message>
        <source>Tamaño normal</source>
        <translation>Mida normal</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>ampliar o reducir la ventana (del 50 % al 300 %)</source>
        <translation>ampliar o reduir la finestra (del 50 % al 300 %)</translation>
    </message>
    <message>
        <source>tamaño normal</source>
        <translation>mida normal</translation>
    </message>
    <message>
        <source>pantalla completa, para el proyector; otra vez, la ventana</source>
        <translation>pantalla completa, per al projector; una altra vegada, la finestra</translation>
    </message>
    <message>
        <source>Abatir el plano horizontal</source>
        <translation>Abat el pla horitzontal</translation>
    </message>
    <message>
        <source>Paso %1 de %2</source>
        <translation>Pas %1 de %2</translation>
    </message>
    <message>
        <source>cerrar la pregunta sin contarla; salir de la vista girada o del paso a paso</source>
        <translation>tancar la pregunta sense comptar-la; sortir de la vista girada o del pas a pas</translation>
    </message>
    <message>
        <source>→ / Espacio / Av Pág</source>
        <translation>→ / Espai / Av Pàg</translation>
    </message>
    <message>
        <source>un paso más</source>
        <translation>un pas més</translation>
    </message>
    <message>
        <source>← / Re Pág</source>
        <translation>← / Re Pàg</translation>
    </message>
    <message>
        <source>un paso menos</source>
        <translation>un pas menys</translation>
    </message>
    <message>
        <source>Inicio / Fin</source>
        <translation>Inici / Fi</translation>
    </message>
    <message>
        <source>el primer paso / la lámina entera</source>
        <translation>el primer pas / la làmina sencera</translation>
    </message>
    <message>
        <source>Ctrl+flechas</source>
        <translation>Ctrl+fletxes</translation>
    </message>
    <message>
        <source>girar la vista en el espacio</source>
        <translation>girar la vista a l&apos;espai</translation>
    </message>
    <message>
        <source>abatir el plano horizontal, o levantarlo</source>
        <translation>abatre el pla horitzontal, o aixecar-lo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Paso a paso.&lt;/b&gt; Con la lámina seleccionada, la flecha derecha, Espacio o Avance de página (o la rueda del ratón sobre la lámina) la dibujan paso a paso desde el primero, los dos planos con sus trazas; encima se lee «Paso k de n» y lo que se dibuja. Fin muestra la lámina entera e Inicio vuelve al primer paso. Escape sale.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Pas a pas.&lt;/b&gt; Amb la làmina seleccionada, la fletxa dreta, Espai o Avançar pàgina (o la roda del ratolí sobre la làmina) la dibuixen pas a pas des del primer, els dos plans amb les seves traces; a sobre es llegeix «Pas k de n» i el que es dibuixa. Fi mostra la làmina sencera i Inici torna al primer pas. Escapada en surt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;La vista en el espacio.&lt;/b&gt; Arrastrando con el ratón sobre la vista en el espacio se giran los planos; Ctrl con las flechas hace lo mismo. F, o «Abatir el plano horizontal» en el menú de la lámina, abate el plano horizontal sobre el vertical, y F otra vez lo levanta. Un doble clic o Escape devuelven el dibujo fijo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;La vista a l&apos;espai.&lt;/b&gt; Arrossegant amb el ratolí sobre la vista a l&apos;espai es giren els plans; Ctrl amb les fletxes fa el mateix. F, o «Abat el pla horitzontal» al menú de la làmina, abat el pla horitzontal sobre el vertical, i F una altra vegada l&apos;aixeca. Un doble clic o Escapada tornen al dibuix fix.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Paso de la construcción</source>
        <translation>Pas de la construcció</translation>
    </message>
    <message>
        <source>Paso %1 de %2: %3</source>
        <extracomment>%3 is the step&apos;s sentence; shown on the plate too, when the sentence is too long to stand on a line of its own under &quot;Paso %1 de %2&quot;</extracomment>
        <translation>Pas %1 de %2: %3</translation>
    </message>
    <message>
        <source>SISTEMA DIÉDRICO</source>
        <translation>SISTEMA DIÈDRIC</translation>
    </message>
    <message>
        <source>Intersección de planos: elige dos planos abajo</source>
        <translation>Intersecció de plans: tria dos plans a sota</translation>
    </message>
    <message>
        <source>Resultado de la respuesta</source>
        <translation>Resultat de la resposta</translation>
    </message>
    <message>
        <source>Recta intersección: %1</source>
        <translation>Recta intersecció: %1</translation>
    </message>
    <message>
        <source>Definición: %1</source>
        <translation>Definició: %1</translation>
    </message>
    <message>
        <source>Sin lámina: elige un plano en cada fila de botones.</source>
        <translation>Sense làmina: tria un pla a cada fila de botons.</translation>
    </message>
    <message>
        <source>Rótulo: %1</source>
        <translation>Rètol: %1</translation>
    </message>
    <message>
        <source>Primer plano: %1</source>
        <extracomment>%1 is the button&apos;s plane kind, as a sentence names it: &quot;oblicuo&quot;, &quot;frontal&quot;...</extracomment>
        <translation>Primer pla: %1</translation>
    </message>
    <message>
        <source>Segundo plano: %1</source>
        <translation>Segon pla: %1</translation>
    </message>
    <message>
        <source>Primer plano (fila de la derecha): %1</source>
        <translation>Primer pla (fila de la dreta): %1</translation>
    </message>
    <message>
        <source>Segundo plano (fila de la izquierda): %1</source>
        <translation>Segon pla (fila de l&apos;esquerra): %1</translation>
    </message>
    <message>
        <source>Primer plano</source>
        <translation>Primer pla</translation>
    </message>
    <message>
        <source>Segundo plano</source>
        <translation>Segon pla</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Lámina</source>
        <translation>Làmina</translation>
    </message>
    <message>
        <source>Fondo</source>
        <translation>Fons</translation>
    </message>
    <message>
        <source>Dibuja el fondo de la lámina</source>
        <translation>Dibuixa el fons de la làmina</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Pregunta qué recta dan dos planos elegidos al azar</source>
        <translation>Pregunta quina recta donen dos plans triats a l&apos;atzar</translation>
    </message>
    <message>
        <source>Respuestas del test</source>
        <translation>Respostes del test</translation>
    </message>
    <message>
        <source>Presentación</source>
        <translation>Presentació</translation>
    </message>
    <message>
        <source>Marco de los contadores</source>
        <translation>Marc dels comptadors</translation>
    </message>
    <message>
        <source>Pregunta del test</source>
        <translation>Pregunta del test</translation>
    </message>
    <message>
        <source>ninguno</source>
        <extracomment>No plane chosen yet in a row of plane buttons</extracomment>
        <translation>cap</translation>
    </message>
    <message>
        <source>Primer plano elegido: %1</source>
        <translation>Primer pla triat: %1</translation>
    </message>
    <message>
        <source>Segundo plano elegido: %1</source>
        <translation>Segon pla triat: %1</translation>
    </message>
    <message>
        <source>Aciertos: %1</source>
        <translation>Encerts: %1</translation>
    </message>
    <message>
        <source>Fallos: %1</source>
        <translation>Errades: %1</translation>
    </message>
    <message>
        <source>ninguna</source>
        <extracomment>No line of intersection, or no definition of it, on show</extracomment>
        <translation>cap</translation>
    </message>
    <message>
        <source>Lámina de la pregunta: %1</source>
        <translation>Làmina de la pregunta: %1</translation>
    </message>
    <message>
        <source>Abrir ejercicio…</source>
        <translation>Obre un exercici…</translation>
    </message>
    <message>
        <source>%1: la lámina no se puede dibujar</source>
        <translation>%1: la làmina no es pot dibuixar</translation>
    </message>
    <message>
        <source>Abrir ejercicio</source>
        <translation>Obre un exercici</translation>
    </message>
    <message>
        <source>Ejercicios de Merlado (*.merlado)</source>
        <translation>Exercicis de Merlado (*.merlado)</translation>
    </message>
    <message>
        <source>Guardar ejercicio…</source>
        <translation>Desa l&apos;exercici…</translation>
    </message>
    <message>
        <source>abrir un ejercicio (.merlado)</source>
        <translation>obrir un exercici (.merlado)</translation>
    </message>
    <message>
        <source>guardar los dos planos como ejercicio</source>
        <translation>desar els dos plans com a exercici</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Ejercicios.&lt;/b&gt; Un ejercicio es un fichero .merlado con dos planos cualesquiera y un título. «Abrir ejercicio…» en el menú de la lámina (Ctrl+O), soltar el fichero sobre la ventana o abrir Merlado con él lo dibujan, paso a paso como cualquier lámina; «Guardar ejercicio…» (Ctrl+Mayús+S) guarda los dos planos a la vista con el título que se le dé.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Exercicis.&lt;/b&gt; Un exercici és un fitxer .merlado amb dos plans qualssevol i un títol. «Obre un exercici…» al menú de la làmina (Ctrl+O), deixar anar el fitxer sobre la finestra o obrir Merlado amb ell el dibuixen, pas a pas com qualsevol làmina; «Desa l&apos;exercici…» (Ctrl+Maj+S) desa els dos plans que es veuen amb el títol que se li doni.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ctrl+Mayús+S</source>
        <translation>Ctrl+Maj+S</translation>
    </message>
</context>
<context>
    <name>toolio</name>
    <message>
        <source>no se puede escribir %1: %2</source>
        <translation>no es pot escriure %1: %2</translation>
    </message>
    <message>
        <source>no se puede crear un hilo: %1</source>
        <translation>no es pot crear un fil: %1</translation>
    </message>
    <message>
        <source>es un dispositivo y no se escribe en él</source>
        <translation>és un dispositiu i no s&apos;hi escriu</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>no es pot crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>el trabajo no ha empezado</source>
        <translation>la feina no ha començat</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <translation>no es pot escriure a la sortida estàndard: %1</translation>
    </message>
    <message>
        <source>opción desconocida «%1»</source>
        <translation>opció desconeguda «%1»</translation>
    </message>
    <message>
        <source>falta el valor de %1</source>
        <translation>falta el valor de %1</translation>
    </message>
    <message>
        <source>%1 no lleva valor</source>
        <translation>%1 no admet cap valor</translation>
    </message>
    <message>
        <source>%1 se ha dado más de una vez</source>
        <translation>%1 s&apos;ha donat més d&apos;una vegada</translation>
    </message>
    <message>
        <source>la carpeta en la que estás ya no existe</source>
        <translation>la carpeta on ets ja no existeix</translation>
    </message>
    <message>
        <source>la salida estándar</source>
        <translation>la sortida estàndard</translation>
    </message>
    <message>
        <source>es un enlace a un fichero que no existe</source>
        <translation>és un enllaç a un fitxer que no existeix</translation>
    </message>
    <message>
        <source>la carpeta %1 no existe</source>
        <translation>la carpeta %1 no existeix</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>és una carpeta</translation>
    </message>
    <message>
        <source>el fichero tiene %1 nombres (enlaces duros) y sustituirlo los separaría; escribe en otro nombre o borra los demás</source>
        <translation>el fitxer té %1 noms (enllaços durs) i substituir-lo els separaria; escriu amb un altre nom o esborra els altres</translation>
    </message>
    <message>
        <source>ya existe y no es una carpeta</source>
        <translation>ja existeix i no és una carpeta</translation>
    </message>
    <message>
        <source>es una tubería con nombre (FIFO), no un fichero</source>
        <translation>és un conducte amb nom (FIFO), no un fitxer</translation>
    </message>
    <message>
        <source>es un socket, no un fichero</source>
        <translation>és un socket, no un fitxer</translation>
    </message>
    <message>
        <source>aviso: no se encuentran las fuentes %1: los textos de las láminas y de la ventana saldrán como cuadros vacíos o en otra letra. Instala los paquetes %2 y vuelve a abrir Merlado.</source>
        <translation>avís: no es troben les fonts %1: els textos de les làmines i de la finestra sortiran com a quadres buits o amb una altra lletra. Instal·la els paquets %2 i torna a obrir Merlado.</translation>
    </message>
</context>
</TS>
