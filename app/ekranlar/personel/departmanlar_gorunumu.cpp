#include "app/ekranlar/personel/departmanlar_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_girdi.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

DepartmanlarGorunumu::DepartmanlarGorunumu(Kapsayici &oturum, QWidget *ust)
    : OrgGorunumu(oturum,
                  {.ad = QStringLiteral("Departman"),
                   .kod = QStringLiteral("departman"),
                   .sekme = QStringLiteral("departmanlar"),
                   .adIpucu = QStringLiteral("Örn. Muhasebe")},
                  ust),
      liste_(departmanListesiProvider(oturum).izle(0)) {
    // A typed new name, or an edited row whose name or manager moved, is held on the route.
    bekci_->kirliIslevAyarla([this] {
        return yeniAdYazili() || (duzenlenen() && (duzenAdiDegisti() || duzenYonetici_ != duzenIlkYonetici_));
    });
    connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &DepartmanlarGorunumu::ciz);
    ciz();
}

DepartmanlarGorunumu::~DepartmanlarGorunumu() = default;

QList<DpxSecenek<qint64>> DepartmanlarGorunumu::yoneticiSecenekleri() const {
    QList<DpxSecenek<qint64>> s{{0, QStringLiteral("Yönetici yok")}};
    if (const auto &sec = secenek_.durum().deger)
        for (const PersonelSecenegi &p : sec->personeller)
            if (p.aktif)
                s.append({p.id, p.ad});
    return s;
}

void DepartmanlarGorunumu::ciz() {
    const auto &durum = liste_.durum();
    yenileniyorAyarla(durum.yukleniyor && durum.deger.has_value());
    if (!durum.deger) {
        durumKartiKoy(durum.yukleniyor ? nullptr : durum.hata);
        return;
    }
    const DepartmanListesi &liste = *durum.deger;
    const PersonelIzinleri izin =
        prIzinler(liste.izinler, secenek_.durum().deger, personelOturumIzinleriProvider(oturum_).deger());
    if (!cerceveKur(izin) && yeniYonetici_)
        yeniYonetici_->setOgeler(yoneticiSecenekleri());
    duzenleneniTut(liste.items);
    listeyiCiz(liste, izin);
}

void DepartmanlarGorunumu::ekleAlanlariniKur(QVBoxLayout *d) {
    yeniYonetici_ =
        new DpxSecici<qint64>(yeniYoneticiId_.value_or(0), yoneticiSecenekleri(), [this](const qint64 &id) {
            yeniYoneticiId_ = id > 0 ? std::optional(id) : std::nullopt;
        });
    d->addWidget(new DpxAlan(QStringLiteral("Yönetici"), false, yeniYonetici_));
}

void DepartmanlarGorunumu::ekleAlanlariniBirak() {
    yeniYonetici_ = nullptr;
}

PrYazim DepartmanlarGorunumu::yazim(std::optional<qint64> id, const QString &ad) const {
    return PersonelIstemci::departmanYazimi(id, ad, id ? duzenYonetici_ : yeniYoneticiId_);
}

void DepartmanlarGorunumu::ekleTemizle() {
    yeniYoneticiId_.reset();
    yeniYonetici_->setDeger(0);
}

void DepartmanlarGorunumu::listeyiCiz(const DepartmanListesi &liste, const PersonelIzinleri &izin) {
    auto *govde = new QWidget;
    if (QGridLayout *g =
            listeTablosu(govde, liste.items.isEmpty(), QStringLiteral("Henüz departman yok."),
                         {{.baslik = QStringLiteral("Departman"), .esneme = 30},
                          {.baslik = QStringLiteral("Yönetici"), .esneme = 24},
                          {.baslik = QStringLiteral("Personel"), .enAzGenislik = 110, .sag = true},
                          {.baslik = QStringLiteral("Pozisyon"), .enAzGenislik = 80, .sag = true},
                          {.enAzGenislik = 84}})) {
        int satir = 1;
        for (const Departman &dep : liste.items) {
            if (duzenlenen() == dep.id) {
                g->addWidget(duzenAdGirdisi(govde), satir, 0);
                QList<DpxSecenek<qint64>> s = yoneticiSecenekleri();
                // A manager no longer among the active staff stays selectable by name.
                if (dep.yoneticiId && std::none_of(s.begin(), s.end(),
                                                   [&](const auto &o) { return o.deger == *dep.yoneticiId; }))
                    s.append({*dep.yoneticiId, dep.yoneticiAd});
                g->addWidget(new DpxSecici<qint64>(
                                 duzenYonetici_.value_or(0), s,
                                 [this](const qint64 &id) {
                                     duzenYonetici_ = id > 0 ? std::optional(id) : std::nullopt;
                                 },
                                 govde),
                             satir, 1);
                auto *sayi = orgHucre(
                    QStringLiteral("%1 · %2 pasif").arg(dep.personelSayisi).arg(dep.pasifPersonelSayisi),
                    govde, false, true);
                sayi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
                g->addWidget(sayi, satir, 2);
                g->addWidget(orgHucre(QString::number(dep.pozisyonSayisi), govde, false, true), satir, 3);
                g->addWidget(duzenDugmeleri(govde), satir, 4);
            } else {
                g->addWidget(orgHucre(dep.ad, govde, true), satir, 0);
                g->addWidget(orgHucre(dep.yoneticiAd.isEmpty() ? QStringLiteral("—") : dep.yoneticiAd, govde),
                             satir, 1);
                g->addWidget(prPersonelSayisi(dep.personelSayisi, dep.pasifPersonelSayisi, govde), satir, 2);
                g->addWidget(orgHucre(QString::number(dep.pozisyonSayisi), govde, false, true), satir, 3);
                g->addWidget(satirEylemleri(
                                 izin, dep.kilitNedeni(), [this, dep] { _duzenle(dep); },
                                 [this, dep] { _sil(dep); }, govde),
                             satir, 4);
            }
            ++satir;
        }
    }
    listeKartiKoy(govde, kOrgBina, QStringLiteral("Departmanlar"), liste.items.size(), nullptr, 700);
}

void DepartmanlarGorunumu::_duzenle(const Departman &departman) {
    duzenYonetici_ = duzenIlkYonetici_ = departman.yoneticiId;
    duzenBasla(departman.id, departman.ad);
}

void DepartmanlarGorunumu::_sil(const Departman &departman) {
    silGonder(departman.ad, PersonelIstemci::departmanSilmesi(departman.id));
}

} // namespace tarvix
