#include "app/ekranlar/paketleme/paketleme_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/oturum_kimligi.h"
#include "app/ekranlar/paketleme/arsiv_paneli.h"
#include "app/ekranlar/paketleme/ayar_penceresi.h"
#include "app/ekranlar/paketleme/ekran_sahibi.h"
#include "app/ekranlar/paketleme/istasyon_ayari.h"
#include "app/ekranlar/paketleme/istasyon_denetcisi.h"
#include "app/ekranlar/paketleme/istasyon_paneli.h"
#include "app/ekranlar/paketleme/kamera_kaydi.h"
#include "app/ekranlar/paketleme/kamera_surucusu_yukleyici.h"
#include "app/ekranlar/paketleme/kamera_yoneticisi.h"
#include "app/ekranlar/paketleme/kuyruk_penceresi.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_cip.h"
#include "app/ekranlar/paketleme/pk_ses.h"
#include "app/ekranlar/paketleme/video_kuyrugu.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// The clean-up the screen's removal does not wait for: the controller goes first (which stops
// the film), then the recorder and the camera.
QCoro::Task<> kapanis(std::unique_ptr<IstasyonDenetcisi> denetci, std::unique_ptr<KameraKaydi> kayit,
                      KameraYoneticisi *kamera, std::unique_ptr<PkEkranSahibi> sahip,
                      std::unique_ptr<PaketlemeSesi> ses) {
    QCoro::Task<> birakma = denetci->birak();
    co_await birakma;
    kayit->kapat();
    denetci.reset();
    kayit.reset();
    kamera->dispose();
    sahip.reset();
    ses.reset();
}

QWidget *yetkiKarti(const QString &metin) {
    return new DpxDurumKarti(
        {.simge = Ikon{0xF023}, .metin = metin, .ton = gri500, .cerceve = DpxDurumKarti::Cerceve::ortali});
}

QWidget *grup(QWidget *ust) {
    auto *g = new QWidget(ust);
    dpxYatayDuzen(g, 6);
    return g;
}

} // namespace

PaketlemeEkrani::PaketlemeEkrani(Kapsayici &oturum, QWidget *ust)
    : PaketlemeEkrani(oturum, platformKameraSurucusu(), ust) {}

PaketlemeEkrani::PaketlemeEkrani(Kapsayici &oturum, std::shared_ptr<KameraSurucusu> surucu, QWidget *ust)
    : QWidget(ust), oturum_(oturum), istemci_(oturum.al<PaketlemeIstemci>()),
      istasyon_(oturum.al<IstasyonAyariNotifier>()), kuyruk_(videoKuyruguProvider(oturum)) {
    setObjectName(QStringLiteral("PaketlemeEkrani"));
    ses_ = PaketlemeSesi::olustur(oturum);
    ses_->sesAcikAyarla(istasyon_.ayar().ses);
    kamera_ = new KameraYoneticisi(std::move(surucu));
    const QPointer<PaketlemeEkrani> ben(this);
    kayit_ = std::make_unique<KameraKaydi>(
        *kamera_, kuyruk_.yukleyici(), istemci_,
        KameraKaydiBaglami{.firmaId =
                               [&oturum] {
                                   const OturumKimligi *k = oturum.bul<OturumKimligi>();
                                   return k ? k->firmaId : qint64(0);
                               },
                           .kullaniciId =
                               [&oturum] {
                                   const OturumKimligi *k = oturum.bul<OturumKimligi>();
                                   return k ? k->kullaniciId : qint64(0);
                               },
                           .filmeAlabilir = [ben] { return ben && ben->kameraEtkin(); },
                           .sinirlar = [ben] { return ben ? ben->sinirlar() : VideoSinirlari(); },
                           .degisti =
                               [ben] {
                                   if (ben)
                                       ben->yeniden();
                               }});
    PaketlemeSesi *ses = ses_.get();
    sahip_ = std::make_unique<PkEkranSahibi>(
        this, [ses] { ses->hata(); }, &tokensizIstemciProvider(oturum));
    denetci_ = std::make_unique<IstasyonDenetcisi>(
        *sahip_, istemci_, *kayit_,
        IstasyonBaglami{.ses = [ses](PkSes s) { ses->cal(s); },
                        .turkceQ = [] { return klavyeDuzeni() == KlavyeDuzeni::turkceQ; },
                        .saat = {}});

    dizi_ = dpxDikeyDuzen(this, 14, {20, 16, 20, 16});
    govde_ = new QStackedWidget(this);
    yukleniyor_ = new DpxDurumKarti({.yukleniyor = true, .cerceve = DpxDurumKarti::Cerceve::ortali});
    yetkisiz_ = yetkiKarti(kYetkiYok);
    govde_->addWidget(yukleniyor_);
    govde_->addWidget(yetkisiz_);
    basligiKur();
    dizi_->addWidget(govde_, 1);

    connect(denetci_.get(), &IstasyonDenetcisi::degisti, this, &PaketlemeEkrani::denetciDegisti);
    connect(&kuyruk_, &VideoKuyrugu::degisti, this, &PaketlemeEkrani::yeniden);
    connect(&istasyon_, &IstasyonAyariNotifier::degisti, this, &PaketlemeEkrani::yeniden);
    kuyruk_.baslat();
    denetci_->yenile();
    govdeyiKur();
}

PaketlemeEkrani::~PaketlemeEkrani() {
    disconnect(denetci_.get(), nullptr, this, nullptr);
    // The panel holds references to what the clean-up outlives it with: it goes first.
    delete panel_;
    panel_ = nullptr;
    kapanis(std::move(denetci_), std::move(kayit_), kamera_, std::move(sahip_), std::move(ses_));
}

QString PaketlemeEkrani::govdeDurumu() const {
    QWidget *g = govde_->currentWidget();
    if (g == yetkisiz_)
        return QStringLiteral("yetkisiz");
    if (g && g == hata_)
        return QStringLiteral("hata");
    if (g && g == sekmeler_)
        return sekme_ == 1 ? QStringLiteral("arsiv") : QStringLiteral("istasyon");
    return QStringLiteral("yukleniyor");
}

PaketlemeYetki PaketlemeEkrani::yetki() const {
    return paketlemeYetki(oturum_).ozetle(denetci_->ozet());
}

bool PaketlemeEkrani::kameraEtkin() const {
    const std::optional<PaketlemeOzet> &o = denetci_->ozet();
    return o && o->ayarlar.kameraKayit && yetki().paketle && istasyon_.ayar().kameraKullan;
}

VideoSinirlari PaketlemeEkrani::sinirlar() const {
    const std::optional<PaketlemeOzet> &o = denetci_->ozet();
    return o ? o->sinirlar : VideoSinirlari();
}

void PaketlemeEkrani::denetciDegisti() {
    if (denetci_->ozet()) {
        if (ilkOzet_) {
            ilkOzet_ = false;
            kuyruk_.yukleyici().parcaBoyutuAyarla(denetci_->ozet()->sinirlar.parcaBayt);
            kamerayiAyarla();
        } else if (ertelenen_ && !denetci_->aktif() && !kamera_->kayitta()) {
            ertelenen_ = false;
            kamerayiAyarla();
        }
    }
    yeniden();
}

void PaketlemeEkrani::yeniden() {
    if (!denetci_ || denetci_->birakildi())
        return;
    basligiKur();
    govdeyiKur();
    if (panel_)
        panel_->yenile();
}

QCoro::Task<> PaketlemeEkrani::kamerayiAyarla(bool yenidenOlc) {
    if (kamera_->kayitta()) {
        ertelenen_ = true;
        co_return;
    }
    QPointer<PaketlemeEkrani> ben(this);
    IstasyonAyariNotifier *istasyon = &istasyon_;
    if (kameraEtkin()) {
        KameraYoneticisi::BilgiKaydedici kaydet = [istasyon](const QString &kamera,
                                                             const KameraBilgisi &bilgi) {
            istasyon->kameraBilgisiKaydet(kamera, bilgi);
        };
        QCoro::Task<> hazirlik = kamera_->hazirla(istasyon_.ayar(), kaydet, yenidenOlc);
        co_await hazirlik;
    } else {
        QCoro::Task<> kapatma = kamera_->kapat();
        co_await kapatma;
    }
    if (ben)
        ben->yeniden();
}

QCoro::Task<> PaketlemeEkrani::ayarlar() {
    if (!denetci_->ozet())
        co_return;
    QPointer<PaketlemeEkrani> ben(this);
    PaketlemeAyarGirdisi girdi{.kameralar = kamera_->kameralar(),
                               .yenidenTara =
                                   [ben] {
                                       if (ben)
                                           ben->kamerayiAyarla();
                                   },
                               .ozet = *denetci_->ozet(),
                               .yenidenOlc =
                                   [ben] {
                                       if (ben)
                                           ben->kamerayiAyarla(true);
                                   },
                               .yetki = yetki()};
    const std::optional<PaketlemeAyarlari> yeni =
        co_await paketlemeAyarlariniAc(this, girdi, istemci_, istasyon_);
    if (!ben || !ben->denetci_)
        co_return;
    if (yeni) {
        denetci_->ayarlarGuncellendi(*yeni);
        pkBildir(this, QStringLiteral("Ayarlar kaydedildi"), {}, BildirimStili::basari);
    }
    ses_->sesAcikAyarla(istasyon_.ayar().ses);
    co_await kamerayiAyarla();
    if (ben && ben->panel_)
        ben->panel_->odakla();
}

QCoro::Task<> PaketlemeEkrani::kuyruk() {
    QPointer<PaketlemeEkrani> ben(this);
    co_await kuyrukPenceresiniAc(this, kuyruk_.yukleyici());
    if (ben && ben->panel_)
        ben->panel_->odakla();
}

void PaketlemeEkrani::yenile() {
    denetci_->yenile();
    if (sekme_ == 1 && arsiv_)
        arsiv_->yenile();
}

void PaketlemeEkrani::sekmeSec(int sekme) {
    if (!denetci_->ozet())
        return;
    sekme_ = sekme == 1 ? 1 : 0;
    if (sekme_ == 1) {
        // Reader input must not reach the station while the archive is shown.
        if (QWidget *odak = QApplication::focusWidget(); odak && isAncestorOf(odak))
            odak->clearFocus();
        if (!arsiv_) {
            arsiv_ = new ArsivPaneli(istemci_, yetki());
            sekmeler_->addWidget(arsiv_);
        } else {
            arsiv_->yenile();
        }
        sekmeler_->setCurrentWidget(arsiv_);
    } else {
        sekmeler_->setCurrentWidget(istasyonSayfasi_);
        QPointer<IstasyonPaneli> panel(panel_);
        QTimer::singleShot(0, this, [panel] {
            if (panel)
                panel->odakla();
        });
    }
    basligiKur();
}

void PaketlemeEkrani::basligiKur() {
    const std::optional<PaketlemeOzet> &o = denetci_->ozet();
    const PaketlemeYetki y = yetki();
    const KuyrukGorunumu &g = kuyruk_.gorunum();
    const QList<KuyrukOgesi> sirada = g.sirada();
    const std::optional<KuyrukOgesi> aktif = g.aktif();
    const int hatali = g.hatali();
    QString imza = QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(sekme_)
                       .arg(bool(o))
                       .arg(y.ayarYaz)
                       .arg(sirada.size())
                       .arg(hatali)
                       .arg(aktif ? qRound(aktif->oran() * 100) : -1);
    if (o)
        imza += QStringLiteral("|%1|%2|%3|%4%5%6%7")
                    .arg(o->istatistik.bugun)
                    .arg(o->istatistik.ortSure)
                    .arg(o->istatistik.sorunlu)
                    .arg(o->ayarlar.urunDogrulama)
                    .arg(o->ayarlar.kameraKayit)
                    .arg(o->ayarlar.otoIslemeAl)
                    .arg(o->ayarlar.tekrarMusteri);
    if (baslik_ && imza == baslikImzasi_)
        return;
    baslikImzasi_ = imza;

    QPointer<PaketlemeEkrani> ben(this);
    QList<QWidget *> eylemler;
    if (o) {
        QWidget *sayilar = grup(nullptr);
        sayilar->layout()->addWidget(
            new PkCip(Ikon{0xF466}, QStringLiteral("Bugün: %1").arg(o->istatistik.bugun), yesil700));
        // No package yet today has no average time: "—", never "0sn".
        const bool ortalamaVar = o->istatistik.bugun > 0 && o->istatistik.ortSure > 0;
        sayilar->layout()->addWidget(new PkCip(
            Ikon{0xF017},
            QStringLiteral("Ort: ") + (ortalamaVar ? sureMetni(o->istatistik.ortSure) : QStringLiteral("—")),
            mavi700));
        if (o->istatistik.sorunlu > 0)
            sayilar->layout()->addWidget(new PkCip(
                Ikon{0xF071}, QStringLiteral("Sorunlu: %1").arg(o->istatistik.sorunlu), kirmizi600));
        eylemler << sayilar;
        std::function<void()> ayarla;
        if (y.ayarYaz)
            ayarla = [ben] {
                if (ben)
                    ben->ayarlar();
            };
        QWidget *durumlar = grup(nullptr);
        const PaketlemeAyarlari &a = o->ayarlar;
        durumlar->layout()->addWidget(
            pkDurumCipi(Ikon{0xF02A}, QStringLiteral("Doğrulama"), a.urunDogrulama,
                        QStringLiteral("Ürün doğrulama: paketlerken her ürünün barkodu okutulur"), ayarla));
        durumlar->layout()->addWidget(pkDurumCipi(
            Ikon{0xF030}, QStringLiteral("Kamera"), a.kameraKayit,
            QStringLiteral("Kamera kaydı: yalnız masaüstü uygulamasında çeker (ses yok)"), ayarla));
        durumlar->layout()->addWidget(
            pkDurumCipi(Ikon{0xF0E7}, QStringLiteral("İşleme al"), a.otoIslemeAl,
                        QStringLiteral("Paketleyince işleme al: Trendyol'da \"Yeni Sipariş\" paket bitince "
                                       "\"Hazırlanıyor\"a çekilir"),
                        ayarla));
        durumlar->layout()->addWidget(
            pkDurumCipi(Ikon{0xF2BD}, QStringLiteral("Tekrar müşteri"), a.tekrarMusteri,
                        QStringLiteral("Tekrar müşteri işareti: aynı ad + teslimat adresiyle "
                                       "daha önce sipariş vermiş alıcı rozetle gösterilir"),
                        ayarla));
        eylemler << durumlar;
    }
    if (!sirada.isEmpty()) {
        QString metin = QString::number(sirada.size()) + QStringLiteral(" video");
        if (aktif)
            metin += QStringLiteral(" · %") + QString::number(qRound(aktif->oran() * 100));
        if (hatali > 0)
            metin += QStringLiteral(" · %1 hata").arg(hatali);
        eylemler << new PkCip(
            Ikon{0xF0EE}, metin, hatali > 0 ? kirmizi600 : mavi600,
            [ben] {
                if (ben)
                    ben->kuyruk();
            },
            QStringLiteral("Video yükleme kuyruğu"));
    }
    Kapsayici *oturum = &oturum_;
    eylemler << new DpxDugme(
        {.etiket = QStringLiteral("Sipariş Kontrol"), .simge = Ikon{0xF46C}, .eylem = [oturum] {
             ekranaGit(*oturum, QStringLiteral("/siparis-kontrol"));
         }});
    eylemler << new DpxDugme({.simge = Ikon{0xF2F1},
                              .eylem =
                                  [ben] {
                                      if (ben)
                                          ben->yenile();
                                  },
                              .ipucu = QStringLiteral("Yenile")});
    std::function<void()> ayarEylemi;
    if (o)
        ayarEylemi = [ben] {
            if (ben)
                ben->ayarlar();
        };
    eylemler << new DpxDugme(
        {.simge = Ikon{0xF013}, .eylem = ayarEylemi, .ipucu = QStringLiteral("Paketleme ayarları")});

    QList<DpxSekme> sekmeler;
    if (o) {
        DpxSekme istasyon;
        istasyon.etiket = QStringLiteral("İstasyon");
        istasyon.simge = Ikon{0xF02A};
        istasyon.anahtar = QStringLiteral("istasyon");
        DpxSekme arsiv;
        arsiv.etiket = QStringLiteral("Arşiv");
        arsiv.simge = Ikon{0xF1DA};
        arsiv.anahtar = QStringLiteral("arsiv");
        sekmeler = {istasyon, arsiv};
    }
    auto *yeni = new DpxModulBaslik(
        {.simge = Ikon{0xF49E},
         .baslik = QStringLiteral("Kargo Paketleme İstasyonu"),
         .eylemler = eylemler,
         .eylemHizasi = SarmaliDuzen::SatirHizasi::orta,
         .sekmeler = sekmeler,
         .seciliAnahtar = sekme_ == 1 ? QStringLiteral("arsiv") : QStringLiteral("istasyon"),
         .sekmeSecildi =
             [ben](const DpxSekme &s) {
                 if (ben)
                     ben->sekmeSec(s.anahtar == u"arsiv" ? 1 : 0);
             }},
        this);
    if (baslik_) {
        // The layout hands back the old widget's item: it is ours to delete.
        delete dizi_->replaceWidget(baslik_, yeni);
        baslik_->deleteLater();
    } else {
        dizi_->insertWidget(0, yeni);
    }
    baslik_ = yeni;
}

void PaketlemeEkrani::govdeyiKur() {
    const std::optional<PaketlemeOzet> &o = denetci_->ozet();
    if (!o) {
        if (denetci_->yetkisiz()) {
            govde_->setCurrentWidget(yetkisiz_);
        } else if (denetci_->hataMetni().isEmpty()) {
            govde_->setCurrentWidget(yukleniyor_);
        } else {
            if (hata_) {
                govde_->removeWidget(hata_);
                hata_->deleteLater();
            }
            QPointer<PaketlemeEkrani> ben(this);
            auto *tekrar =
                new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .simge = Ikon{0xF2F9}, .eylem = [ben] {
                                  if (ben)
                                      ben->yenile();
                              }});
            hata_ = new DpxDurumKarti({.simge = Ikon{0xF071},
                                       .metin = denetci_->hataMetni(),
                                       .eylemler = {tekrar},
                                       .cerceve = DpxDurumKarti::Cerceve::ortali});
            govde_->addWidget(hata_);
            govde_->setCurrentWidget(hata_);
        }
        return;
    }
    if (!istasyonSayfasi_) {
        istasyonSayfasi_ = new QStackedWidget;
        sekmeler_ = new QStackedWidget;
        sekmeler_->addWidget(istasyonSayfasi_);
        govde_->addWidget(sekmeler_);
    }
    auto *sayfa = static_cast<QStackedWidget *>(istasyonSayfasi_);
    if (yetki().paketle) {
        if (!panel_) {
            QPointer<PaketlemeEkrani> ben(this);
            IstasyonPaneliBaglami b{.klavye = [] { return klavyeDuzeni(); },
                                    .kuyruk =
                                        [ben] {
                                            if (ben)
                                                ben->kuyruk();
                                        },
                                    .ayarlar = {},
                                    .yanGirdisi =
                                        [ben] {
                                            SagSutunGirdisi g;
                                            if (!ben || !ben->denetci_)
                                                return g;
                                            const std::optional<PaketlemeOzet> &oz = ben->denetci_->ozet();
                                            g.firmaKaydi = oz && oz->ayarlar.kameraKayit;
                                            g.istasyonKamerasi = ben->istasyon_.ayar().kameraKullan;
                                            g.sunucuHazir = !oz || oz->sinirlar.hazir;
                                            g.kuyruk = ben->kuyruk_.gorunum();
                                            g.sonKayitlar = ben->denetci_->sonKayitlar();
                                            return g;
                                        },
                                    .gorseller = &tokensizIstemciProvider(oturum_),
                                    .saat = {}};
            if (yetki().ayarYaz)
                b.ayarlar = [ben] {
                    if (ben)
                        ben->ayarlar();
                };
            panel_ = new IstasyonPaneli(oturum_, *denetci_, *kamera_, *kayit_, std::move(b));
            sayfa->addWidget(panel_);
        }
        sayfa->setCurrentWidget(panel_);
    } else {
        if (!paketlemeYetkisiz_) {
            paketlemeYetkisiz_ = yetkiKarti(kPaketlemeYetkisiYok);
            sayfa->addWidget(paketlemeYetkisiz_);
        }
        sayfa->setCurrentWidget(paketlemeYetkisiz_);
    }
    govde_->setCurrentWidget(sekmeler_);
}

} // namespace tarvix
