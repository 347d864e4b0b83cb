/*
 * Holds the state of the user form apart from its widgets: choices such as role, department, dates
 * and rights overrides live here, while typed texts are passed in when needed. yeni() or duzenle()
 * sets it up and ilkMetinler() gives the starting texts. On saving, denetle() names the first
 * invalid field, alanSekmesi() maps a field name to its tab, and kayit() merges state and texts
 * into the record. Whether detay is set decides between editing and creating in much of this code.
 */
#include "app/ekranlar/ayarlar/ekran/kullanici_formu.h"

#include "app/core/eposta.h"
#include "app/core/tr_bicim.h"

namespace tarvix {

namespace {

// Keeps the day and drops the time; text that cannot be read as a date gives nullopt, which the
// form treats as no date.
std::optional<QDate> gun(const QString &metin) {
    const std::optional<QDateTime> t = crTarihOku(metin);
    return t ? std::optional<QDate>(t->date()) : std::nullopt;
}

} // namespace

KullaniciFormuPenceresiState KullaniciFormuPenceresiState::yeni(AyKullaniciSecenekleri secenekler) {
    KullaniciFormuPenceresiState s;
    s.secenekler = std::move(secenekler);
    return s;
}

// A record without a status is taken as "active". The birth date is filled in only if the viewer
// may see the protected fields.
KullaniciFormuPenceresiState KullaniciFormuPenceresiState::duzenle(AyKullaniciSecenekleri secenekler,
                                                                   AyKullaniciDetay detay) {
    KullaniciFormuPenceresiState s;
    s.secenekler = std::move(secenekler);
    s.durum = detay.durum.isEmpty() ? QStringLiteral("active") : detay.durum;
    s.rolId = detay.rolId;
    s.departmanId = detay.departmanId;
    s.pozisyonId = detay.pozisyonId;
    s.iseGiris = gun(detay.iseGiris);
    if (detay.kvkkGorur)
        s.dogumTarihi = gun(detay.dogumTarihi);
    s.ozel = detay.ozelYetkiler;
    // Moved last, because the lines above still read from it.
    s.detay = std::move(detay);
    return s;
}

// All empty for a new user. The password is left out when editing too, so an empty one means it
// was not changed. The protected texts are filled in only when kvkk() allows.
AyKullaniciMetinleri KullaniciFormuPenceresiState::ilkMetinler() const {
    AyKullaniciMetinleri m;
    if (!detay)
        return m;
    const AyKullaniciDetay &d = *detay;
    m = {.ad = d.ad,
         .soyad = d.soyad,
         .eposta = d.eposta,
         .telefon = d.telefon,
         .sicilNo = d.sicilNo,
         .acilKisi = d.acilKisi,
         .notlar = d.notlar};
    if (kvkk()) {
        m.tcKimlik = d.tcKimlik;
        m.iban = d.iban;
        m.adres = d.adres;
    }
    return m;
}

// The role map may lack the user's saved role; then the rights that came with the user's record
// stand in, but only while that role is still selected. With saved role 7 missing from the map, 7
// uses the record and switching to 8 uses the map.
QSet<qint64> KullaniciFormuPenceresiState::roldenGelen() const {
    if (detay && rolId && rolId == detay->rolId && !secenekler.rolHaritasindaVar(*rolId))
        return detay->rolYetkileri;
    return secenekler.rolunYetkileri(rolId);
}

// A personal override beats the role: "block" turns off a right the role gives, "grant" turns on
// one it lacks. Without an entry the role decides.
bool KullaniciFormuPenceresiState::etkin(qint64 yetki) const {
    const QString o = ozel.value(yetki);
    if (o == u"grant")
        return true;
    if (o == u"block")
        return false;
    return roldenGelen().contains(yetki);
}

// Any other value, the empty one included, removes the entry, so the right follows the role again
// and the two counts below stay correct.
void KullaniciFormuPenceresiState::ozelAyarla(qint64 yetki, const QString &deger) {
    if (deger == u"grant" || deger == u"block")
        ozel.insert(yetki, deger);
    else
        ozel.remove(yetki);
}

// Keeps the chosen position if the new department has it too, otherwise clears it, so the pair
// stays consistent.
void KullaniciFormuPenceresiState::departmanSec(std::optional<qint64> departman) {
    departmanId = departman;
    if (!departman || !pozisyonId)
        return;
    for (const AyPozisyon &p : secenekler.pozisyonlarFor(departman))
        if (p.id == *pozisyonId)
            return;
    pozisyonId.reset();
}

int KullaniciFormuPenceresiState::verilen() const {
    return int(std::count(ozel.begin(), ozel.end(), QStringLiteral("grant")));
}

int KullaniciFormuPenceresiState::engellenen() const {
    return int(std::count(ozel.begin(), ozel.end(), QStringLiteral("block")));
}

// Names that are not listed fall to tab 0: "email" gives 0, "iban" 1, and "role_id" or anything
// starting with "overrides" 2.
int KullaniciFormuPenceresiState::alanSekmesi(const QString &alan) {
    if (alan.startsWith(QLatin1String("overrides")) || alan == u"role_id")
        return 2;
    static const QSet<QString> calisan{
        QStringLiteral("department_id"), QStringLiteral("position_id"), QStringLiteral("employee_no"),
        QStringLiteral("hire_date"),     QStringLiteral("birth_date"),  QStringLiteral("tc_kimlik"),
        QStringLiteral("iban"),          QStringLiteral("address"),     QStringLiteral("emergency_contact"),
        QStringLiteral("notes")};
    return calisan.contains(alan) ? 1 : 0;
}

// Stops at the first problem and returns the field with its message; nullopt means the input may
// be saved. When editing, an empty password passes but "abc" fails; a new user needs at least 8
// characters.
std::optional<std::pair<QString, QString>>
KullaniciFormuPenceresiState::denetle(const AyKullaniciMetinleri &m) const {
    if (m.ad.trimmed().isEmpty())
        return std::pair{QStringLiteral("first_name"), QStringLiteral("Ad zorunludur.")};
    if (m.soyad.trimmed().isEmpty())
        return std::pair{QStringLiteral("last_name"), QStringLiteral("Soyad zorunludur.")};
    if (m.eposta.trimmed().isEmpty())
        return std::pair{QStringLiteral("email"), QStringLiteral("E-posta zorunludur.")};
    if (!epostaGecerli(m.eposta))
        return std::pair{QStringLiteral("email"), QStringLiteral("Geçerli bir e-posta adresi yazın.")};
    // The length as typed: a password is never trimmed.
    if ((yeniMi() || !m.sifre.isEmpty()) && m.sifre.size() < 8)
        return std::pair{QStringLiteral("password"), QStringLiteral("Şifre en az 8 karakter olmalıdır.")};
    return std::nullopt;
}

// A new user goes out with id 0. Texts are passed on as typed, without the trimming denetle() uses
// for its checks.
AyKullaniciKaydi KullaniciFormuPenceresiState::kayit(const AyKullaniciMetinleri &m) const {
    AyKullaniciKaydi k{.id = detay ? detay->id : 0,
                       .ad = m.ad,
                       .soyad = m.soyad,
                       .eposta = m.eposta,
                       .telefon = m.telefon,
                       .sifre = m.sifre,
                       .durum = durum.isEmpty() ? QStringLiteral("active") : durum,
                       .sicilNo = m.sicilNo,
                       .acilKisi = m.acilKisi,
                       .notlar = m.notlar,
                       .iseGiris = iseGiris,
                       .dogumTarihi = dogumTarihi,
                       .tcKimlik = m.tcKimlik,
                       .iban = m.iban,
                       .adres = m.adres,
                       .rolId = rolId,
                       .departmanId = departmanId,
                       .pozisyonId = pozisyonId,
                       .ozelYetkiler = ozel,
                       .kvkk = kvkk()};
    // The kvkk flag travels with the record, so these blanks can be told apart from fields the
    // user emptied.
    if (!k.kvkk) {
        // Not seen, so not sent: the stored values stay.
        k.dogumTarihi.reset();
        k.tcKimlik.clear();
        k.iban.clear();
        k.adres.clear();
    }
    return k;
}

} // namespace tarvix
