/*
 * Builds hub paths and turns a parsed route back into the input of the hub screen. Parsing first
 * checks the channel, then matches the rest of the path against the forms that channel accepts,
 * and finally normalises the order number, query and date for every accepted form. A path that
 * matches no form gives nullopt, whereas an unknown tab name on a bare channel path still opens
 * the hub.
 */
#include "app/ekranlar/pazaryeri/pzm_rota.h"

#include "app/ekranlar/pazaryeri/pzm_kanal.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace tarvix {

namespace {

// The tabs a plain "/<kanal>?sekme=" may open.
bool sekmeKabul(const QString &s) {
    static const QStringList k{QStringLiteral("anasayfa"), QStringLiteral("siparisler"),
                               QStringLiteral("urunler"),  QStringLiteral("finans"),
                               QStringLiteral("sorular"),  QStringLiteral("urun_satis_detay"),
                               QStringLiteral("reklam")};
    return k.contains(s);
}

// A missing or unreadable number becomes 0, which the hub input takes as no question.
qint64 sayi(const RotaParametreleri &q, const QString &ad) {
    return tamSayiOku(sorguMetni(q, ad)).value_or(0);
}

} // namespace

QString pzmRota(const QString &kanal, const QString &sekme) {
    QString r = u'/' + kanal;
    // Percent-encoded text is pure ASCII, so the Latin-1 conversion loses nothing. The channel is
    // inserted as given, without encoding.
    if (!sekme.isEmpty())
        r += QStringLiteral("?sekme=") + QString::fromLatin1(QUrl::toPercentEncoding(sekme));
    return r;
}

std::optional<PzmMerkezGirdisi> pzmRotaCoz(const RotaParcalari &rota) {
    // Empty parts are dropped, so a trailing or doubled slash does not change the match.
    const QStringList parcalar = rota.yol.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parcalar.isEmpty() || !pzmGecerliKanal(parcalar.first()))
        return std::nullopt;
    const QString kanal = parcalar.first();
    // Everything after the channel, rejoined: "/trendyol/finans/gun-detay" leaves
    // "finans/gun-detay".
    const QString geri = parcalar.mid(1).join(QLatin1Char('/'));
    const RotaParametreleri &q = rota.sorgu;
    const bool ty = kanal == u"trendyol", hb = kanal == u"hepsiburada";
    const auto m = [&q](const char *ad) {
        return sorguMetni(q, QString::fromLatin1(ad));
    };

    PzmMerkezGirdisi g;
    g.kanal = kanal;
    QString tarih;
    if (geri.isEmpty()) {
        const QString sekme = m("sekme");
        g.siparis = m("siparis");
        if (sekmeKabul(sekme)) {
            g.sekme = sekme;
            tarih = m("tarih");
            g.soru = sayi(q, QStringLiteral("soru"));
        } else {
            // Without an acceptable tab the order number decides: "/n11?siparis=123" opens the
            // orders tab, while a blank number opens the home tab.
            g.sekme =
                g.siparis.trimmed().isEmpty() ? QStringLiteral("anasayfa") : QStringLiteral("siparisler");
        }
    } else if (geri == u"siparisler" || (geri == u"siparisler-finans" && (ty || hb))) {
        g.sekme = QStringLiteral("siparisler");
        g.siparis = m("siparis");
    } else if (geri == u"urunler") {
        g.sekme = QStringLiteral("urunler");
    } else if (geri == u"finans") {
        g.sekme = QStringLiteral("finans");
    } else if (geri == u"finans/gun-detay" && (ty || hb)) {
        g.sekme = QStringLiteral("finans");
        tarih = m("tarih");
    } else if (geri == u"sorular" && ty) {
        g.sekme = QStringLiteral("sorular");
    } else if (geri == u"soru-detay" && ty) {
        g.sekme = QStringLiteral("sorular");
        // A present "id" decides even when it does not read as a number.
        g.soru = q.contains(QStringLiteral("id")) ? sayi(q, QStringLiteral("id"))
                                                  : sayi(q, QStringLiteral("soru_id"));
    } else if (geri == u"urun-satis-detay" && ty) {
        g.sekme = QStringLiteral("urun_satis_detay");
    } else if (geri == u"reklam-analizi" && ty) {
        g.sekme = QStringLiteral("reklam");
    } else if (geri == u"siparis-detay" && ty) {
        g.sekme = QStringLiteral("siparisler");
        g.siparis = m("no");
    } else if ((geri == u"siparis-detay" && kanal == u"pttavm") ||
               (geri == u"siparis/detay-sayfa" && (hb || kanal == u"n11" || kanal == u"pazarama"))) {
        g.sekme = QStringLiteral("siparisler");
        // The order number's parameter depends on the path form: "siparis_no" here, "no" on
        // trendyol's detail path and "siparis" on the lists.
        g.siparis = m("siparis_no");
    } else {
        // Also reached when the path exists only for other channels, such as "/n11/sorular".
        return std::nullopt;
    }
    // Trimming after the branches covers each parameter the number can come from.
    g.siparis = g.siparis.trimmed();
    g.sorgu = PzmSiparisSorgusu::rotadan(q, kanal);
    static const QRegularExpression kGun(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // Only the digit pattern is tested, not the calendar: "2024-2-3" leaves the date empty, but
    // "2024-02-31" is kept.
    if (kGun.match(tarih).hasMatch())
        g.tarih = tarih;
    return g;
}

} // namespace tarvix
