/*
 * Turns server JSON and plain values into the texts and code lists the staff screens show. Two
 * kinds of output live side by side: machine forms with a decimal point or a year-first date, and
 * display forms with a decimal comma, day-first dates and a dash or dots for what is missing. The
 * two date readers share one helper that differs by a flag, and a text it cannot parse is passed
 * through instead of being lost.
 */
#include "app/ekranlar/personel/personel_bicim.h"

#include "app/core/metin.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/kod_etiketleri.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

PrSozluk prSozluk(const Json &v) {
    PrSozluk s;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            const QString kod = QString::fromStdString(it.key()).trimmed();
            if (kod.isEmpty())
                continue;
            const Json &d = it.value();
            QString etiket =
                d.is_object() ? prIlk({&azAlan(d, "etiket"), &azAlan(d, "ad"), &azAlan(d, "label")}) : prS(d);
            // A missing label falls back to the code, so the entry is still listed and can be
            // chosen: {"x": {}} gives x with the label x.
            kodEtiketiKoy(s, kod, etiket.isEmpty() ? kod : etiket);
        }
    } else if (v.is_array()) {
        for (const Json &d : v) {
            if (d.is_object()) {
                const QString kod =
                    prIlk({&azAlan(d, "kod"), &azAlan(d, "deger"), &azAlan(d, "value"), &azAlan(d, "id")});
                if (kod.isEmpty())
                    continue;
                const QString etiket = prIlk({&azAlan(d, "etiket"), &azAlan(d, "ad"), &azAlan(d, "label")});
                kodEtiketiKoy(s, kod, etiket.isEmpty() ? kod : etiket);
            } else if (const QString t = prS(d); !t.isEmpty()) {
                kodEtiketiKoy(s, t, t);
            }
        }
    }
    return s;
}

std::optional<QString> prSozlukEtiketi(const PrSozluk &s, const QString &kod) {
    return kodEtiketi(s, kod);
}

QString prSayiYaz(double x) {
    if (x == double(qint64(x)))
        return QString::number(qint64(x));
    QString t = QString::number(x, 'f', 2);
    // The point stops the loop, so zeros of the whole part stay: 100.001 becomes "100.00", then
    // "100." and at last "100"; 12.5 goes from "12.50" to "12.5".
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    return t;
}

QString prSayiGirdisi(std::optional<double> x) {
    return x ? prSayiYaz(*x).replace(u'.', u',') : QString();
}

QString prTutarMetni(std::optional<double> tutar, bool gizli) {
    if (gizli || !tutar)
        return QStringLiteral("•••");
    return prSayi(*tutar) + QStringLiteral(" ₺");
}

QString prGun(const QDate &gun) {
    return QStringLiteral("%1-%2-%3")
        .arg(gun.year(), 4, 10, QLatin1Char('0'))
        .arg(gun.month(), 2, 10, QLatin1Char('0'))
        .arg(gun.day(), 2, 10, QLatin1Char('0'));
}

QString prAn(const QDateTime &an) {
    const QTime s = an.time();
    return prGun(an.date()) + QStringLiteral(" %1:%2:%3")
                                  .arg(s.hour(), 2, 10, QLatin1Char('0'))
                                  .arg(s.minute(), 2, 10, QLatin1Char('0'))
                                  .arg(s.second(), 2, 10, QLatin1Char('0'));
}

int prIsGunu(const QDate &bas, const QDate &son) {
    if (!bas.isValid() || !son.isValid() || son < bas)
        return 0;
    int sayi = 0;
    QDate g = bas;
    // Both ends count, and the weekday alone decides: Friday to the next Monday gives 2, with
    // Saturday and Sunday (6 and 7) left out. The bound on i keeps a mistyped far end date from
    // running the loop for long.
    for (int i = 0; i < 400 && g <= son; ++i, g = g.addDays(1))
        if (g.dayOfWeek() <= 5)
            ++sayi;
    return sayi;
}

int prSayfaOku(const Json &v) {
    return azSayfa(v, 0);
}

namespace {

QString tarihMetni(const QString &metin, bool saatli) {
    const std::optional<QDateTime> an = crTarihOku(metin);
    // The zero date is looked for after parsing has failed; other unreadable text is returned
    // untrimmed, just as it came.
    if (!an) {
        const QString t = metin.trimmed();
        return !t.isEmpty() && !t.startsWith(QLatin1String("0000")) ? metin : QStringLiteral("—");
    }
    QString sonuc = QStringLiteral("%1.%2.%3")
                        .arg(an->date().day(), 2, 10, QLatin1Char('0'))
                        .arg(an->date().month(), 2, 10, QLatin1Char('0'))
                        .arg(an->date().year());
    // Seconds are not looked at, so 00:00:30 counts as midnight and shows the date alone.
    if (saatli && (an->time().hour() != 0 || an->time().minute() != 0))
        sonuc += u' ' + prSaat(*an);
    return sonuc;
}

} // namespace

QString prTarih(const QString &metin) {
    return tarihMetni(metin, false);
}

QString prTarihSaat(const QString &metin) {
    return tarihMetni(metin, true);
}

QString prSaat(const QDateTime &an) {
    return QStringLiteral("%1:%2")
        .arg(an.time().hour(), 2, 10, QLatin1Char('0'))
        .arg(an.time().minute(), 2, 10, QLatin1Char('0'));
}

QString prBasHarf(const QString &ad) {
    // Empty parts are skipped, so p.at(0) exists for each part. A middle name is passed over, and
    // a single name gives one letter: "ismail" becomes "İ".
    const QStringList parcalar = ad.simplified().split(u' ', Qt::SkipEmptyParts);
    if (parcalar.isEmpty())
        return QStringLiteral("?");
    // The first code point of a part, surrogate pairs kept whole.
    const auto ilk = [](const QString &p) {
        return p.left(p.at(0).isHighSurrogate() ? 2 : 1);
    };
    QString harfler = ilk(parcalar.first());
    if (parcalar.size() > 1)
        harfler += ilk(parcalar.last());
    return buyukHarf(harfler, QStringLiteral("tr"));
}

} // namespace tarvix
