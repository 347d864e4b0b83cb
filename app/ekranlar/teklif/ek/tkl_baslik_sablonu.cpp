/*
 * Turns what was typed and picked for a header template into the multipart form a save sends.
 * Picked images go through gorselKoy first, which filters them by extension and size;
 * cokParcaliForm relies on that filter when it chooses a media type, and formIzi hashes the form
 * it builds, so the digest follows what is sent. The colour functions share one check, renkDogru,
 * and fall back instead of failing.
 */
#include "app/ekranlar/teklif/ek/tkl_baslik_sablonu.h"

#include "app/ekranlar/teklif/ek/tkl_tanim.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace tarvix::tanim {

bool renkDogru(const QString &metin) {
    static const QRegularExpression kRenk(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return kRenk.match(metin).hasMatch();
}

QColor renk(const QString &metin, const QColor &yedek) {
    const QString t = metin.trimmed();
    if (!renkDogru(t))
        return yedek;
    // Each pair of digits is one channel: "#2563EB" gives 37, 99 and 235. renkDogru has already
    // vouched for all six digits, so toInt needs no error flag.
    return QColor::fromRgb(t.mid(1, 2).toInt(nullptr, 16), t.mid(3, 2).toInt(nullptr, 16),
                           t.mid(5, 2).toInt(nullptr, 16));
}

QString renkGecerli(const QString &metin, const QString &yedek) {
    const QString t = metin.trimmed();
    return renkDogru(t) ? t : yedek;
}

YuklenecekGorseller gorselKoy(const YuklenecekGorseller &onceki, const YuklenecekGorseller &gelen,
                              QStringList *retler) {
    YuklenecekGorseller kabul;
    QStringList ret;
    for (const YuklenecekGorsel &g : gelen) {
        // Only the text after the last dot counts, in lower case: "logo.v2.PNG" is a png. A name
        // without a dot gets an empty extension and is refused.
        const qsizetype nokta = g.ad.lastIndexOf(u'.');
        const QString uzanti = nokta < 0 ? QString() : g.ad.mid(nokta + 1).toLower();
        if (uzanti != u"jpg" && uzanti != u"jpeg" && uzanti != u"png" && uzanti != u"webp")
            ret << g.ad + QStringLiteral(": yalnız JPG, PNG, WEBP");
        else if (g.icerik.size() > kBaslikGorselEnCok)
            ret << g.ad + QStringLiteral(": 5 MB üstü");
        else
            kabul << g;
    }
    // The caller's list is replaced, not appended to, so it comes back empty when nothing was
    // refused.
    if (retler)
        *retler = ret;
    // A removal in the image area (an empty list) clears the pick; a refusal alone keeps it.
    if (!kabul.isEmpty() || ret.isEmpty())
        return kabul;
    return onceki;
}

HttpCokParca cokParcaliForm(const BaslikFormu &f) {
    HttpCokParca form;
    const auto alan = [&](const char *ad, const QString &deger) {
        form.parcalar.append(HttpParca::alan(QLatin1String(ad), deger));
    };
    alan("id", QString::number(f.id));
    alan("baslik", f.baslik.trimmed());
    alan("bant_rengi", f.bantRengi.trimmed());
    alan("renk", f.renk.trimmed());
    alan("header_aciklama", f.aciklama.trimmed());
    // Same order as BaslikFormu::kenarlar; changing one alone would send a margin under another's
    // name.
    static const char *const kKenarlar[] = {"margin_top", "margin_bottom", "margin_left", "margin_right"};
    for (int i = 0; i < 4; ++i)
        alan(kKenarlar[i], QString::number(tamsayi(f.kenarlar[i])));
    alan("varsayilan", f.varsayilan ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < 3; ++i)
        for (const YuklenecekGorsel &g : f.gorseller[i]) {
            // gorselKoy admits only jpg, jpeg, png and webp, so what is neither png nor webp here
            // is a JPEG.
            const QString u = g.ad.section(u'.', -1).toLower();
            const QByteArray tur = u == u"png"    ? QByteArrayLiteral("image/png")
                                   : u == u"webp" ? QByteArrayLiteral("image/webp")
                                                  : QByteArrayLiteral("image/jpeg");
            form.parcalar.append(HttpParca::dosya(kSlotlar.at(i), g.ad, g.icerik, tur));
        }
    return form;
}

QByteArray formIzi(const BaslikFormu &f) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Hashing the built form instead of the raw fields ignores edits the form drops: the titles "
    // A " and "A" give the same digest, since the form trims them.
    for (const HttpParca &p : cokParcaliForm(f).parcalar) {
        h.addData(p.ad.toUtf8());
        h.addData(QByteArrayView("\0", 1));
        h.addData(p.dosyaAdi.value_or(QString()).toUtf8());
        h.addData(QByteArrayView("\0", 1));
        h.addData(QByteArray::number(p.veri.size()));
        h.addData(p.veri);
    }
    return h.result();
}

QStringList reddedilenler(const Json &zarf) {
    QStringList l;
    for (const Json &r : azL(azAlan(azAlan(zarf, "data"), "reddedilen")))
        l << azS(azAlan(r, "etiket")) + QStringLiteral(": ") + azS(azAlan(r, "neden"));
    return l;
}

} // namespace tarvix::tanim
