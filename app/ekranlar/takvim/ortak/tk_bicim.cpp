/*
 * Turns calendar values into Turkish text and into the colours and labels that screens show. Dates
 * are built up from small pieces (day, month name, year, time), and the week start is the base of
 * the month grid. Each label function compares a stored key with the ones it knows and falls back
 * to a default look, so an unknown key still produces a usable label. The functions keep no state
 * between calls apart from constant tables.
 */
#include "app/ekranlar/takvim/ortak/tk_bicim.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"

#include <array>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// QColor's constructor from a QRgb ignores alpha; fromRgba keeps it, and the tints made by onda
// would turn opaque without it.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// Ten per cent of a colour, as the pills fill their background.
QRgb onda(QRgb r) {
    // 0x1A is 26 of 255, about 10.2 per cent.
    return Tema::saydam(r, 0x1A);
}

DpxPill::Veri pil(const QString &metin, QRgb arka, QRgb yazi, Ikon ikon = {}) {
    return {.metin = metin, .arka = renk(arka), .yazi = renk(yazi), .ikon = ikon};
}

QString yoksaTire(const QString &metin) {
    return metin.isEmpty() ? QStringLiteral("—") : metin;
}

// One notification status: its stored key, its shown name, the pill's background and text, and the
// strong colour that tkBildirimDurumRengi hands out on its own.
struct DurumSatiri {
    const char16_t *anahtar;
    const char16_t *ad;
    QRgb arka;
    QRgb yazi;
    QRgb guclu;
};

// The last row doubles as the look of unknown statuses, so a new status belongs before
// "cancelled".
const std::array<DurumSatiri, 6> kBildirimDurumlari{{
    {u"pending", u"Bekliyor", onda(P::amber500), P::amber700, P::amber500},
    {u"sent", u"Gönderildi", onda(P::zumrut500), TkPalet::gonderildiYazi, P::zumrut500},
    {u"read", u"Okundu", onda(TkPalet::gorunumHatirlatma), TkPalet::egitimKoyu, TkPalet::gorunumHatirlatma},
    {u"snoozed", u"Ertelendi", onda(P::turuncu500), P::turuncu700, P::turuncu500},
    {u"failed", u"Başarısız", onda(P::kirmizi500), P::kirmizi800, P::kirmizi500},
    {u"cancelled", u"İptal", P::gri100, P::gri400, P::gri400},
}};

const DurumSatiri &bildirimDurumu(const QString &durum) {
    for (const DurumSatiri &s : kBildirimDurumlari)
        if (durum == QStringView(s.anahtar))
            return s;
    // No null or error is reported: an unknown status gets the last row, and a caller that must
    // tell the two apart asks tablodaMi.
    return kBildirimDurumlari.back();
}

// Needed by tkBildirimDurumAdi, which would otherwise name every unknown status "İptal" after the
// fallback row.
bool tablodaMi(const QString &durum) {
    for (const DurumSatiri &s : kBildirimDurumlari)
        if (durum == QStringView(s.anahtar))
            return true;
    return false;
}

} // namespace

QString tkAyAdi(int ay) {
    return trAyAdi(ay);
}

QString tkKisaAyAdi(int ay) {
    static const std::array<const char16_t *, 12> adlar{u"Oca", u"Şub", u"Mar", u"Nis", u"May", u"Haz",
                                                        u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};
    // Months count from 1 and the array from 0, so 6 reads adlar[5], "Haz". A month outside 1–12
    // gives an empty text instead of reading past the array.
    return ay >= 1 && ay <= 12 ? QString::fromUtf16(adlar[size_t(ay - 1)]) : QString();
}

QString tkGunAdi(int haftaGunu) {
    return trGunAdi(haftaGunu);
}

QString tkKisaGunAdi(int haftaGunu) {
    static const std::array<const char16_t *, 7> adlar{u"Pzt", u"Sal", u"Çar", u"Per",
                                                       u"Cum", u"Cmt", u"Paz"};
    // Days follow Qt's dayOfWeek, 1 for Monday to 7 for Sunday. An invalid date reports 0 there
    // and gets an empty text.
    return haftaGunu >= 1 && haftaGunu <= 7 ? QString::fromUtf16(adlar[size_t(haftaGunu - 1)]) : QString();
}

// The time is written even at midnight, as 00:00; only the text overload can leave it out.
QString tkTarihSaat(const QDateTime &an) {
    return tkTarih(an) + QLatin1Char(' ') + tkSaat(an);
}

QString tkTarihSaat(const QString &metin) {
    const std::optional<QDateTime> an = tkTarihOku(metin);
    if (!an)
        return tkTarih(metin);
    // The extracted time serves only as a test for whether the text holds one; the time shown
    // comes from the parsed value.
    const QString saat = tkSaatKes(metin);
    // Ten characters is the length of a bare day such as "2024-06-03". The check keeps such a text
    // from being shown with a 00:00 it never contained.
    if (saat.isEmpty() || metin.trimmed().size() <= 10)
        return tkTarih(*an);
    return tkTarih(*an) + QLatin1Char(' ') + tkSaat(*an);
}

QString tkSaat(const QDateTime &an) {
    return an.time().toString(QStringLiteral("HH:mm"));
}

QString tkKisaTarih(const QDateTime &an) {
    return QString::number(an.date().day()) + QLatin1Char(' ') + tkKisaAyAdi(an.date().month());
}

QString tkAyBasligi(const QDateTime &an) {
    return tkAyAdi(an.date().month()) + QLatin1Char(' ') + QString::number(an.date().year());
}

// Running wins over any day count. Otherwise 0 and negative counts both read "Bugün", 1 reads
// "Yarın" and 12 reads "12 gün sonra".
QString tkKalanMetni(qint64 gun, bool devamEdiyor) {
    if (devamEdiyor)
        return QStringLiteral("Devam ediyor");
    if (gun <= 0)
        return QStringLiteral("Bugün");
    if (gun == 1)
        return QStringLiteral("Yarın");
    return QString::number(gun) + QStringLiteral(" gün sonra");
}

QDateTime tkHaftaBasi(const QDateTime &an, int ilk) {
    const int ilkGun = ilk == 0 ? 7 : 1;
    // Counts the days back to the week's start; adding 7 keeps the remainder from going negative.
    // For Wednesday 5 June 2024, a Monday start gives (3 - 1 + 7) % 7 = 2, so 3 June, and a Sunday
    // start gives (3 - 7 + 7) % 7 = 3, so 2 June.
    const int geri = (an.date().dayOfWeek() - ilkGun + 7) % 7;
    return tkGunEkle(an, -geri);
}

// Starts from the week that holds the 1st. At most 6 days come before it and a month has at most
// 31, so 42 days always cover the month. June 2024 with a Monday start runs from 27 May up to, but
// not including, 8 July.
std::pair<QDateTime, QDateTime> tkAyIzgarasi(const QDateTime &an, int ilk) {
    const QDateTime bas =
        tkHaftaBasi(QDateTime(QDate(an.date().year(), an.date().month(), 1), QTime(0, 0)), ilk);
    return {bas, tkGunEkle(bas, 42)};
}

QString tkEtkinlikSaatMetni(const TkEtkinlik &e) {
    const QString bas = e.baslangicSaati();
    // The all-day mark wins even when a start time is stored, and an event without a start time
    // reads as all-day too.
    if (e.tumGun() || bas.isEmpty())
        return QStringLiteral("Tüm gün");
    const QString son = e.bitisSaati();
    return son.isEmpty() ? bas : bas + QStringLiteral(" – ") + son;
}

QString tkEtkinlikTarihMetni(const TkEtkinlik &e) {
    const std::optional<QDateTime> bas = e.baslangicGunu();
    if (!bas)
        return QStringLiteral("—");
    const QDate b = bas->date();
    const std::optional<QDateTime> son = e.sonGun();
    const auto gunAy = [](const QDate &g) {
        return QString::number(g.day()) + QLatin1Char(' ') + tkAyAdi(g.month());
    };
    // An end that is missing, on the same day or before the start falls through to the single-day
    // form with the weekday name.
    if (son && son->date() > b) {
        const QDate s = son->date();
        QString metin = gunAy(b);
        // The first day carries its year only when the range crosses into another one; the last
        // day always does.
        if (b.year() != s.year())
            metin += QLatin1Char(' ') + QString::number(b.year());
        return metin + QStringLiteral(" – ") + gunAy(s) + QLatin1Char(' ') + QString::number(s.year());
    }
    return tkGunAdi(b.dayOfWeek()) + QStringLiteral(", ") + gunAy(b) + QLatin1Char(' ') +
           QString::number(b.year());
}

QString tkBildirimDurumAdi(const QString &durum) {
    // The table is asked first, so an unknown status shows its own text, and an empty one a dash.
    return tablodaMi(durum) ? QString::fromUtf16(bildirimDurumu(durum).ad) : yoksaTire(durum);
}

QRgb tkBildirimDurumRengi(const QString &durum) {
    return bildirimDurumu(durum).guclu;
}

DpxPill::Veri tkBildirimDurumPili(const QString &durum) {
    // Colours come from the row and the name from tkBildirimDurumAdi, so an unknown status is grey
    // yet keeps its own text.
    const DurumSatiri &s = bildirimDurumu(durum);
    return pil(tkBildirimDurumAdi(durum), s.arka, s.yazi);
}

// Keys are compared exactly, including case: "Email" is not "email" and would be shown as it
// stands.
QString tkKanalAdi(const QString &kanal) {
    if (kanal == u"panel")
        return QStringLiteral("Panel");
    if (kanal == u"sms")
        return QStringLiteral("SMS");
    if (kanal == u"email")
        return QStringLiteral("E-posta");
    return yoksaTire(kanal);
}

DpxPill::Veri tkKanalPili(const QString &kanal) {
    if (kanal == u"panel")
        return pil(tkKanalAdi(kanal), onda(TkPalet::gorunumHatirlatma), TkPalet::gorunumHatirlatma);
    if (kanal == u"sms")
        return pil(tkKanalAdi(kanal), onda(P::mor500), P::mor600);
    if (kanal == u"email")
        return pil(tkKanalAdi(kanal), onda(P::mavi500), P::mavi600);
    return pil(tkKanalAdi(kanal), P::gri100, P::gri500);
}

DpxPill::Veri tkTurPili(const QString &tur) {
    // Font Awesome glyphs of the types: users, list, money bill, flag, umbrella, cake, bell, circle.
    const QString ad = tkTurAdi(tur);
    if (tur == u"meeting")
        return pil(ad, Tema::saydam(TkPalet::gorunumToplanti, 0x1A), TkPalet::toplantiYazi, Ikon{0xf0c0});
    if (tur == u"task")
        return pil(ad, onda(P::amber500), P::amber600, Ikon{0xf0ae});
    if (tur == u"payment")
        return pil(ad, onda(P::kirmizi500), P::kirmizi600, Ikon{0xf0d6});
    if (tur == u"milestone")
        return pil(ad, onda(P::mavi500), P::mavi600, Ikon{0xf024});
    if (tur == u"holiday")
        return pil(ad, TkPalet::tatilZemin, TkPalet::kampanyaKoyu, Ikon{0xf0e9});
    if (tur == u"birthday")
        return pil(ad, onda(TkPalet::dogumGunu), P::pembe700, Ikon{0xf1fd});
    // Reminders and unknown types share the grey pill; only the glyph tells them apart.
    return pil(ad, P::gri100, P::gri600, Ikon{tur == u"reminder" ? char32_t(0xf0f3) : char32_t(0xf111)});
}

DpxPill::Veri tkOncelikPili(const QString &oncelik) {
    // Blue stands for "normal" and for any value not listed, while the text below still shows an
    // unlisted value itself.
    const QRgb yazi = oncelik == u"critical" ? P::kirmizi600
                      : oncelik == u"high"   ? P::amber600
                      : oncelik == u"low"    ? P::gri500
                                             : P::mavi600;
    QString ad = yoksaTire(oncelik);
    if (oncelik == u"low")
        ad = QStringLiteral("Düşük");
    else if (oncelik == u"normal")
        ad = QStringLiteral("Normal");
    else if (oncelik == u"high")
        ad = QStringLiteral("Yüksek");
    else if (oncelik == u"critical")
        ad = QStringLiteral("Kritik");
    // The background is a tint of the text colour, so choosing one colour settles both.
    return pil(ad, onda(yazi), yazi);
}

DpxPill::Veri tkEtkinlikDurumPili(const QString &durum) {
    QString ad = yoksaTire(durum);
    if (durum == u"active")
        ad = QStringLiteral("Aktif");
    else if (durum == u"completed")
        ad = QStringLiteral("Tamamlandı");
    else if (durum == u"cancelled")
        ad = QStringLiteral("İptal");
    else if (durum == u"draft")
        ad = QStringLiteral("Taslak");
    if (durum == u"active")
        return pil(ad, onda(P::zumrut500), TkPalet::gonderildiYazi);
    if (durum == u"completed")
        return pil(ad, onda(TkPalet::gorunumHatirlatma), TkPalet::egitimKoyu);
    // Cancelled, draft and unknown statuses share this grey pill and differ only by name.
    return pil(ad, P::gri100, P::gri400);
}

DpxPill::Veri tkKaynakPili(const QString &kaynak) {
    if (kaynak == u"api_cache")
        return pil(QStringLiteral("API"), onda(P::mavi500), P::mavi600);
    // Any source other than "api_cache", an empty one included, is labelled as entered by hand.
    return pil(QStringLiteral("Manuel"), onda(P::zumrut500), TkPalet::toplantiYazi);
}

QString tkTatilTurAdi(const QString &tur) {
    if (tur == u"national")
        return QStringLiteral("Resmî Tatil");
    if (tur == u"religious")
        return QStringLiteral("Dini Bayram");
    if (tur == u"custom")
        return QStringLiteral("Özel Gün");
    if (tur == u"workday")
        return QStringLiteral("Çalışma Günü");
    return yoksaTire(tur);
}

QRgb tkTatilTurRengi(const QString &tur) {
    if (tur == u"religious")
        return P::amber500;
    if (tur == u"custom")
        return P::mavi500;
    if (tur == u"workday")
        return P::zumrut500;
    // Red is the colour of national holidays and of every type not listed above.
    return P::kirmizi500;
}

DpxPill::Veri tkTatilTurPili(const QString &tur) {
    // One accent colours both text and background, so a pill always matches what tkTatilTurRengi
    // returns for the same type.
    const QRgb r = tkTatilTurRengi(tur);
    return pil(tkTatilTurAdi(tur), onda(r), r);
}

TkEtkinlikPaleti tkEtkinlikPaleti(const QString &renkMetni, const QString &tur) {
    const QRgb taban = tkRenkVeyaTur(renkMetni, tur);
    // Pairs a base colour with its accent, text and background. The accent need not equal the key:
    // gri700 gets gri600 and sari500 gets amber600.
    static const std::array<std::pair<QRgb, TkEtkinlikPaleti>, 7> kSabit{{
        {P::zumrut500, {P::zumrut500, P::zumrut700, P::zumrut50}},
        {P::gri700, {P::gri600, P::gri900, P::gri50}},
        {P::mavi500, {P::mavi500, P::mavi700, P::mavi50}},
        {P::civit500, {P::civit500, TkPalet::egitimKoyu, P::civit50}},
        {P::sari500, {P::amber600, P::sari700, P::sari50}},
        {P::gul500, {P::gul500, TkPalet::kampanyaKoyu, TkPalet::kampanyaAcik}},
        {P::amber500, {P::amber500, P::amber700, P::amber50}},
    }};
    // The match is on the full QRgb value, alpha included, so a slightly different shade falls to
    // the general palette below, with itself as accent.
    for (const auto &[anahtar, palet] : kSabit)
        if (anahtar == taban)
            return palet;
    return {taban, P::gri700, P::gri100};
}

} // namespace tarvix
