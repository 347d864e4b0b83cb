/*
 * Turns a refused reservation request into Turkish text and converts the book's days and times
 * between text and values. An exception is first wrapped as a KafeHata; its status number and then
 * its code pick the sentence, with details read from the error's data and the error's own message
 * as the last resort. The date and clock readers return an empty optional for text they cannot
 * match instead of a default value. Apart from constant tables and compiled patterns, nothing is
 * kept between calls.
 */
#include "app/ekranlar/kafe/kafe_rez_metin.h"

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_rezervasyon.h"
#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>
#include <QStringList>

namespace tarvix {

namespace {

// Indexed from 0 while QDate counts months from 1, so readers subtract one: March is kAylar[2].
// The first three letters of the names all differ, which kfRezGunKisa depends on.
const QString kAylar[] = {QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                          QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                          QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                          QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
// Monday comes first because QDate::dayOfWeek() gives 1 for Monday and 7 for Sunday; Wednesday is
// 3 and reads kGunler[2].
const QString kGunler[] = {QStringLiteral("Pazartesi"), QStringLiteral("Salı"), QStringLiteral("Çarşamba"),
                           QStringLiteral("Perşembe"),  QStringLiteral("Cuma"), QStringLiteral("Cumartesi"),
                           QStringLiteral("Pazar")};

// The server's code wins, and the data's "sebep" stands in when that is empty. Upper case lets
// kfRezHataMetni compare against one spelling, so "masa_dolu" matches MASA_DOLU.
QString kod(const KafeHata &h) {
    return h.sunucuKodu().isEmpty() ? ksS(azAlan(h.veri(), "sebep")).toUpper() : h.sunucuKodu().toUpper();
}

// The label of the data's "durum" when it is one of the five words.
std::optional<QString> durumEtiketi(const Json &veri) {
    const auto d = kafeRezDurumCozOrNull(ksS(azAlan(veri, "durum")));
    return d ? std::optional(kafeRezDurumEtiketi(*d)) : std::nullopt;
}

QString tirnak(const QString &s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

// Entries that are not objects are skipped, so a missing or empty list ends in the general
// sentence without names. The window is read from "aralik_dk", with 120 minutes as the default.
QString kfRezCakismaMetni(const KafeHata &hata) {
    const Json &veri = hata.veri();
    QStringList parca;
    const Json &liste = azAlan(veri, "cakisanlar");
    if (liste.is_array())
        for (const Json &c : liste)
            if (c.is_object())
                parca << kfMetin(c, {"saat"}) + QLatin1Char(' ') + kfMetin(c, {"ad"}) + QStringLiteral(" (") +
                             QString::number(kfTam(c, {"kisi"})) + QStringLiteral(" kişi)");
    const QString pencere = QString::number(kfTam(veri, {"aralik_dk"}, 120));
    if (parca.isEmpty())
        return QStringLiteral("Bu masada ") + pencere +
               QStringLiteral(" dakika içinde başka bir rezervasyon var.");
    return QStringLiteral("Bu masada ") + pencere + QStringLiteral(" dakika içinde başka rezervasyon var: ") +
           parca.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// Order matters: the status checks come first, then the codes, and h.mesaj() closes the chain for
// a code without a sentence here. Texts ending in "Liste yenilendi." only say so; no reload
// happens here, so the caller showing them has to refresh the list itself.
QString kfRezHataMetni(const KafeHata &h) {
    const std::optional<int> durum = h.kod();
    if (durum == 401)
        return h.mesaj();
    // Only a 403 that carries KAFE_YETKI gets this text; other 403 replies go on to the code
    // checks below.
    if (durum == 403 && h.kodMu(QStringLiteral("KAFE_YETKI")))
        return QStringLiteral(
            "Rezervasyon kaydetmek ve durumunu değiştirmek için garson yetkisi (zelpa_kafem.waiter) "
            "gerekir. Yalnız kasa yetkisi bu işlemi açmaz; yöneticinizden garson yetkisi isteyin.");
    const Json &v = h.veri();
    const QString k = kod(h);
    if (k == u"TARIH_BUGUN_DEGIL") {
        const QString tarih = kfMetin(v, {"tarih"});
        if (tarih.isEmpty())
            return QStringLiteral("Bu işlem yalnız rezervasyon gününde yapılabilir.");
        return QStringLiteral(
                   "\"Geldi\" ve masa açma yalnız rezervasyon gününde yapılabilir (rezervasyon: ") +
               kfRezGunUzun(tarih) + QStringLiteral(").");
    }
    // A missing "saat" drops the brackets as well, so no empty "()" appears in the sentence.
    if (k == u"SAATI_GELMEDI") {
        const QString saat = kfMetin(v, {"saat"});
        return QStringLiteral("Rezervasyon saati") +
               (saat.isEmpty() ? QString() : QStringLiteral(" (") + saat + u')') +
               QStringLiteral(
                   " henüz gelmedi; \"Gelmedi\" işaretlenemez. Misafir gelmeyecekse rezervasyonu iptal "
                   "edin.");
    }
    if (k == u"GECERSIZ_GECIS") {
        const auto e = durumEtiketi(v);
        return QStringLiteral("Rezervasyon şu an ") +
               (e ? tirnak(*e) + QStringLiteral(" durumunda") : QStringLiteral("farklı bir durumda")) +
               QStringLiteral("; bu işlem yapılamaz. Liste yenilendi.");
    }
    if (k == u"REZERVASYON_KAPALI") {
        const auto e = durumEtiketi(v);
        return QStringLiteral("Rezervasyon artık aktif değil") +
               (e ? QStringLiteral(" (") + tirnak(*e) + u')' : QString()) +
               QStringLiteral("; değiştirilemez. Liste yenilendi.");
    }
    if (k == u"REZERVASYON_YOK")
        return QStringLiteral(
            "Rezervasyon bulunamadı (başka bir cihazda değişmiş olabilir). Liste yenilendi.");
    if (k == u"MASA_DOLU")
        return QStringLiteral(
            "Masa dolu: açık bir adisyon var. Başka bir masa seçin ya da önce o adisyonu kapatın.");
    if (k == u"MASA_YOK")
        return QStringLiteral("Seçilen masa bulunamadı ya da pasif. Başka bir masa seçin.");
    if (k == u"SALON_YOK")
        return QStringLiteral("Seçilen salon bulunamadı ya da pasif.");
    if (k == u"MASA_GEREKLI")
        return QStringLiteral("Rezervasyonda masa yok; açılacak masayı seçin.");
    if (k == u"MASA_SALON_UYUMSUZ")
        return QStringLiteral("Seçilen masa bu salonda değil.");
    if (k == u"GECMIS_TARIH")
        return QStringLiteral("Geçmiş bir tarih/saate rezervasyon yazılamaz (") +
               QString::number(kfTam(v, {"tolerans_dk"}, 30)) + QStringLiteral(" dakikadan eski).");
    if (k == u"TARIH_UZAK")
        return QStringLiteral("Rezervasyon en çok 1 yıl sonrası için yazılabilir.");
    if (k == u"TARIH_GECERSIZ")
        return QStringLiteral("Tarih geçersiz.");
    if (k == u"SAAT_GECERSIZ")
        return QStringLiteral("Saat SS:DD biçiminde olmalı (ör. 19:30).");
    if (k == u"ARALIK_UZUN")
        return QStringLiteral("Tarih aralığı en çok 62 gün olabilir.");
    if (k == u"DURUM_DEGISTI")
        return QStringLiteral(
            "Rezervasyon bu sırada başka bir cihazda değişti; hiçbir şey kaydedilmedi. Liste "
            "yenilendi, tekrar deneyin.");
    if (k == u"KAPASITE_ASIMI")
        return QStringLiteral("Kişi sayısı (") + QString::number(kfTam(v, {"kisi"})) +
               QStringLiteral(") masa kapasitesini (") + QString::number(kfTam(v, {"kapasite"})) +
               QStringLiteral(") aşıyor.");
    if (k == u"REZERVASYON_CAKISMA")
        return kfRezCakismaMetni(h);
    // Blank field texts are dropped and the rest joined with spaces. When none is left, the
    // error's general message is used so that the user is not shown an empty line.
    if (k == u"DOGRULAMA") {
        QStringList parca;
        const Json &e = azAlan(v, "errors");
        if (e.is_object())
            for (auto it = e.begin(); it != e.end(); ++it) {
                const QString m = ksS(it.value()).trimmed();
                if (!m.isEmpty())
                    parca << m;
            }
        return parca.isEmpty() ? h.mesaj() : parca.join(QLatin1Char(' '));
    }
    return h.mesaj();
}

QString kfRezHataMetni(std::exception_ptr hata) {
    return kfRezHataMetni(KafeHata::den(hata));
}

// Rethrowing is how an exception_ptr is opened for inspection, so hata must hold an exception.
// Anything other than a KafeHata lands in the catch-all and gives an empty list.
QList<std::pair<QString, QString>> kfRezAlanHatalari(std::exception_ptr hata) {
    QList<std::pair<QString, QString>> sonuc;
    try {
        std::rethrow_exception(hata);
    } catch (const KafeHata &h) {
        const Json &e = azAlan(h.veri(), "errors");
        if (e.is_object())
            for (auto it = e.begin(); it != e.end(); ++it) {
                // A field's texts as a list: its first that says something.
                QString metin;
                if (it.value().is_array()) {
                    for (const Json &m : it.value())
                        if (metin = ksS(m).trimmed(); !metin.isEmpty())
                            break;
                } else if (!it.value().is_null()) {
                    metin = ksS(it.value()).trimmed();
                }
                // The key is kept even when its text is empty, so the refused field is still
                // reported. A list of "" and "Zorunlu" gives "Zorunlu"; a null gives an empty
                // text.
                sonuc.append({QString::fromStdString(it.key()), metin});
            }
    } catch (...) {
    }
    return sonuc;
}

bool kfRezZorlanabilir(const KafeHata &hata) {
    // An error without a status also differs from 409, so it cannot be forced.
    if (hata.kod() != 409)
        return false;
    if (!hata.kodMu(QStringLiteral("KAPASITE_ASIMI")) && !hata.kodMu(QStringLiteral("REZERVASYON_CAKISMA")))
        return false;
    // Absence counts as permission: only a boolean false blocks forcing, while a missing flag,
    // null or true leaves the refusal forcible.
    const Json &z = azAlan(hata.veri(), "zorla_ile_gecilir");
    return !(z.is_boolean() && !z.get<bool>());
}

QString kfRezGun(const QDate &gun) {
    return QStringLiteral("%1-%2-%3")
        .arg(gun.year())
        .arg(gun.month(), 2, 10, QLatin1Char('0'))
        .arg(gun.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> kfRezGunOku(const QString &metin) {
    // There is no end anchor, so a timestamp such as "2025-03-05T19:00" is read by its date part.
    static const QRegularExpression kalip(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
    const auto m = kalip.match(metin);
    if (!m.hasMatch())
        return std::nullopt;
    // Month and day are taken as they are: values past their end roll over, as calendar sums do.
    const int yil = m.captured(1).toInt(), ay = m.captured(2).toInt(), gun = m.captured(3).toInt();
    // Counting on from 1 January is what makes the roll-over work: "2025-02-30" goes to 1 February
    // and then 29 days on, to 2 March. QDate(2025, 2, 30) would be invalid instead.
    const QDate ilk(yil, 1, 1);
    return ilk.addMonths(ay - 1).addDays(gun - 1);
}

QString kfRezGunUzun(const QString &metin) {
    const auto g = kfRezGunOku(metin);
    // A matched text can still give an invalid date, as year 0000 does because QDate has no year
    // 0. Without this check month() would be 0 and the index would fall before the table.
    if (!g || !g->isValid())
        return metin;
    return QString::number(g->day()) + QLatin1Char(' ') + kAylar[g->month() - 1] + QLatin1Char(' ') +
           kGunler[g->dayOfWeek() - 1];
}

QString kfRezGunKisa(const QDate &gun) {
    if (!gun.isValid())
        return {};
    return QString::number(gun.day()) + QLatin1Char(' ') + kAylar[gun.month() - 1].left(3);
}

// Dots and commas become colons first, so one pattern serves all three separators. A single minute
// digit counts as units: "7:5" gives "07:05".
std::optional<QString> kfSaatNormalle(const QString &metin) {
    QString t = metin.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(':')).replace(QLatin1Char(','), QLatin1Char(':'));
    if (t.isEmpty())
        return std::nullopt;
    static const QRegularExpression iki(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    // Needs three or four digits, the last two being the minutes: "930" splits into 9 and 30. A
    // bare "19" does not match and is left to the hour-only pattern.
    static const QRegularExpression bitisik(QStringLiteral("^(\\d{1,2})(\\d{2})$"));
    static const QRegularExpression yalniz(QStringLiteral("^(\\d{1,2})$"));
    int saat = 0, dakika = 0;
    if (const auto m = iki.match(t); m.hasMatch()) {
        saat = m.captured(1).toInt();
        dakika = m.captured(2).toInt();
    } else if (const auto m = bitisik.match(t); m.hasMatch()) {
        saat = m.captured(1).toInt();
        dakika = m.captured(2).toInt();
    } else if (const auto m = yalniz.match(t); m.hasMatch()) {
        saat = m.captured(1).toInt();
    } else {
        return std::nullopt;
    }
    // Digits alone cannot be negative, so the upper limits are enough. "24" fails on the hour and
    // "960", read as 9 and 60, on the minutes.
    if (saat > 23 || dakika > 59)
        return std::nullopt;
    return QStringLiteral("%1:%2").arg(saat, 2, 10, QLatin1Char('0')).arg(dakika, 2, 10, QLatin1Char('0'));
}

// Stricter than kfSaatNormalle: it needs a colon and two minute digits, so "9:5" gives none. Text
// after the minutes is ignored: "19:30:00" gives 19 * 60 + 30 = 1170.
std::optional<int> kfSaatDakika(const QString &metin) {
    static const QRegularExpression kalip(QStringLiteral("^([01]?\\d|2[0-3]):([0-5]\\d)"));
    const auto m = kalip.match(metin.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

// Accepts minutes past midnight: 1475 is hour 24 and minute 35, shown as "00:35". The input must
// not be negative, since / and % keep the sign.
QString kfDakikaSaat(int dakika) {
    const int s = (dakika / 60) % 24, d = dakika % 60;
    return QStringLiteral("%1:%2").arg(s, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

} // namespace tarvix
