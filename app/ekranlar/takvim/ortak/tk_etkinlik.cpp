/*
 * Gives typed, read-only access to the JSON record behind an event, a reminder or a special day.
 * Values are read from json_ at each call and nothing derived is kept, so a caller that needs one
 * repeatedly should hold on to it. Dates pass through steps: the raw field is cut to a yyyy-MM-dd
 * text, an empty text stands for no day, and gunu parses the rest. The start, end, last-day and
 * multi-day answers are built on those.
 */
#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"

#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

// Drops whatever follows the day: "2024-03-05T10:00" gives "2024-03-05". A text that tkGunBasi
// rejects gives an empty one, which the callers here treat as no day.
QString tkGunMetni(const QString &metin) {
    const QString t = metin.trimmed();
    return tkGunBasi(t) ? t.left(10) : QString();
}

// The zero padding makes texts of years 0 to 9999 sort as their days do, which maps keyed by them
// rely on. An invalid date gives "0000-00-00", not an empty text.
QString tkGunMetni(const QDate &gun) {
    return QStringLiteral("%1-%2-%3")
        .arg(gun.year(), 4, 10, QLatin1Char('0'))
        .arg(gun.month(), 2, 10, QLatin1Char('0'))
        .arg(gun.day(), 2, 10, QLatin1Char('0'));
}

QString tkAnMetni(const QDateTime &an) {
    return tkGunMetni(an.date()) + QLatin1Char(' ') + an.time().toString(QStringLiteral("HH:mm:ss"));
}

namespace {

// Trimming makes a text of blanks count as empty, so varsayilanli replaces it with the default
// too.
QString metin(const Json &j, const char *ad) {
    return tkMetin(azAlan(j, ad)).trimmed();
}

QString varsayilanli(const Json &j, const char *ad, const char *varsayilan) {
    const QString t = metin(j, ad);
    return t.isEmpty() ? QString::fromLatin1(varsayilan) : t;
}

std::optional<QDateTime> gunu(const QString &gun) {
    return gun.isEmpty() ? std::nullopt : tkTarihOku(gun);
}

} // namespace

QString TkHatirlatma::kanal() const {
    return varsayilanli(json_, "channel", "panel");
}

qint64 TkHatirlatma::dakikaOnce() const {
    return tkSayi(azAlan(json_, "minutes_before"));
}

bool TkHatirlatma::sistem() const {
    return tkBayrak(azAlan(json_, "is_system"));
}

qint64 TkEtkinlik::id() const {
    return tkSayi(azAlan(json_, "id"));
}

QString TkEtkinlik::baslik() const {
    return metin(json_, "title");
}

// Left untrimmed, unlike the title and the location, so leading blanks and line breaks of the
// description survive.
QString TkEtkinlik::aciklama() const {
    return tkMetin(azAlan(json_, "description"));
}

QString TkEtkinlik::konum() const {
    return metin(json_, "location");
}

QString TkEtkinlik::tur() const {
    return varsayilanli(json_, "event_type", "reminder");
}

QString TkEtkinlik::renkHam() const {
    return metin(json_, "color");
}

quint32 TkEtkinlik::renk() const {
    return tkRenkVeyaTur(renkHam(), tur());
}

QString TkEtkinlik::kategori() const {
    // A category present in the record is returned without checking that it is a known key;
    // takvimEtkinlikKategorisi does that look-up.
    const QString k = metin(json_, "category");
    return k.isEmpty() ? tkKategoriAnahtari(tur()) : k;
}

QString TkEtkinlik::baslangicTarihi() const {
    return tkGunMetni(tkMetin(azAlan(json_, "start_date")));
}

QString TkEtkinlik::baslangicSaati() const {
    return tkSaatKes(tkMetin(azAlan(json_, "start_time")));
}

QString TkEtkinlik::bitisTarihi() const {
    return tkGunMetni(tkMetin(azAlan(json_, "end_date")));
}

QString TkEtkinlik::bitisSaati() const {
    return tkSaatKes(tkMetin(azAlan(json_, "end_time")));
}

bool TkEtkinlik::tumGun() const {
    return tkBayrak(azAlan(json_, "all_day"));
}

bool TkEtkinlik::bitisVar() const {
    // When the key exists it decides alone: a false has_end means no end even beside an end date.
    // bitis() and sonGun() don't consult it.
    if (json_.contains("has_end"))
        return tkBayrak(json_.at("has_end"), false);
    return !bitisTarihi().isEmpty() || !bitisSaati().isEmpty();
}

std::optional<QDateTime> TkEtkinlik::baslangicGunu() const {
    return gunu(baslangicTarihi());
}

std::optional<QDateTime> TkEtkinlik::baslangic() const {
    const std::optional<QDateTime> gun = baslangicGunu();
    if (!gun)
        return std::nullopt;
    const QString saat = baslangicSaati();
    // An all-day event ignores a stored start time, and a timed one without a usable time falls
    // back to its day.
    if (tumGun() || saat.isEmpty())
        return gun;
    return tkTarihOku(baslangicTarihi() + QLatin1Char(' ') + saat);
}

std::optional<QDateTime> TkEtkinlik::bitis() const {
    const QString bitisGunu = bitisTarihi();
    // An end time without an end date belongs to the start day: a start on 2024-03-05 with an end
    // at 17:00 is read as "2024-03-05 17:00".
    const QString gun = bitisGunu.isEmpty() ? baslangicTarihi() : bitisGunu;
    const QString saat = bitisSaati();
    // With neither an end date nor an end time there is no end, although gun already holds the
    // start day. The end is not compared with the start here; takvimBitisAni does that.
    if (gun.isEmpty() || (bitisGunu.isEmpty() && saat.isEmpty()))
        return std::nullopt;
    if (!tumGun() && !saat.isEmpty())
        return tkTarihOku(gun + QLatin1Char(' ') + saat);
    return tkTarihOku(gun);
}

std::optional<QDateTime> TkEtkinlik::sonGun() const {
    const std::optional<QDateTime> bas = baslangicGunu();
    if (!bas)
        return std::nullopt;
    const std::optional<QDateTime> son = gunu(bitisTarihi());
    // A missing or earlier end falls back to the start day, so the result never precedes the
    // start.
    if (!son || son->date() < bas->date())
        return bas;
    // Must precede the midnight rule: an all-day event covers its end date whole, whatever end
    // time is stored.
    if (tumGun())
        return son;
    // An end at midnight only touches the next day: 5 March to 7 March 00:00 has 6 March as its
    // last day. The later-day condition keeps an event that starts and ends on one date from
    // ending the day before.
    if (bitisSaati() == u"00:00" && son->date() > bas->date())
        return tkGunEkle(*son, -1);
    return son;
}

// Follows sonGun, so an event from 5 March 22:00 to 6 March 00:00 counts as a single day.
bool TkEtkinlik::cokGunlu() const {
    const std::optional<QDateTime> bas = baslangicGunu();
    const std::optional<QDateTime> son = sonGun();
    return bas && son && son->date() > bas->date();
}

QString TkEtkinlik::gorunurluk() const {
    return varsayilanli(json_, "visibility", "company");
}

QString TkEtkinlik::tekrar() const {
    return varsayilanli(json_, "recurrence_type", "none");
}

QString TkEtkinlik::tekrarBitis() const {
    return tkGunMetni(tkMetin(azAlan(json_, "recurrence_end")));
}

QString TkEtkinlik::oncelik() const {
    return varsayilanli(json_, "priority", "normal");
}

QString TkEtkinlik::durum() const {
    return varsayilanli(json_, "status", "active");
}

QList<TkHatirlatma> TkEtkinlik::hatirlatmalar() const {
    QList<TkHatirlatma> sonuc;
    for (const Json &h : tkL(azAlan(json_, "reminders")))
        sonuc << TkHatirlatma(h);
    return sonuc;
}

// Returns the first system reminder in stored order, as a copy, because h refers into a list that
// lives only as long as the loop.
std::optional<TkHatirlatma> TkEtkinlik::sistemHatirlatmasi() const {
    for (const TkHatirlatma &h : hatirlatmalar())
        if (h.sistem())
            return h;
    return std::nullopt;
}

QList<TkHatirlatma> TkEtkinlik::ekHatirlatmalar() const {
    QList<TkHatirlatma> sonuc;
    for (const TkHatirlatma &h : hatirlatmalar())
        if (!h.sistem())
            sonuc << h;
    return sonuc;
}

bool TkEtkinlik::silinebilir() const {
    return tkBayrak(azAlan(json_, "can_delete"), true);
}

bool TkEtkinlik::duzenlenebilir() const {
    return tkBayrak(azAlan(json_, "can_edit"), true);
}

QString TkEtkinlik::olusturanAdi() const {
    return metin(json_, "creator_name");
}

QString TkEtkinlik::refModul() const {
    return metin(json_, "ref_module");
}

qint64 TkEtkinlik::refId() const {
    return tkSayi(azAlan(json_, "ref_id"));
}

QString TkOzelGun::baslik() const {
    return metin(json_, "title");
}

QString TkOzelGun::ingilizce() const {
    return metin(json_, "title_en");
}

QString TkOzelGun::tarih() const {
    return tkGunMetni(tkMetin(azAlan(json_, "holiday_date")));
}

std::optional<QDateTime> TkOzelGun::baslangic() const {
    return gunu(tarih());
}

QString TkOzelGun::bitisTarihi() const {
    return tkGunMetni(tkMetin(azAlan(json_, "end_date")));
}

std::optional<QDateTime> TkOzelGun::bitis() const {
    const QString son = bitisTarihi();
    // A special day without an end date ends on its start day, whereas TkEtkinlik::bitis gives
    // none in the like case.
    return son.isEmpty() ? baslangic() : gunu(son);
}

bool TkOzelGun::cokGunlu() const {
    const QString son = bitisTarihi();
    // Both texts are already cut to yyyy-MM-dd, so a plain text comparison is enough, and an end
    // equal to the start counts as one day.
    return !son.isEmpty() && son != tarih();
}

QString TkOzelGun::ulke() const {
    // QString::toUpper ignores the system locale, so "it" becomes "IT" under Turkish settings as
    // well.
    return metin(json_, "country_code").toUpper();
}

QString TkOzelGun::tur() const {
    return varsayilanli(json_, "holiday_type", "national");
}

QString TkOzelGun::kaynak() const {
    return varsayilanli(json_, "source", "manual");
}

bool TkOzelGun::yillikTekrar() const {
    return tkBayrak(azAlan(json_, "yearly_repeat"), true);
}

bool TkOzelGun::aktif() const {
    return tkBayrak(azAlan(json_, "is_active"), true);
}

QString TkOzelGun::renkHam() const {
    return metin(json_, "color");
}

// Read as stored, like devamEdiyor() below; neither is worked out from today's date, so both are
// as old as the record.
qint64 TkOzelGun::kalan() const {
    return tkSayi(azAlan(json_, "kalan"));
}

bool TkOzelGun::devamEdiyor() const {
    return tkBayrak(azAlan(json_, "devam_ediyor"), false);
}

} // namespace tarvix
