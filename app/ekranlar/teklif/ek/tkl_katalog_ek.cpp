/*
 * Holds the catalogue's rules as free functions that keep no state: what to ask the server for,
 * how a price is read and shown, which choices a list offers, and how typed numbers become the
 * text that is sent. In the choice lists the id 0 stands for the first, "none" entry, and
 * gecerliId falls back to it. A number field should use one rule from sayiKurali for both
 * ayrilinca and sayiMetni, so that what it shows is what it sends.
 */
#include "app/ekranlar/teklif/ek/tkl_katalog_ek.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QSet>

#include <cmath>

namespace tarvix::katalog {

QString sekme(const std::optional<QString> &rotadan) {
    if (rotadan && (*rotadan == u"kategoriler" || *rotadan == u"markalar"))
        return *rotadan;
    return QStringLiteral("urunler");
}

QList<std::pair<QString, QString>> sorgu(const QString &sekme, const QString &arama) {
    QList<std::pair<QString, QString>> s{{QStringLiteral("sekme"), sekme}};
    const QString q = arama.trimmed();
    if (sekme == u"urunler" && !q.isEmpty())
        s.append({QStringLiteral("q"), q});
    return s;
}

qint64 kimlik(const Json &v) {
    return azI(v);
}

double fiyat(const Json &v) {
    if (v.is_string()) {
        const QString t = QString::fromStdString(v.get<std::string>()).trimmed();
        // A comma marks the Turkish form, so "1.234,50" is 1234.5, while "12.50" goes on to azD
        // with its point as the decimal sign. A text with a comma that cannot be read is 0 and is
        // not tried again below.
        if (t.contains(u','))
            return dpxSayiMetniOku(t).value_or(0);
    }
    return azD(v);
}

QString fiyatMetni(const QString &para, double f) {
    QString m = azPara(f);
    if (m.endsWith(QStringLiteral(" ₺")))
        m.chop(2);
    return m + u' ' + para;
}

QList<Secenek> secenekler(const QList<Json> &liste, const QString &ilk, const QList<qint64> &haric) {
    QList<Secenek> l{{0, ilk}};
    for (const Json &e : liste) {
        const qint64 id = kimlik(azAlan(e, "id"));
        if (!haric.contains(id))
            l.append({id, azS(azAlan(e, "baslik"))});
    }
    return l;
}

// Keeps a selection only while the list still offers it; an id that was left out or is gone
// becomes 0.
qint64 gecerliId(qint64 id, const QList<Secenek> &s) {
    for (const Secenek &e : s)
        if (e.first == id)
            return id;
    return 0;
}

QList<Secenek> ustSecenekleri(const QList<Json> &kategoriler, qint64 id) {
    QList<qint64> haric;
    if (id > 0) {
        // The category and, round by round, every category under one already left out.
        QSet<qint64> disarida{id};
        // Rounds repeat because a child may be listed before its parent. Editing 1 with the rows 3
        // (under 2) and 2 (under 1), the first round adds 2, the second adds 3 and the third adds
        // nothing and stops. Each id enters once, so even a loop of parents ends.
        bool buyudu = true;
        while (buyudu) {
            buyudu = false;
            for (const Json &k : kategoriler) {
                const qint64 kid = kimlik(azAlan(k, "id"));
                if (!disarida.contains(kid) && disarida.contains(kimlik(azAlan(k, "ust_id")))) {
                    disarida.insert(kid);
                    buyudu = true;
                }
            }
        }
        haric = disarida.values();
    }
    return secenekler(kategoriler, QStringLiteral("— (Ana)"), haric);
}

std::optional<qint64> siraOku(const QString &metin) {
    if (metin.trimmed().isEmpty())
        return 0;
    // An order is a whole number, so a point in it only groups thousands.
    const DpxSayiKurali kural{.ondalik = 0,
                              .enAz = -1e12,
                              .enCok = 1e12,
                              .nokta = DpxNokta::binlik,
                              .fazlaOndalik = DpxFazlaOndalik::sifirsa,
                              .birim = {},
                              .sabitOndalik = false};
    const std::optional<double> n = dpxSayiOku(metin, kural);
    // The limits of 10^12 either way fit both a double's exact whole numbers and qint64, so the
    // conversion loses nothing.
    return n ? std::optional<qint64>(qint64(std::llround(*n))) : std::nullopt;
}

DpxSayiKurali sayiKurali(bool oran) {
    DpxSayiKurali k = oran ? DpxSayiKurali::oran() : DpxSayiKurali::miktar(4);
    // Set for both kinds, so a rate takes four decimals as a price does.
    k.ondalik = 4;
    return k;
}

std::optional<QString> sayiMetni(const QString &metin, const DpxSayiKurali &kural) {
    // The full reading is needed here because an empty field and an unreadable one end
    // differently: "0" for the first, no value for the second.
    const DpxSayiOkumasi o = dpxSayiCoz(metin, kural);
    if (o.bos())
        return QStringLiteral("0");
    if (!o.tamam())
        return std::nullopt;
    return dpxSayiMetni(o.deger);
}

QString ayrilinca(const QString &metin, const DpxSayiKurali &kural) {
    const std::optional<double> n = dpxSayiOku(metin, kural);
    return n ? dpxSayiYaz(*n) : metin;
}

} // namespace tarvix::katalog
