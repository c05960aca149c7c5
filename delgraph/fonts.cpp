// Face substitutes.
#include "delgraph/fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>

namespace delgraph {

namespace {

const QHash<QString, QString> &substitutes()
{
    // "Default" names no face at all: like any unknown name it gets the sans face.
    static const QHash<QString, QString> faces = {
        {QStringLiteral("Default"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("MS LineDraw"), QStringLiteral("DejaVu Sans Mono")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
    };
    return faces;
}

}  // namespace

QString FaceFor(const QString &name)
{
    return substitutes().value(name, name.isEmpty() ? QStringLiteral("Liberation Sans") : name);
}

void InstallFontSubstitutes()
{
    const auto &faces = substitutes();
    for (auto it = faces.begin(); it != faces.end(); ++it)
        QFont::insertSubstitutions(it.key(), {it.value(), QStringLiteral("DejaVu Sans")});
    // Every text the program draws, in each of its languages, is whole in these faces: no glyph
    // needs looking for in other faces, and leaving that search out spares fontconfig its
    // costliest queries at start-up. Widgets and painters take the strategy from here.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont font = QGuiApplication::font();
        font.setStyleStrategy(QFont::NoFontMerging);
        QGuiApplication::setFont(font);
    }
}

}  // namespace delgraph
