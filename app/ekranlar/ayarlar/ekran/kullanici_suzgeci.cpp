/*
 * Holds the users page's rules as plain calculations over a list, a user or a text, with no side
 * effects. The page asks gosterilenler for its rows, which puts each user of the last list through
 * gosterir, and aySatirEylemleri for each row's buttons.
 */
#include "app/ekranlar/ayarlar/ekran/kullanici_suzgeci.h"

#include "app/core/tema.h"

namespace tarvix {

namespace {

// Filter 5 passes only id 5, and a user without an id fails it, since an empty optional never
// equals a number.
bool kimlikUyar(qint64 suzgec, const std::optional<qint64> &kimlik) {
    if (suzgec == 0)
        return true;
    if (suzgec == -1)
        return !kimlik;
    return kimlik == suzgec;
}

} // namespace

bool KullanicilarEkraniState::suzuluyor() const {
    return !arama.trimmed().isEmpty() || grup != 0 || departman != 0 || !durum.isEmpty();
}

bool KullanicilarEkraniState::gosterir(const AyKullanici &k) const {
    // Every filter must pass; one left at its default lets everybody through.
    return k.eslesir(arama) && kimlikUyar(grup, k.grupId) && kimlikUyar(departman, k.departmanId) &&
           (durum.isEmpty() || durum == k.durum);
}

QList<AyKullanici> KullanicilarEkraniState::gosterilenler() const {
    QList<AyKullanici> sonuc;
    if (!sonListe)
        return sonuc;
    for (const AyKullanici &k : *sonListe)
        if (gosterir(k))
            sonuc.append(k);
    return sonuc;
}

AyKullaniciSayilari ayKullaniciSayilari(const QList<AyKullanici> &liste) {
    AyKullaniciSayilari s;
    QSet<qint64> gruplar;
    for (const AyKullanici &k : liste) {
        ++s.toplam;
        if (k.aktif())
            ++s.aktif;
        if (k.grupId)
            gruplar.insert(*k.grupId);
    }
    // The remainder: 10 users with 7 active give 3, whatever their other statuses.
    s.pasif = s.toplam - s.aktif;
    s.grup = int(gruplar.size());
    return s;
}

AySatirEylemleri aySatirEylemleri(const AyKullanici &k, qint64 benimId) {
    // An id of 0 matches nobody, so the owner's row then stays locked.
    const bool ben = benimId > 0 && k.id == benimId;
    AySatirEylemleri e;
    if (k.sahip && !ben) {
        e.duzenleIpucu = e.sifreIpucu =
            QStringLiteral("Şirket sahibinin şifresini yalnız kendisi değiştirebilir.");
        return e;
    }
    e.duzenleEtkin = e.sifreEtkin = true;
    e.sifreIpucu = QStringLiteral("Şifre");
    // Only the owner looking at their own row gets this far.
    if (k.sahip) {
        e.duzenleIpucu = QStringLiteral("Düzenle (yalnız şifre)");
        e.duzenleSifreyiAcar = true;
        return e;
    }
    e.duzenleIpucu = QStringLiteral("Düzenle");
    if (!ben) {
        e.pasiflestir = k.durum != QLatin1String("inactive");
        e.kaldir = true;
    }
    return e;
}

QColor ayAvatarRengi(const QString &metin) {
    using namespace Tema::Palet;
    static const QRgb renkler[] = {mavi600,      yesil700,   amber600, mor700,
                                   camgobegi700, kirmizi600, gok700,   amber700};
    quint64 toplam = 0;
    for (char32_t c : metin.toUcs4())
        toplam += c;
    // "Ab" sums to 65 + 98 = 163, and 163 % 8 = 3 picks mor700. The 8 must match the table's
    // length.
    return QColor::fromRgba(renkler[toplam % 8]);
}

QString ayAvatarHarfi(const QString &metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return QStringLiteral("?");
    // A surrogate pair is one letter.
    const int uzunluk = t.at(0).isHighSurrogate() && t.size() > 1 ? 2 : 1;
    return t.left(uzunluk).toUpper();
}

} // namespace tarvix
