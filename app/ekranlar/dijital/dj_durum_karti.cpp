/*
 * Turns the outcome of a load into the settings of the base card. Being static, ayari can run in
 * the constructor's initialiser list, before the base class exists.
 */
#include "app/ekranlar/dijital/dj_durum_karti.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"

namespace tarvix {

namespace {

constexpr Ikon kKilit{0xf023};
constexpr Ikon kFis{0xf1e6};

} // namespace

DpxDurumKarti::Ayar DjDurumKarti::ayari(std::exception_ptr hata, std::function<void()> tekrar,
                                        Cerceve cerceve) {
    if (!hata)
        return {.yukleniyor = true, .cerceve = cerceve};
    Ayar a{.cerceve = cerceve};
    bool sunucuHatasi = false;
    // Rethrowing reveals the type behind the exception_ptr; anything but an ApiException is
    // swallowed here and leaves sunucuHatasi false.
    try {
        std::rethrow_exception(hata);
    } catch (const ApiException &) {
        sunucuHatasi = true;
    } catch (...) {
    }
    const QString metin = sunucuHatasi ? djHataMetni(hata) : QStringLiteral("Veri alınamadı.");
    if (sunucuHatasi && listeHataHali(hata) == DpxListeKarti::Hal::yetkiYok) {
        a.simge = kKilit;
        a.baslik = QStringLiteral("Bu bölüm için yetkiniz yok");
        a.metin = metin;
        a.ton = Tema::Palet::gri500;
        return a;
    }
    // The status alone is not enough: a 404 with any text other than kOzellikYok, such as one for
    // a missing record, stays an ordinary failure with the default icon and title.
    if (sunucuHatasi && DjHata::den(hata).kod() == 404 && metin == ModulHataKurallari::kOzellikYok) {
        a.simge = kFis;
        a.baslik = QStringLiteral("Sunucuda henüz etkin değil");
        a.ton = Tema::Palet::amber600;
    }
    a.metin = metin;
    if (tekrar)
        a.eylemler << tekrarDeneDugmesi(std::move(tekrar));
    return a;
}

DjDurumKarti::DjDurumKarti(std::exception_ptr hata, std::function<void()> tekrar, Cerceve cerceve,
                           QWidget *ust)
    : DpxDurumKarti(ayari(std::move(hata), std::move(tekrar), cerceve), ust) {
    setObjectName(QStringLiteral("djDurumKarti"));
}

} // namespace tarvix
