/*
 * Turns colour placeholders in a style sheet template into colour values. A name table, built
 * once, maps the text names to the theme's palette constants, and a single left-to-right pass
 * copies the text between placeholders and swaps each known name. Inserted colours are not scanned
 * again.
 */
#include "app/ekranlar/dijital/gonderi/dj_stil.h"

#include "app/core/tema.h"

#include <QHash>
#include <QRegularExpression>

namespace tarvix {

namespace {

// Returned by reference so that constFind and constEnd in djStil work on the same table; iterators
// of two separate copies could not be compared. A palette colour can be used in a template only
// once it is listed here.
const QHash<QString, QRgb> &renkler() {
    using namespace Tema::Palet;
    static const QHash<QString, QRgb> t{
        {QStringLiteral("beyaz"), beyaz},
        {QStringLiteral("gri50"), gri50},
        {QStringLiteral("gri100"), gri100},
        {QStringLiteral("gri200"), gri200},
        {QStringLiteral("gri300"), gri300},
        {QStringLiteral("gri400"), gri400},
        {QStringLiteral("gri500"), gri500},
        {QStringLiteral("gri600"), gri600},
        {QStringLiteral("gri700"), gri700},
        {QStringLiteral("gri800"), gri800},
        {QStringLiteral("gri900"), gri900},
        {QStringLiteral("mavi50"), mavi50},
        {QStringLiteral("mavi300"), mavi300},
        {QStringLiteral("mavi600"), mavi600},
        {QStringLiteral("mavi700"), mavi700},
        {QStringLiteral("mor100"), mor100},
        {QStringLiteral("mor700"), mor700},
        {QStringLiteral("kirmizi300"), kirmizi300},
        {QStringLiteral("kirmizi600"), kirmizi600},
        {QStringLiteral("amber50"), amber50},
        {QStringLiteral("amber200"), amber200},
        {QStringLiteral("amber400"), amber400},
        {QStringLiteral("amber600"), amber600},
        {QStringLiteral("amber700"), amber700},
        {QStringLiteral("amber800"), amber800},
        {QStringLiteral("turuncu50"), turuncu50},
        {QStringLiteral("turuncu200"), turuncu200},
        {QStringLiteral("turuncu800"), turuncu800},
        {QStringLiteral("facebook"), facebook},
        {QStringLiteral("linkedin"), linkedin},
        {QStringLiteral("instagramBaglanti"), instagramBaglanti},
    };
    return t;
}

} // namespace

QString djStil(const QString &sablon) {
    // Only letters and digits, with an optional "@number", may stand between the braces, so a rule
    // block such as "{ color: red; }" does not match and is copied through.
    static const QRegularExpression ad(QStringLiteral("\\{([A-Za-z0-9]+)(?:@([0-9]+))?\\}"));
    QString r;
    qsizetype son = 0;
    for (auto it = ad.globalMatch(sablon); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // In "color: {gri500};" this copies the 7 characters before the brace; son then becomes
        // 15, and the ";" is added after the loop.
        r += QStringView(sablon).mid(son, m.capturedStart() - son);
        const auto renk = renkler().constFind(m.captured(1));
        if (renk == renkler().constEnd()) {
            r += m.captured();
        } else {
            // An "@0" counts as a given opacity, because the test is for missing text and not for
            // zero.
            const QRgb c = m.captured(2).isEmpty() ? *renk : Tema::saydam(*renk, m.captured(2).toInt());
            r += Tema::stilRengi(c);
        }
        son = m.capturedEnd();
    }
    r += QStringView(sablon).mid(son);
    return r;
}

} // namespace tarvix
