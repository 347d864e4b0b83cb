/*
 * Turns numbers, dates, codes and table data into Turkish display text, and reads typed amounts
 * and server dates back. Formatted numbers go through yuvarla, which returns the rounded digits as
 * two strings without a sign; its callers add the separators and decide on the minus from those
 * digits. Date texts are read by crTarihOku, apart from a shortcut in crTarih for plain days. CSV
 * text is built cell by cell: crCsvHucre quotes and guards each cell, then crCsvMetni joins them.
 * The functions share only constant tables and patterns.
 */
#include "app/core/tr_bicim.h"

#include "app/core/metin.h"
#include "app/core/tr_okuyucular.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvix {

namespace {

// Every decimal of a double is finite: 1074 after the point at most, 309 before it.
constexpr int kTamAcilim = 1100;

QString binlikleriAyir(const QString &rakamlar) {
    QString sonuc;
    sonuc.reserve(rakamlar.size() + rakamlar.size() / 3);
    const qsizetype n = rakamlar.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A dot goes in where a multiple of three digits is still to come: "1234567" gets one at
        // index 1 (six left) and at index 4 (three left), giving "1.234.567".
        if (i > 0 && (n - i) % 3 == 0)
            sonuc += u'.';
        sonuc += rakamlar.at(i);
    }
    return sonuc;
}

// The exact value of |x| ends in a 5 right after `ondalik` decimals: a half, which printf's own
// rounding sends to the even digit. x = m·2^e with m odd and e < 0 has exactly -e decimals, the
// last of them 5.
bool yarimdaMi(double x, int ondalik) {
    // Zero has to leave here: its m would be 0, and the shifting loop below would never meet an
    // odd bit.
    if (x == 0 || !std::isfinite(x))
        return false;
    int us = 0;
    const double kesir = std::frexp(std::fabs(x), &us);
    // A double has 53 significant bits, so scaling the fraction by 2^53 gives a whole number
    // without loss.
    auto m = static_cast<quint64>(std::ldexp(kesir, 53));
    int e = us - 53;
    // For 0.125 with two decimals, m starts as 2^52 and e as -55; 52 shifts leave m = 1 and e =
    // -3, which equals -(2 + 1), so it is a half.
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    return e == -(ondalik + 1);
}

// |x| with exactly `ondalik` decimals as digits (integer part, fraction), rounded on the exact
// binary value with halves away from zero.
std::pair<QString, QString> yuvarla(double x, int ondalik) {
    // Holds the longest output: 309 integer digits, the point, 1100 decimals and the closing zero
    // byte. Each thread has its own buffer, and the digits are copied out before the return.
    static thread_local char tampon[kTamAcilim + 400];
    if (!yarimdaMi(x, ondalik)) {
        // No half: printf rounds the exact value to the nearest, as below, without writing out
        // its 1,100 decimals (a list's amounts were a few milliseconds a page).
        std::snprintf(tampon, sizeof tampon, "%.*f", ondalik, std::fabs(x));
        const QByteArray kisa(tampon);
        const qsizetype nokta = kisa.indexOf('.');
        // With no decimals printf writes no point, so the whole text is the integer part.
        if (nokta < 0)
            return {QString::fromLatin1(kisa), QString()};
        return {QString::fromLatin1(kisa.left(nokta)), QString::fromLatin1(kisa.mid(nokta + 1))};
    }
    std::snprintf(tampon, sizeof tampon, "%.*f", kTamAcilim, std::fabs(x));
    const QByteArray acilim(tampon);
    const qsizetype nokta = acilim.indexOf('.');
    // The point is left out so that a carry can run from the fraction into the integer part;
    // tamUzunluk marks where to split again. 0.125 with two decimals gives "012", the next digit
    // is 5, and the result is "0" and "13".
    QByteArray rakamlar = acilim.left(nokta) + acilim.mid(nokta + 1, ondalik);
    const int tamUzunluk = int(nokta);
    if (acilim.at(nokta + 1 + ondalik) >= '5') {
        qsizetype i = rakamlar.size() - 1;
        for (; i >= 0; --i) {
            if (rakamlar[i] == '9') {
                rakamlar[i] = '0';
                continue;
            }
            ++rakamlar[i];
            break;
        }
        // Every digit was a 9, so the integer part grows by one place: 9.5 with no decimals turns
        // "9" into "0" and then "10".
        if (i < 0) {
            rakamlar.prepend('1');
            return {QString::fromLatin1(rakamlar.left(tamUzunluk + 1)),
                    QString::fromLatin1(rakamlar.mid(tamUzunluk + 1))};
        }
    }
    return {QString::fromLatin1(rakamlar.left(tamUzunluk)), QString::fromLatin1(rakamlar.mid(tamUzunluk))};
}

// Judges the rounded digits, not the value, so that -0.004 with two decimals ("0" and "00") is
// shown without a minus.
bool sifirMi(const std::pair<QString, QString> &p) {
    for (QChar c : p.first + p.second)
        if (c != u'0')
            return false;
    return true;
}

const QStringList kAylar = {QStringLiteral("Oca"), QStringLiteral("Şub"), QStringLiteral("Mar"),
                            QStringLiteral("Nis"), QStringLiteral("May"), QStringLiteral("Haz"),
                            QStringLiteral("Tem"), QStringLiteral("Ağu"), QStringLiteral("Eyl"),
                            QStringLiteral("Eki"), QStringLiteral("Kas"), QStringLiteral("Ara")};

QString ikiHane(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString gunMetni(const QDate &d) {
    return ikiHane(d.day()) + u'.' + ikiHane(d.month()) + u'.' + QString::number(d.year());
}

// Tells "no date" from text that is merely unreadable: crTarih and crTarihSaat show a dash for the
// first and the text itself for the second.
bool bosYaDaSifir(const QString &metin) {
    const QString t = metin.trimmed();
    return t.isEmpty() || t.startsWith(QStringLiteral("0000"));
}

} // namespace

QString crSayi(double x, int ondalik) {
    if (!std::isfinite(x))
        x = 0;
    // The upper limit also keeps the digit that yuvarla inspects after the last decimal inside the
    // 1100 it writes out.
    ondalik = std::clamp(ondalik, 0, 20);
    const auto parcalar = yuvarla(x, ondalik);
    QString sonuc = binlikleriAyir(parcalar.first);
    if (ondalik > 0)
        sonuc += u',' + parcalar.second;
    if (x < 0 && !sifirMi(parcalar))
        sonuc.prepend(u'-');
    return sonuc;
}

QString crPara(double x, const QString &birim) {
    return crSayi(x, 2) + u' ' + paraSimgesi(birim);
}

QString paraSimgesi(const QString &birim) {
    const QString kod = birim.trimmed().toUpper();
    if (kod.isEmpty() || kod == u"TRY" || kod == u"TL")
        return QStringLiteral("₺");
    if (kod == u"USD")
        return QStringLiteral("$");
    if (kod == u"EUR")
        return QStringLiteral("€");
    if (kod == u"GBP")
        return QStringLiteral("£");
    return kod;
}

QString paraBirimiNormal(const QString &birim) {
    const QString kod = birim.trimmed().toUpper();
    return kod.isEmpty() || kod == u"TL" ? QStringLiteral("TRY") : kod;
}

QString crSayiGirdisi(double x) {
    // Only an exact zero or a non-finite value leaves the field empty; 0.001 rounds to "0" and
    // "00", loses its trailing zeros and shows "0".
    if (x == 0 || !std::isfinite(x))
        return {};
    const auto parcalar = yuvarla(x, 2);
    QString kesir = parcalar.second;
    while (kesir.endsWith(u'0'))
        kesir.chop(1);
    QString sonuc = parcalar.first;
    if (!kesir.isEmpty())
        sonuc += u',' + kesir;
    if (x < 0 && !sifirMi(parcalar))
        sonuc.prepend(u'-');
    return sonuc;
}

std::optional<double> crSayiOku(const QString &metin) {
    QString t;
    t.reserve(metin.size());
    for (QChar c : metin.trimmed())
        if (!c.isSpace() && c != u'₺')
            t += c;
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression kBinlikli(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
    // With a comma present, dots are thousands separators and must go before the comma becomes the
    // point: "1.250,00" turns into "1250,00", then "1250.00". Without a comma, dots are removed
    // only when groups of three digits follow throughout, so "1.500" is 1500 and "1.5" stays 1.5.
    if (t.contains(u',')) {
        t.remove(u'.');
        t.replace(u',', u'.');
    } else if (kBinlikli.match(t).hasMatch()) {
        t.remove(u'.');
    }
    static const QRegularExpression kSayi(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // crD answers 0 for text it cannot read, so the form is checked first; otherwise a slip such
    // as "12a" would pass as zero.
    if (!kSayi.match(t).hasMatch())
        return std::nullopt;
    const double d = crD(Json(t.toStdString()));
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<QDateTime> crTarihOku(const QString &metin) {
    QString t = metin.trimmed();
    if (t.isEmpty() || t.startsWith(QStringLiteral("0000")))
        return std::nullopt;
    // Only the first blank becomes the T; a later one before the zone stays, and the pattern
    // allows it there.
    if (const qsizetype bosluk = t.indexOf(u' '); bosluk >= 0)
        t[bosluk] = u'T';
    static const QRegularExpression kIso(QStringLiteral(
        "^([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)(?:T(\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
        "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?$"));
    const QRegularExpressionMatch m = kIso.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const auto sayi = [&](int grup) {
        return m.captured(grup).isEmpty() ? 0 : m.captured(grup).toInt();
    };
    const int yil = sayi(1);
    QDate gun = QDate(yil, 1, 1);
    if (!gun.isValid())
        return std::nullopt;
    // Adding to 1 January lets parts out of range roll over: "2024-02-30" is 1 February plus 29
    // days, so 1 March. Months are added while the day is still 1, because addMonths shortens a
    // day that the target month lacks.
    gun = gun.addMonths(sayi(2) - 1).addDays(sayi(3) - 1);
    int ms = 0;
    // Padded and cut to three digits: "5" means 500 ms, "123456" means 123 ms.
    if (const QString kesir = m.captured(7); !kesir.isEmpty())
        ms = (kesir + QStringLiteral("00")).left(3).toInt();
    QDateTime an(gun, QTime(0, 0), Qt::UTC);
    an = an.addSecs(qint64(sayi(4)) * 3600 + qint64(sayi(5)) * 60 + sayi(6)).addMSecs(ms);
    if (!an.isValid())
        return std::nullopt;
    if (!m.captured(8).isEmpty()) {
        if (!m.captured(9).isEmpty()) {
            // Taking the offset off gives UTC: 01:00 at +03:00 is 22:00 of the day before, so the
            // day shown can differ from the one written. "Z" has no sign group and needs no shift.
            const qint64 fark = qint64(sayi(10)) * 3600 + qint64(sayi(11)) * 60;
            an = an.addSecs(m.captured(9) == u"+" ? -fark : fark);
        }
        return an;
    }
    return QDateTime(an.date(), an.time());
}

QString crTarih(const QString &metin) {
    // A plain day ("2024-03-05"), the lists' usual date, read without the pattern and the clock
    // (a page of quotes spent a millisecond here): the same day as the full reading gives.
    const auto rakam = [&metin](qsizetype i) {
        return metin.at(i) >= u'0' && metin.at(i) <= u'9';
    };
    // The length is tested first, which keeps each at() within the text. "0000-00-00" gives an
    // invalid day here, goes on to the full reading and ends as a dash.
    if (metin.size() == 10 && metin.at(4) == u'-' && metin.at(7) == u'-' && rakam(0) && rakam(1) &&
        rakam(2) && rakam(3) && rakam(5) && rakam(6) && rakam(8) && rakam(9)) {
        const QDate gun = QDate(metin.left(4).toInt(), 1, 1)
                              .addMonths(metin.mid(5, 2).toInt() - 1)
                              .addDays(metin.mid(8, 2).toInt() - 1);
        if (gun.isValid())
            return gunMetni(gun);
    }
    if (const auto an = crTarihOku(metin))
        return gunMetni(an->date());
    return bosYaDaSifir(metin) ? QStringLiteral("—") : metin;
}

QString crTarihSaat(const QString &metin) {
    const auto an = crTarihOku(metin);
    if (!an)
        return bosYaDaSifir(metin) ? QStringLiteral("—") : metin;
    const QTime saat = an->time();
    // Seconds are not looked at: 00:00:30 also shows the day alone.
    if (saat.hour() == 0 && saat.minute() == 0)
        return gunMetni(an->date());
    return gunMetni(an->date()) + u' ' + ikiHane(saat.hour()) + u':' + ikiHane(saat.minute());
}

QString crGun(const QDate &tarih) {
    return QString::number(tarih.year()) + u'-' + ikiHane(tarih.month()) + u'-' + ikiHane(tarih.day());
}

QString ayEtiketi(const QString &metin) {
    const QStringList parcalar = metin.split(u'-');
    // Parts after the month are ignored, so "2024-03-15" gives "Mar 24" too.
    if (parcalar.size() < 2 || parcalar.at(0).size() < 2)
        return metin;
    bool tamam = false;
    const int ay = parcalar.at(1).toInt(&tamam);
    if (!tamam || ay < 1 || ay > 12)
        return metin;
    return kAylar.at(ay - 1) + u' ' + parcalar.at(0).right(2);
}

QString crKucuk(const QString &metin) {
    return kucukHarfTr(metin);
}

QString yalnizRakam(const QString &metin) {
    QString sonuc;
    for (QChar c : metin)
        if (c >= u'0' && c <= u'9')
            sonuc += c;
    return sonuc;
}

QString ibanNormal(const QString &metin) {
    QString sonuc;
    for (QChar c : metin)
        if (!c.isSpace())
            sonuc += c;
    return sonuc.toUpper();
}

QString ibanGoster(const QString &metin) {
    // Blanks are removed first, so text that is already grouped comes out the same.
    const QString iban = ibanNormal(metin);
    QString sonuc;
    for (qsizetype i = 0; i < iban.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            sonuc += u' ';
        sonuc += iban.at(i);
    }
    return sonuc;
}

QString cariTipNormal(const QString &metin) {
    const QString t = metin.trimmed().toLower();
    if (t == u"tedarikci" || t == u"tedarikcisi" || t == u"tedarikçi")
        return QStringLiteral("tedarikci");
    if (t == u"her_ikisi" || t == u"herikisi" || t == u"her ikisi" || t == u"ikisi")
        return QStringLiteral("her_ikisi");
    // Whatever is not recognised, blank text included, counts as "musteri", so the result is one
    // of three fixed values.
    return QStringLiteral("musteri");
}

QString cariTipEtiketi(const QString &metin) {
    const QString tip = cariTipNormal(metin);
    if (tip == u"tedarikci")
        return QStringLiteral("Tedarikçi");
    if (tip == u"her_ikisi")
        return QStringLiteral("Her İkisi");
    return QStringLiteral("Müşteri");
}

QString tabloEtiketi(const QString &anahtar) {
    static const QHash<QString, QString> kAdlar = {
        {QStringLiteral("siparisler"), QStringLiteral("sipariş")},
        {QStringLiteral("siparis"), QStringLiteral("sipariş")},
        {QStringLiteral("orders"), QStringLiteral("sipariş")},
        {QStringLiteral("site_siparisler"), QStringLiteral("e-ticaret siparişi")},
        {QStringLiteral("eticaret_siparisler"), QStringLiteral("e-ticaret siparişi")},
        {QStringLiteral("kasa_satislari"), QStringLiteral("kasa satışı")},
        {QStringLiteral("kasa_satis"), QStringLiteral("kasa satışı")},
        {QStringLiteral("pos_satislar"), QStringLiteral("kasa satışı")},
        {QStringLiteral("dijital_musteriler"), QStringLiteral("dijital müşteri profili")},
        {QStringLiteral("dijital_musteri_profilleri"), QStringLiteral("dijital müşteri profili")},
        {QStringLiteral("fiyat_anlasmalari"), QStringLiteral("fiyat anlaşması")},
        {QStringLiteral("kargo_gonderileri"), QStringLiteral("kargo gönderisi")},
    };
    if (const auto it = kAdlar.constFind(anahtar); it != kAdlar.constEnd())
        return *it;
    return QString(anahtar).replace(u'_', u' ');
}

QString crCsvHucre(const QString &metin, bool sayi) {
    static const QRegularExpression kTurkceSayi(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    // Most cells begin with a plain character and hold no quote or line break: they are only
    // enclosed (a report of thousands of rows writes tens of thousands of them).
    const auto sade = [](QChar c) {
        return !c.isSpace() && c != u'=' && c != u'+' && c != u'-' && c != u'@';
    };
    // A leading blank does not count as plain, since a formula sign may stand behind it. A plain
    // first character needs no apostrophe whatever sayi says.
    if (metin.isEmpty() || sade(metin.front())) {
        bool ozel = false;
        for (const QChar c : metin)
            if (c == u'"' || c == u'\r' || c == u'\n') {
                ozel = true;
                break;
            }
        if (!ozel) {
            QString sonuc;
            sonuc.reserve(metin.size() + 2);
            sonuc += u'"';
            sonuc += metin;
            sonuc += u'"';
            return sonuc;
        }
    }
    QString t = metin;
    // With sayi, "-12,50" fits the pattern and stays a number, while "-12+A1" does not and gets
    // the apostrophe.
    if (!(sayi && kTurkceSayi.match(metin).hasMatch())) {
        qsizetype i = 0;
        while (i < t.size() && t.at(i).isSpace())
            ++i;
        const bool formul = i < t.size() && QStringView(u"=+-@").contains(t.at(i));
        // Tested before line breaks turn into blanks; afterwards a leading CR or LF could no
        // longer be recognised.
        const bool kontrolIleBaslar =
            !t.isEmpty() && (t.front() == u'\t' || t.front() == u'\r' || t.front() == u'\n');
        if (formul || kontrolIleBaslar)
            t.prepend(u'\'');
    }
    // The pair is replaced first, so that CR LF leaves one blank instead of two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

QString crCsvMetni(const QStringList &basliklar, const QList<QStringList> &satirlar,
                   const QSet<int> &sayiSutunlari) {
    QString sonuc(QChar(0xFEFF));
    QStringList hucreler;
    for (const QString &b : basliklar)
        hucreler << crCsvHucre(b);
    sonuc += hucreler.join(u';');
    for (const QStringList &satir : satirlar) {
        hucreler.clear();
        // sayiSutunlari holds column indexes counted from zero. A row is written at its own
        // length, without padding to the header's.
        for (int j = 0; j < satir.size(); ++j)
            hucreler << crCsvHucre(satir.at(j), sayiSutunlari.contains(j));
        sonuc += QStringLiteral("\r\n") + hucreler.join(u';');
    }
    sonuc += QStringLiteral("\r\n");
    return sonuc;
}

namespace cari {

QString basHarfler(const QString &ad) {
    static const QRegularExpression kBosluk(QStringLiteral("\\s+"));
    QString sonuc;
    for (const QString &kelime : ad.trimmed().split(kBosluk, Qt::SkipEmptyParts)) {
        // A whole code point: a letter outside the BMP is two UTF-16 units.
        const bool cift =
            kelime.size() > 1 && kelime.at(0).isHighSurrogate() && kelime.at(1).isLowSurrogate();
        const QString harf = kelime.left(cift ? 2 : 1);
        // toUpper follows no locale and would turn "i" into "I".
        sonuc += harf == u"i" ? QStringLiteral("İ") : harf.toUpper();
        // The size counts UTF-16 units, so a first letter made of two ends the loop by itself;
        // "ali veli can" stops at "AV".
        if (sonuc.size() >= 2)
            break;
    }
    return sonuc.isEmpty() ? QStringLiteral("#") : sonuc;
}

} // namespace cari

} // namespace tarvix
