#include "app/core/sayi_okuma.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tarvix {

namespace {

bool rakamlarMi(QStringView t) {
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// "1.234.567": a first group of one to three digits that does not begin with 0, then groups of
// exactly three after each point.
bool binlikGruplari(QStringView t) {
    const QList<QStringView> gruplar = t.split(u'.');
    if (gruplar.size() < 2)
        return false;
    const QStringView ilk = gruplar.front();
    if (ilk.isEmpty() || ilk.size() > 3 || ilk.front() == u'0' || !rakamlarMi(ilk))
        return false;
    for (qsizetype i = 1; i < gruplar.size(); ++i)
        if (gruplar.at(i).size() != 3 || !rakamlarMi(gruplar.at(i)))
            return false;
    return true;
}

// The value of a plain decimal "123.45" (digits, an optional point); the text is short enough
// here for the nearest double to be the value typed.
double deger(const QString &tam, const QString &kesir, bool eksi) {
    std::string s = (tam.isEmpty() ? QStringLiteral("0") : tam).toStdString();
    if (!kesir.isEmpty())
        s += '.' + kesir.toStdString();
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return eksi && d != 0 ? -d : d;
}

QString tirnakli(const QString &metin) {
    return QStringLiteral("“") + metin + QStringLiteral("”");
}

// Digits grouped in threes with points, decimals after a comma: exactly `ondalik` of them when
// sabit, else without trailing zeros.
QString grupla(double sayi, int ondalik, bool sabit) {
    QString metin = QString::number(std::fabs(sayi), 'f', std::max(0, ondalik));
    QString tam = metin, kesir;
    if (const qsizetype nokta = metin.indexOf(u'.'); nokta >= 0) {
        tam = metin.left(nokta);
        kesir = metin.mid(nokta + 1);
    }
    if (!sabit)
        while (kesir.endsWith(u'0'))
            kesir.chop(1);
    QString sonuc;
    for (qsizetype i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            sonuc += u'.';
        sonuc += tam.at(i);
    }
    if (!kesir.isEmpty())
        sonuc += u',' + kesir;
    const bool sifir = std::all_of(sonuc.cbegin(), sonuc.cend(),
                                   [](QChar c) { return c == u'0' || c == u'.' || c == u','; });
    return sayi < 0 && !sifir ? u'-' + sonuc : sonuc;
}

// The largest value the rule lets through, for the range it names.
double enBuyuk(const DpxSayiKurali &k) {
    if (k.enCokDahil)
        return k.enCok;
    return k.enCok - std::pow(10.0, -std::max(0, k.ondalik));
}

bool aralikta(double d, const DpxSayiKurali &k) {
    return d >= k.enAz && (k.enCokDahil ? d <= k.enCok : d < k.enCok);
}

bool paraBirimiMi(const QString &birim) {
    static const QStringList kParalar{QStringLiteral("₺"), QStringLiteral("$"), QStringLiteral("€"),
                                      QStringLiteral("£"), QStringLiteral("TL")};
    return kParalar.contains(birim);
}

QString aralikHatasi(const QString &metin, const DpxSayiKurali &k) {
    // A range of money is written as money is, in kuruş: a price rule that keeps four decimals
    // still says "999.999.999.999,99 ₺", not a top of ",9999" nobody types.
    DpxSayiKurali gosterim = k;
    double ust = enBuyuk(k);
    if (paraBirimiMi(k.birim) && k.ondalik > 2) {
        gosterim.ondalik = 2;
        gosterim.sabitOndalik = true;
        ust = k.enCokDahil ? k.enCok : k.enCok - 0.01;
    }
    return tirnakli(metin) + QStringLiteral(" kabul edilmez: ") + dpxSayiGoster(k.enAz, gosterim) +
           QStringLiteral(" ile ") + dpxSayiGoster(ust, gosterim) + QStringLiteral(" arasında olmalı.");
}

QString ondalikHatasi(const QString &metin, int ondalik) {
    if (ondalik <= 0)
        return tirnakli(metin) + QStringLiteral(" kabul edilmez: küsurat yazılamaz, tam sayı girin.");
    return tirnakli(metin) +
           QStringLiteral(" kabul edilmez: virgülden sonra en çok %1 rakam yazılabilir.").arg(ondalik);
}

DpxSayiOkumasi hatali(DpxSayiOkumasi o, QString hata) {
    o.durum = DpxSayiOkumasi::Durum::hatali;
    o.hata = std::move(hata);
    return o;
}

// Digits and decimals rounded to `ondalik` decimals, halves up, on the text itself: a double
// would take 1,005 for a hair below it.
void yuvarla(QString &tam, QString &kesir, int ondalik) {
    const bool yukari = kesir.at(ondalik) >= u'5';
    QString rakamlar = (tam.isEmpty() ? QStringLiteral("0") : tam) + kesir.left(ondalik);
    if (yukari) {
        qsizetype i = rakamlar.size() - 1;
        while (i >= 0 && rakamlar.at(i) == u'9')
            rakamlar[i--] = u'0';
        if (i < 0)
            rakamlar.prepend(u'1');
        else
            rakamlar[i] = QChar(rakamlar.at(i).unicode() + 1);
    }
    tam = rakamlar.left(rakamlar.size() - ondalik);
    kesir = rakamlar.right(ondalik);
}

// The value of digits and decimals as the rule takes them: more decimals than it keeps refused,
// taken when they are zeros or rounded as the rule says; refused out of range.
DpxSayiOkumasi sonuc(DpxSayiOkumasi o, QString tam, QString kesir, bool eksi, const DpxSayiKurali &k) {
    const int ondalik = std::max(0, k.ondalik);
    if (kesir.size() > ondalik) {
        const bool sifirlar =
            std::all_of(kesir.cbegin() + ondalik, kesir.cend(), [](QChar c) { return c == u'0'; });
        if (k.fazlaOndalik == DpxFazlaOndalik::sifirsa && sifirlar)
            kesir.truncate(ondalik);
        else if (k.fazlaOndalik == DpxFazlaOndalik::yuvarla)
            yuvarla(tam, kesir, ondalik);
        else
            return hatali(o, ondalikHatasi(o.metin, k.ondalik));
    }
    if (tam.size() > 15)
        return hatali(o, aralikHatasi(o.metin, k));
    const double d = deger(tam, kesir, eksi);
    if (!aralikta(d, k))
        return hatali(o, aralikHatasi(o.metin, k));
    o.durum = DpxSayiOkumasi::Durum::tamam;
    o.deger = d;
    return o;
}

} // namespace

DpxSayiKurali DpxSayiKurali::oran() {
    return {.ondalik = 2,
            .enAz = 0,
            .enCok = 100,
            .enCokDahil = true,
            .birim = QStringLiteral("%"),
            .sabitOndalik = false};
}

DpxSayiKurali DpxSayiKurali::miktar(int ondalik, QString birim, double enCok) {
    return {.ondalik = ondalik, .enAz = 0, .enCok = enCok, .birim = std::move(birim), .sabitOndalik = false};
}

DpxSayiOkumasi dpxSayiCoz(const QString &metin, const DpxSayiKurali &kural) {
    DpxSayiOkumasi o;
    o.metin = metin.trimmed();
    if (o.metin.isEmpty())
        return o;
    const QString ornek = QStringLiteral(" (ör. 1.250,50).");
    QString govde = o.metin;
    const bool eksi = govde.startsWith(u'-');
    if (eksi)
        govde.remove(0, 1);
    for (const QChar c : govde)
        if ((c < u'0' || c > u'9') && c != u'.' && c != u',')
            return hatali(
                o,
                tirnakli(o.metin) +
                    QStringLiteral(" okunamadı: yalnız rakam, binlik için nokta, ondalık için virgül yazın") +
                    ornek);
    // A field that takes no negative value says so at the "-" itself, before any digit follows.
    if (eksi && kural.enAz >= 0)
        return hatali(o,
                      tirnakli(o.metin) + QStringLiteral(" kabul edilmez: bu alana eksi değer yazılamaz."));
    if (QString(govde).remove(u'.').remove(u',').isEmpty())
        return hatali(o, tirnakli(o.metin) + QStringLiteral(" okunamadı: rakam yok") + ornek);
    if (govde.count(u',') > 1)
        return hatali(o, tirnakli(o.metin) + QStringLiteral(" okunamadı: ondalık virgülü bir kez yazılır") +
                             ornek);

    const QString grupHatasi =
        tirnakli(o.metin) +
        QStringLiteral(
            " okunamadı: binlik noktalarının arasında üçer rakam olur, ondalık için virgül yazın") +
        ornek;
    if (const qsizetype virgul = govde.indexOf(u','); virgul >= 0) {
        const QString tam = govde.left(virgul), kesir = govde.mid(virgul + 1);
        if (kesir.contains(u'.'))
            return hatali(o, tirnakli(o.metin) +
                                 QStringLiteral(" okunamadı: ondalık virgülünden sonra nokta olmaz") + ornek);
        if (tam.contains(u'.') && !binlikGruplari(tam))
            return hatali(o, grupHatasi);
        return sonuc(o, QString(tam).remove(u'.'), kesir, eksi, kural);
    }
    if (!govde.contains(u'.'))
        return sonuc(o, govde, {}, eksi, kural);
    if (binlikGruplari(govde))
        return sonuc(o, QString(govde).remove(u'.'), {}, eksi, kural);

    // A single point the thousands rule does not explain.
    const qsizetype nokta = govde.indexOf(u'.');
    const bool tekNokta = govde.count(u'.') == 1;
    const QString tam = govde.left(nokta), kesir = govde.mid(nokta + 1);
    const bool kisa = tekNokta && !kesir.isEmpty() && kesir.size() <= 2;
    if (tekNokta && kural.nokta == DpxNokta::ondalik)
        return sonuc(o, tam, kesir, eksi, kural);
    if (!kisa)
        return hatali(o, grupHatasi);
    if (kural.nokta == DpxNokta::binlik)
        return sonuc(o, tam + kesir, {}, eksi, kural);

    // "12.50": the reading of each side that the rule lets through.
    const DpxSayiOkumasi ondalik = sonuc(o, tam, kesir, eksi, kural);
    const DpxSayiOkumasi binlik = sonuc(o, tam + kesir, {}, eksi, kural);
    if (!ondalik.tamam() && !binlik.tamam())
        return hatali(o, ondalik.hata);
    o.durum = DpxSayiOkumasi::Durum::belirsiz;
    if (ondalik.tamam())
        o.ondalikOkunus = ondalik.deger;
    if (binlik.tamam())
        o.binlikOkunus = binlik.deger;
    if (o.ondalikOkunus && o.binlikOkunus)
        o.hata = tirnakli(o.metin) + QStringLiteral(" iki türlü okunabilir: ") +
                 dpxSayiGoster(*o.ondalikOkunus, kural) + QStringLiteral(" ya da ") +
                 dpxSayiGoster(*o.binlikOkunus, kural) + QStringLiteral(". Hangisi olduğunu seçin.");
    else
        o.hata = tirnakli(o.metin) + QStringLiteral(" için ondalık virgülü kullanın: ") +
                 dpxSayiGoster(o.ondalikOkunus ? *o.ondalikOkunus : *o.binlikOkunus, kural) +
                 QStringLiteral(" ise seçin.");
    return o;
}

std::optional<double> dpxSayiOku(const QString &metin, const DpxSayiKurali &kural) {
    return dpxSayiCoz(metin, kural).sayi();
}

std::optional<QString> dpxSayiHatasi(const QString &metin, const DpxSayiKurali &kural) {
    const DpxSayiOkumasi o = dpxSayiCoz(metin, kural);
    if (o.tamam() || o.bos())
        return std::nullopt;
    return o.hata;
}

QString dpxSayiGoster(double sayi, const DpxSayiKurali &kural) {
    const QString sayiMetni = grupla(sayi, kural.ondalik, kural.sabitOndalik);
    if (kural.birim.isEmpty())
        return sayiMetni;
    if (kural.birim == u"%")
        return u'%' + sayiMetni;
    return sayiMetni + u' ' + kural.birim;
}

QString dpxSayiAlanMetni(double sayi, const DpxSayiKurali &kural) {
    DpxSayiKurali k = kural;
    k.birim.clear();
    return dpxSayiGoster(sayi, k);
}

QString dpxKaydedilecek(const DpxSayiOkumasi &okuma, const DpxSayiKurali &kural) {
    switch (okuma.durum) {
    case DpxSayiOkumasi::Durum::bos:
        return {};
    case DpxSayiOkumasi::Durum::tamam:
        return QStringLiteral("Kaydedilecek: ") + dpxSayiGoster(okuma.deger, kural);
    case DpxSayiOkumasi::Durum::belirsiz:
    case DpxSayiOkumasi::Durum::hatali:
        break;
    }
    return okuma.hata;
}

QString dpxSecilenMetin(double sayi) {
    return dpxSayiYaz(sayi);
}

} // namespace tarvix
