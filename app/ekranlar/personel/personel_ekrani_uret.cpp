#include "app/ekranlar/personel/personel_ekrani_uret.h"

#include "app/ekranlar/personel/organizasyon_ekrani.h"
#include "app/ekranlar/personel/personel_cihaz_ekrani.h"
#include "app/ekranlar/personel/personel_kayit_ekrani.h"
#include "app/ekranlar/personel/personel_paneli_ekrani.h"
#include "app/ekranlar/personel/personel_zimmet_ekrani.h"
#include "app/ekranlar/personel/personel_rotalari.h"
#include "app/ekranlar/personel/personeller_ekrani.h"

namespace tarvix {

namespace {

EkranKurucu organizasyon(QString bolum, qint64 departmanId) {
    return {[bolum, departmanId](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new OrganizasyonEkrani(oturum, bolum, departmanId, ust);
    }};
}

} // namespace

EkranKurucu personelEkraniUret(const RotaParcalari &rota) {
    const std::optional<PersonelRotasi> r = personelRotasiOku(rota.metin);
    if (!r)
        return {};
    switch (r->ekran) {
    case PersonelRotasi::Ekran::Cihazlar:
        return {[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new PersonelCihazEkrani(oturum, ust);
        }};
    case PersonelRotasi::Ekran::Zimmet:
        return {[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new PersonelZimmetEkrani(oturum, ust);
        }};
    case PersonelRotasi::Ekran::Panel:
        return {[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new PersonelPaneliEkrani(oturum, ust);
        }};
    case PersonelRotasi::Ekran::Departmanlar:
        return organizasyon(QStringLiteral("departmanlar"), 0);
    case PersonelRotasi::Ekran::Pozisyonlar:
        return organizasyon(QStringLiteral("pozisyonlar"), r->departmanId);
    case PersonelRotasi::Ekran::Personeller: {
        const PersonelSorgusu sorgu = r->personeller;
        const qint64 kart = r->kartId;
        const QString sekme = r->sekme;
        return {[sorgu, kart, sekme](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new PersonellerEkrani(oturum, sorgu, kart, sekme, ust);
        }};
    }
    case PersonelRotasi::Ekran::Kayitlar: {
        const PrKayitSorgusu sorgu = r->kayitlar;
        return {[sorgu](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new PersonelKayitEkrani(oturum, sorgu, ust);
        }};
    }
    default:
        return {};
    }
}

} // namespace tarvix
