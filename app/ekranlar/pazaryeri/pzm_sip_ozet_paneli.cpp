#include "app/ekranlar/pazaryeri/pzm_sip_ozet_paneli.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_etiketi.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QString sr(QRgb r) {
    return Tema::stilRengi(r);
}

QString para(double x) {
    return crSayi(x, 2) + QStringLiteral(" ₺");
}

QString sayi(qint64 n) {
    return crSayi(double(n), 0);
}

QFrame *kart(const QString &kenar = {}) {
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("pzmOzetKarti"));
    k->setStyleSheet((QStringLiteral("#pzmOzetKarti{background:") + Tema::stilRengi(P::beyaz) +
                      QStringLiteral(";border:1px solid %1;border-radius:12px;}"))
                         .arg(kenar.isEmpty() ? sr(P::gri200) : kenar));
    dpxDikeyDuzen(k, 6, {14, 12, 14, 12});
    return k;
}

QVBoxLayout *duzeni(QFrame *k) {
    return static_cast<QVBoxLayout *>(k->layout());
}

QFrame *buyukKart(const QString &deger, const QString &baslik, const QString &renk = {}) {
    QFrame *k = kart();
    duzeni(k)->addWidget(pzmEtiket(deger, QStringLiteral("font-size:20px;font-weight:800;color:%1;")
                                              .arg(renk.isEmpty() ? sr(P::gri900) : renk)));
    duzeni(k)->addWidget(pzmEtiket(baslik, QStringLiteral("font-size:12px;color:%1;").arg(sr(P::gri500))));
    duzeni(k)->addStretch();
    return k;
}

QWidget *satir(QList<QWidget *> kartlar, bool genis) {
    auto *w = new QWidget;
    QBoxLayout *d = genis ? static_cast<QBoxLayout *>(new QHBoxLayout(w)) : new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(10);
    for (QWidget *k : kartlar)
        d->addWidget(k, 1);
    return w;
}

QWidget *cizgi(const QString &ad, const QString &deger, const QString &renk) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w);
    d->addWidget(pzmEtiket(QStringLiteral("●"), QStringLiteral("color:%1;font-size:9px;").arg(renk)));
    d->addWidget(pzmEtiket(ad, QStringLiteral("color:%1;font-size:12px;").arg(sr(P::gri600))), 1);
    d->addWidget(pzmEtiket(deger, (QStringLiteral("color:") + Tema::stilRengi(P::kirmizi600) +
                                   QStringLiteral(";font-size:12px;font-weight:700;"))));
    return w;
}

} // namespace

PzmSiparisOzetiPaneli::PzmSiparisOzetiPaneli(Kapsayici &oturum, PzmKanal kanal, Geri geri,
                                             std::function<QDate()> bugun, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)), geri_(std::move(geri)),
      bugun_(std::move(bugun)) {
    setObjectName(QStringLiteral("pzm-siparis-ozeti"));
    auto *d = dpxDikeyDuzen(this, 10);
    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(8);
    baslik->addWidget(new IkonEtiketi(Ikon{0xf133, IkonStili::Cizgi}, 13, QColor::fromRgba(P::gri500), this));
    ayEtiketi_ =
        pzmEtiket({}, QStringLiteral("font-size:15px;font-weight:800;color:%1;").arg(sr(P::gri900)), this);
    ayEtiketi_->setObjectName(QStringLiteral("pzm-ozet-ay"));
    baslik->addWidget(ayEtiketi_);
    onceki_ = new DpxDugme({.simge = Ikon{0xf053},
                            .eylem =
                                [this] {
                                    if (geri_.ay)
                                        geri_.ay(pzmOncekiAy(sorgu_.ay, bugun_()));
                                },
                            .ipucu = QStringLiteral("Önceki ay"),
                            .ic = {8, 5, 8, 5}},
                           this);
    onceki_->setObjectName(QStringLiteral("pzm-ozet-onceki"));
    sonraki_ = new DpxDugme({.simge = Ikon{0xf054},
                             .eylem =
                                 [this] {
                                     if (geri_.ay && !pzmAySonMu(sorgu_.ay, bugun_()))
                                         geri_.ay(pzmSonrakiAy(sorgu_.ay, bugun_()));
                                 },
                             .ipucu = QStringLiteral("Sonraki ay"),
                             .ic = {8, 5, 8, 5}},
                            this);
    sonraki_->setObjectName(QStringLiteral("pzm-ozet-sonraki"));
    baslik->addWidget(onceki_);
    baslik->addWidget(sonraki_);
    yukleniyor_ = new DpxDonenSimge(11, P::gri400, this);
    baslik->addWidget(yukleniyor_);
    hata_ = pzmEtiket(
        {}, (QStringLiteral("color:") + Tema::stilRengi(P::kirmizi600) + QStringLiteral(";font-size:12px;")),
        this);
    hata_->setObjectName(QStringLiteral("pzm-ozet-hata"));
    hata_->setMinimumWidth(0);
    hata_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    baslik->addWidget(hata_, 1);
    d->addLayout(baslik);
    govde_ = new QVBoxLayout;
    govde_->setSpacing(10);
    d->addLayout(govde_);
}

void PzmSiparisOzetiPaneli::sorguAyarla(const QString &ay, const QString &q, const QString &durum) {
    const PzmOzetSorgusu yeni{kanal_.kod, ay, q, durum};
    if (yeni == sorgu_ && izleme_.gecerli())
        return;
    sorgu_ = yeni;
    // A new key shows only the header until its answer comes.
    izleme_ = pzmSiparisOzetiProvider(oturum_).izle(sorgu_);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    ciz();
}

QString PzmSiparisOzetiPaneli::hataMetni() const {
    return hata_->isVisible() || !hata_->text().isEmpty() ? hata_->text() : QString();
}

void PzmSiparisOzetiPaneli::ciz() {
    const QDate bugun = bugun_();
    ayEtiketi_->setText(pzmAyEtiketi(sorgu_.ay, bugun));
    sonraki_->setEnabled(!pzmAySonMu(sorgu_.ay, bugun));
    if (!izleme_.gecerli())
        return;
    const auto &d = izleme_.durum();
    yukleniyor_->setVisible(d.yukleniyor);
    if (d.hata && !d.deger) {
        const QString m = pzmOzetHata(d.hata);
        hata_->setText(QStringLiteral("Özet alınamadı: ") + m);
        hata_->setToolTip(m);
    } else {
        hata_->clear();
        hata_->setToolTip({});
    }
    if (kartlar_) {
        kartlar_->deleteLater();
        kartlar_ = nullptr;
    }
    if (d.deger)
        kartlariKur(*d.deger);
}

void PzmSiparisOzetiPaneli::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    const bool genis = width() >= kGenisSinir;
    if (genis != genis_) {
        genis_ = genis;
        ciz();
    }
}

void PzmSiparisOzetiPaneli::kartlariKur(const PzmSiparisOzeti &z) {
    kartlar_ = new QWidget(this);
    kartlar_->setObjectName(QStringLiteral("pzm-ozet-kartlari"));
    auto *d = dpxDikeyDuzen(kartlar_, 10);
    const auto s = [&](const char *k) {
        return PzmSiparisOzeti::sayi(z.sayim, k);
    };
    const auto f = [&](const char *k) {
        return PzmSiparisOzeti::tutar(z.finans, k);
    };
    // Row one: orders, revenue, discount.
    QFrame *siparis = kart();
    duzeni(siparis)->addWidget(
        pzmEtiket(sayi(s("toplam_siparis")) + QStringLiteral(" / ") + sayi(s("toplam_urun")),
                  QStringLiteral("font-size:20px;font-weight:800;color:%1;").arg(sr(P::gri900))));
    duzeni(siparis)->addWidget(pzmEtiket(QStringLiteral("Toplam Sipariş / Ürün"),
                                         QStringLiteral("font-size:12px;color:%1;").arg(sr(P::gri500))));
    auto *kutular = new QHBoxLayout;
    const std::pair<const char *, QString> durumlar[] = {{"yeni", QStringLiteral("Yeni")},
                                                         {"hazirlaniyor", QStringLiteral("Hazırlanıyor")},
                                                         {"kargoda", QStringLiteral("Kargoda")},
                                                         {"teslim", QStringLiteral("Teslim")}};
    const QRgb renkler[] = {P::mavi600, P::amber600, P::camgobegi700, P::yesil600};
    for (int i = 0; i < 4; ++i) {
        auto *k = new QVBoxLayout;
        k->setSpacing(0);
        k->addWidget(
            pzmEtiket(sayi(s(durumlar[i].first)),
                      QStringLiteral("font-size:15px;font-weight:800;color:%1;").arg(sr(renkler[i]))));
        k->addWidget(
            pzmEtiket(durumlar[i].second, QStringLiteral("font-size:11px;color:%1;").arg(sr(P::gri500))));
        kutular->addLayout(k);
    }
    duzeni(siparis)->addLayout(kutular);
    QFrame *ciro =
        buyukKart(z.finansVar ? para(f("ciro")) : QStringLiteral("—"), QStringLiteral("Toplam Ciro (Brüt)"));
    if (z.finansVar)
        duzeni(ciro)->insertWidget(2, pzmEtiket(QStringLiteral("Net Ciro ") + para(f("net_ciro")),
                                                (QStringLiteral("font-size:12px;font-weight:700;color:") +
                                                 Tema::stilRengi(P::yesil700) + QStringLiteral(";"))));
    QFrame *indirim = buyukKart(z.finansVar ? pzmGider(f("indirim")) : QStringLiteral("—"),
                                QStringLiteral("Müşteri İndirimi"));
    d->addWidget(satir({siparis, ciro, indirim}, genis_));
    if (z.finansVar) {
        QFrame *gider = kart();
        gider->setObjectName(QStringLiteral("pzmOzetKarti"));
        duzeni(gider)->addWidget(
            cizgi(QStringLiteral("Komisyon"), pzmGider(f("komisyon")), (Tema::stilRengi(P::civit500))));
        duzeni(gider)->addWidget(
            cizgi(QStringLiteral("Kargo"), pzmGider(f("kargo")), (Tema::stilRengi(P::gok500))));
        duzeni(gider)->addWidget(
            cizgi(QStringLiteral("Hizmet BD."), pzmGider(f("hizmet")), (Tema::stilRengi(P::amber500))));
        duzeni(gider)->addWidget(
            cizgi(QStringLiteral("Diğer Masraf"), pzmGider(f("diger")), (Tema::stilRengi(P::gri400))));
        duzeni(gider)->addWidget(
            cizgi(QStringLiteral("Toplam"), pzmGider(f("gider_toplam")), (Tema::stilRengi(P::gri900))));
        QFrame *maliyet = buyukKart(pzmGider(f("maliyet")), QStringLiteral("Toplam Ürün Maliyeti"));
        const double ara = f("ara_kar");
        QFrame *kar = buyukKart(para(ara), QStringLiteral("Tahmini Toplam Kâr (KDV Hariç)"),
                                ara >= 0 ? (Tema::stilRengi(P::yesil700)) : (Tema::stilRengi(P::kirmizi600)));
        kar->setStyleSheet((QStringLiteral("#pzmOzetKarti{background:") + Tema::stilRengi(P::beyaz) +
                            QStringLiteral(";border:1px solid ") + Tema::stilRengi(P::yesil600) +
                            QStringLiteral(";border-radius:12px;}")));
        QLabel *kdv = pzmEtiket(QStringLiteral("KDV ") + pzmGider(f("kdv") + f("stopaj")),
                                QStringLiteral("font-size:12px;color:%1;").arg(sr(P::gri600)));
        kdv->setToolTip(QStringLiteral("KDV ") + para(f("kdv")) + QStringLiteral(" + stopaj ") +
                        para(f("stopaj")));
        duzeni(kar)->insertWidget(2, kdv);
        duzeni(kar)->insertWidget(
            3, pzmEtiket(QStringLiteral("Net Kâr ") + para(f("net_kar")),
                         QStringLiteral("font-size:12px;font-weight:700;color:%1;").arg(sr(P::gri800))));
        d->addWidget(satir({gider, maliyet, kar}, genis_));
        // Row three: what cancellations and returns cost.
        const auto kayip = [&](const Json &parca, const QString &baslik, const QString &renk,
                               QList<QWidget *> ic, const QString &formul, const QString &potRenk) {
            QFrame *k = kart(renk);
            auto *ust = new QHBoxLayout;
            auto *sol = new QVBoxLayout;
            sol->addWidget(pzmEtiket(baslik, QStringLiteral("font-weight:800;color:%1;").arg(renk)));
            sol->addWidget(pzmEtiket(QStringLiteral("Kayıp Satış Potansiyeli"),
                                     QStringLiteral("font-size:11px;color:%1;").arg(sr(P::gri500))));
            ust->addLayout(sol, 1);
            auto *sag = new QVBoxLayout;
            QLabel *fiyat = pzmEtiket(para(PzmSiparisOzeti::tutar(parca, "siparis_fiyati")),
                                      QStringLiteral("font-size:17px;font-weight:800;color:%1;").arg(renk));
            fiyat->setAlignment(Qt::AlignRight);
            sag->addWidget(fiyat);
            QLabel *adet =
                pzmEtiket(sayi(PzmSiparisOzeti::sayi(parca, "siparis_adet")) + QStringLiteral(" Sipariş · ") +
                              sayi(PzmSiparisOzeti::sayi(parca, "urun_adet")) + QStringLiteral(" Ürün"),
                          QStringLiteral("font-size:11px;color:%1;").arg(sr(P::gri500)));
            adet->setAlignment(Qt::AlignRight);
            sag->addWidget(adet);
            ust->addLayout(sag);
            duzeni(k)->addLayout(ust);
            for (QWidget *w : ic)
                duzeni(k)->addWidget(w);
            const double pot = PzmSiparisOzeti::tutar(parca, "potansiyel_kar");
            auto *serit = new QHBoxLayout;
            auto *yazi = new QVBoxLayout;
            yazi->addWidget(
                pzmEtiket(QStringLiteral("KAYBEDİLEN POTANSİYEL KÂR"),
                          QStringLiteral("font-size:11px;font-weight:800;color:%1;").arg(potRenk)));
            yazi->addWidget(pzmEtiket(formul, QStringLiteral("font-size:11px;color:%1;").arg(sr(P::gri500))));
            serit->addLayout(yazi, 1);
            serit->addWidget(
                pzmEtiket((pot >= 0 ? QStringLiteral("+") : QString()) + para(pot),
                          QStringLiteral("font-size:15px;font-weight:800;color:%1;").arg(potRenk)));
            duzeni(k)->addLayout(serit);
            return k;
        };
        const double ceza = PzmSiparisOzeti::tutar(z.iptal, "ceza");
        QFrame *iptal =
            kayip(z.iptal, QStringLiteral("İPTAL EDİLENLER"), (Tema::stilRengi(P::mavi600)),
                  {pzmEtiket(ceza > 0 ? QStringLiteral("İPTALDEN DOĞAN ZARAR")
                                      : QStringLiteral("İPTALDEN DOĞAN ZARAR YOK"),
                             QStringLiteral("font-size:11px;font-weight:700;color:%1;")
                                 .arg(ceza > 0 ? (Tema::stilRengi(P::kirmizi600)) : sr(P::gri400))),
                   pzmEtiket(QStringLiteral("CEZA TOPLAMI ") + para(ceza),
                             QStringLiteral("font-size:12px;color:%1;").arg(sr(P::gri700)))},
                  QStringLiteral("Satış fiyatı − komisyon − maliyet − ceza"), (Tema::stilRengi(P::yesil700)));
        auto *kutu = new QWidget;
        auto *kd = dpxYatayDuzen(kutu);
        const std::pair<QString, const char *> iadeler[] = {{QStringLiteral("GİDİŞ KARGO"), "kargo"},
                                                            {QStringLiteral("İADE KARGO"), "iade_kargo"},
                                                            {QStringLiteral("HİZMET"), "hizmet"},
                                                            {QStringLiteral("TOPLAM"), "zarar_toplam"}};
        for (const auto &[ad, anahtar] : iadeler) {
            QLabel *l = pzmEtiket(
                ad + u'\n' + pzmGider(PzmSiparisOzeti::tutar(z.iade, anahtar)),
                QStringLiteral("font-size:11px;font-weight:700;color:%1;")
                    .arg(ad == u"TOPLAM" ? (Tema::stilRengi(P::beyaz)) : (Tema::stilRengi(P::kirmizi700))));
            if (ad == u"TOPLAM")
                l->setStyleSheet(l->styleSheet() +
                                 (QStringLiteral("background:") + Tema::stilRengi(P::kirmizi800) +
                                  QStringLiteral(";border-radius:6px;padding:4px;")));
            kd->addWidget(l, 1);
        }
        QFrame *iade = kayip(z.iade, QStringLiteral("İADE EDİLENLER"), (Tema::stilRengi(P::kirmizi600)),
                             {pzmEtiket(QStringLiteral("İADEDEN DOĞAN ZARAR"),
                                        (QStringLiteral("font-size:11px;font-weight:700;color:") +
                                         Tema::stilRengi(P::kirmizi600) + QStringLiteral(";"))),
                              kutu},
                             QStringLiteral("Satış fiyatı − komisyon − kargo − hizmet − maliyet"),
                             (Tema::stilRengi(P::kirmizi600)));
        d->addWidget(satir({iptal, iade}, genis_));
    }
    if (!z.enCokSatan.isEmpty()) {
        auto *bas = new QHBoxLayout;
        bas->addWidget(
            pzmEtiket(QStringLiteral("EN ÇOK SATILAN İLK 3 ÜRÜN (MEVCUT GÖRÜNÜMDE)"),
                      QStringLiteral("font-size:11px;font-weight:800;color:%1;").arg(sr(P::gri500))),
            1);
        if (geri_.urunSatis) {
            auto *b =
                new DpxDugme({.etiket = QStringLiteral("Ürün Bazlı Satış Detayı"), .eylem = geri_.urunSatis});
            bas->addWidget(b);
        }
        d->addLayout(bas);
        auto *izgara = new QGridLayout;
        izgara->setSpacing(10);
        const int n = genis_ ? std::min<int>(3, int(z.enCokSatan.size())) : int(z.enCokSatan.size());
        for (int i = 0; i < n; ++i) {
            const PzmOzetUrunu &u = z.enCokSatan[i];
            QFrame *k = kart();
            auto *s2 = new QHBoxLayout;
            s2->addWidget(pzmEtiket(QStringLiteral("#%1").arg(i + 1),
                                    QStringLiteral("font-weight:800;color:%1;")
                                        .arg(i == 0 ? (Tema::stilRengi(P::amber600)) : sr(P::gri500))));
            auto *y = new QVBoxLayout;
            QLabel *b = pzmEtiket(u.baslik, QStringLiteral("font-weight:700;color:%1;").arg(sr(P::gri900)));
            b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            y->addWidget(b);
            const QString kod = u.barkod.isEmpty() ? u.sku : u.barkod;
            if (!kod.isEmpty())
                y->addWidget(pzmEtiket(QStringLiteral("Barkod: ") + kod,
                                       QStringLiteral("font-size:11px;color:%1;").arg(sr(P::gri500))));
            s2->addLayout(y, 1);
            s2->addWidget(pzmEtiket(
                sayi(u.adet) + QStringLiteral(" Adet"),
                QStringLiteral("font-weight:700;color:%1;background:%2;border-radius:8px;padding:2px 8px;")
                    .arg(sr(P::yesil700), sr(P::yesil50))));
            duzeni(k)->addLayout(s2);
            if (genis_)
                izgara->addWidget(k, 0, i);
            else
                izgara->addWidget(k, i, 0);
        }
        if (genis_)
            for (int i = 0; i < 3; ++i)
                izgara->setColumnStretch(i, 1);
        d->addLayout(izgara);
    }
    govde_->addWidget(kartlar_);
}

} // namespace tarvix
