/*
 * Turns a staff route into a PersonelRotasi and names the screen it asks for. personelRotasiOku
 * splits the route once, picks the screen by its path and fills only the fields that screen uses,
 * the others keeping their defaults. One table pairs route words with record type keys and is read
 * both ways, by the parser and by kayitTuruYolu.
 */
#include "app/ekranlar/personel/personel_rotalari.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvix {

namespace {

// The record screens' route words and their type keys.
constexpr std::array<std::pair<const char *, const char *>, 4> kKayitYollari{{
    {"izin", "leave"},
    {"mesai", "work"},
    {"avans", "advance"},
    {"performans", "performance"},
}};

} // namespace

QString PersonelRotasi::kimlik() const {
    switch (ekran) {
    case Ekran::Panel:
        return QStringLiteral("panel");
    case Ekran::Personeller:
        return QStringLiteral("personeller");
    case Ekran::Departmanlar:
    // Both organisation screens share one identity, so going from one to the other does not count
    // as a new screen.
    case Ekran::Pozisyonlar:
        return QStringLiteral("organizasyon");
    case Ekran::Kayitlar:
        // With the type inside, "/personel/izin" gives "kayit-leave" and "/personel/avans" gives
        // "kayit-advance".
        return QStringLiteral("kayit-") + kayitlar.tur;
    case Ekran::Zimmet:
        return QStringLiteral("zimmet");
    case Ekran::Cihazlar:
        return QStringLiteral("cihazlar");
    }
    return QString();
}

std::optional<PersonelRotasi> personelRotasiOku(const QString &rota) {
    const RotaParcalari r = RotaParcalari::ayristir(rota);
    PersonelRotasi p;
    using E = PersonelRotasi::Ekran;
    if (r.yol == u"/personel") {
        p.ekran = E::Panel;
    } else if (r.yol == u"/personel/personeller") {
        p.ekran = E::Personeller;
        p.personeller = PersonelSorgusu::rotadan(r.sorgu);
        // A negative id becomes 0, which stands for no card.
        p.kartId = std::max<qint64>(0, sorguSayisi(r.sorgu, QStringLiteral("id")));
        p.sekme = sorguMetni(r.sorgu, QStringLiteral("sekme"));
    } else if (r.yol == u"/personel/departmanlar") {
        p.ekran = E::Departmanlar;
    } else if (r.yol == u"/personel/pozisyonlar") {
        p.ekran = E::Pozisyonlar;
        p.departmanId = std::max<qint64>(0, sorguSayisi(r.sorgu, QStringLiteral("departman_id")));
    } else if (r.yol == u"/personel/zimmet") {
        p.ekran = E::Zimmet;
    } else if (r.yol == u"/personel/cihaz-ayarlar") {
        p.ekran = E::Cihazlar;
    } else {
        // Tried after the fixed paths; the first matching word returns at once, so passing the
        // loop means the path is unknown.
        for (const auto &[kelime, tur] : kKayitYollari)
            if (r.yol == QStringLiteral("/personel/") + QLatin1String(kelime)) {
                p.ekran = E::Kayitlar;
                p.kayitlar = PrKayitSorgusu::rotadan(QString::fromLatin1(tur), r.sorgu);
                return p;
            }
        return std::nullopt;
    }
    return p;
}

QString kayitTuruYolu(const QString &tur) {
    for (const auto &[kelime, anahtar] : kKayitYollari)
        if (tur == QLatin1String(anahtar))
            return QString::fromLatin1(kelime);
    return tur;
}

} // namespace tarvix
