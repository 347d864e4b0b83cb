#include "app/ekranlar/finans/masraf/masraf_tekrar_penceresi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/masraf/masraf_yazma.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_yazi.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

const QString kBekliyor = QStringLiteral(
    "Bu kalem için sonucu belirsiz bir işlem var: önce aynısını yeniden deneyin; liste yenilendi.");
const QString kRedMetni =
    QStringLiteral("Bu bölümü görüntüleme yetkiniz yok. Yöneticinizden \"Nakit\" görüntüleme izni isteyin.");

QString kullanimMetni(const MasrafKalemi &k) {
    return k.kullanim < 1 ? QStringLiteral("kullanılmıyor")
                          : crSayi(double(k.kullanim), 0) + QStringLiteral(" masraf");
}

// One write of the window on the flow; the failure's text, or none when it was stored.
QCoro::Task<std::optional<QString>> yaz(Kapsayici &oturum, MasrafYazici::Tur tur, qint64 id, Json govde,
                                        std::optional<MasrafYazmaSonucu> *sonuc) {
    MasrafYazici yazici(oturum, tur, id);
    const MasrafYazici::Sonuc s = co_await yazici.gonder(std::move(govde));
    if (s == MasrafYazici::Sonuc::kaydedildi) {
        *sonuc = yazici.sonuc();
        co_return std::nullopt;
    }
    if (s == MasrafYazici::Sonuc::bekliyor)
        co_return kBekliyor;
    co_return yazici.hataMetni();
}

} // namespace

struct MasrafKalemleriPenceresi::Izleme {
    MasrafKalemSaglayici::Izleme kalemler;
};

MasrafKalemleriPenceresi::MasrafKalemleriPenceresi(Kapsayici &oturum, FinYetki yetki, QWidget *ust)
    : QWidget(ust), oturum_(oturum), yetki_(yetki),
      izleme_(std::make_unique<Izleme>(Izleme{masrafKalemProvider(oturum).izle(0)})) {
    setObjectName(QStringLiteral("masrafKalemleri"));
    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(10);
    if (yetki_.create) {
        auto *satir = new QWidget(this);
        auto *sd = new QHBoxLayout(satir);
        sd->setContentsMargins(0, 0, 0, 0);
        sd->setSpacing(8);
        yeni_ = new DpxGirdi(
            {.ipucu = QStringLiteral("Yeni kalem (örn: Kira, Elektrik, Yakıt)"), .enter = [this] {
                 ekle();
             }});
        yeni_->setObjectName(QStringLiteral("yeniKalem"));
        sd->addWidget(yeni_, 1);
        ekleDugmesi_ = new DpxDugme(
            {.etiket = QStringLiteral("Ekle"), .simge = Ikon{0xf067}, .birincil = true, .eylem = [this] {
                 ekle();
             }});
        ekleDugmesi_->setObjectName(QStringLiteral("ekle"));
        sd->addWidget(ekleDugmesi_);
        kok->addWidget(satir);
    }
    hataNotu_ = new FinNot(QString(), FinNotTuru::tehlike, {}, {}, this);
    hataNotu_->setObjectName(QStringLiteral("hata"));
    hataNotu_->hide();
    kok->addWidget(hataNotu_);
    auto *kaydirma = new QScrollArea(this);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setMaximumHeight(460);
    kaydirma->setMinimumHeight(220);
    liste_ = new QWidget;
    auto *ld = new QVBoxLayout(liste_);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->setSpacing(2);
    kaydirma->setWidget(liste_);
    kok->addWidget(kaydirma);
    connect(&izleme_->kalemler.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    yenile();
}

MasrafKalemleriPenceresi::~MasrafKalemleriPenceresi() = default;

void MasrafKalemleriPenceresi::adlandirmayaBasla(const MasrafKalemi &k) {
    adlandirilan_ = k.id;
    adMetni_ = k.ad;
    hata_.clear();
    yenile();
}

void MasrafKalemleriPenceresi::yenile() {
    hataNotu_->ayarla(hata_, FinNotTuru::tehlike);
    hataNotu_->setVisible(!hata_.isEmpty());
    if (ekleDugmesi_)
        ekleDugmesi_->setEtiket(ekleniyor_ ? QStringLiteral("Ekleniyor") : QStringLiteral("Ekle"));
    while (QLayoutItem *i = liste_->layout()->takeAt(0)) {
        if (i->widget()) {
            i->widget()->hide();
            i->widget()->deleteLater();
        }
        delete i;
    }
    auto *l = static_cast<QVBoxLayout *>(liste_->layout());
    const auto &durum = izleme_->kalemler.durum();
    if (!durum.deger) {
        if (durum.hata)
            l->addWidget(finDurumKarti(
                durum.hata, [this] { masrafKalemProvider(oturum_).yenile(); }, kRedMetni, liste_));
        else {
            auto *bar = new QProgressBar(liste_);
            bar->setRange(0, 0);
            bar->setFixedHeight(3);
            bar->setTextVisible(false);
            l->addWidget(bar);
        }
        l->addStretch(1);
        return;
    }
    if (durum.deger->isEmpty()) {
        l->addWidget(new DpxBos(Ikon{0xf02c}, QStringLiteral("Henüz kalem yok."), liste_));
        l->addStretch(1);
        return;
    }
    QPointer<MasrafKalemleriPenceresi> ben(this);
    for (const MasrafKalemi &k : *durum.deger) {
        auto *satir = new QWidget(liste_);
        satir->setObjectName(QStringLiteral("kalem:%1").arg(k.id));
        auto *sd = new QHBoxLayout(satir);
        sd->setContentsMargins(8, 6, 8, 6);
        sd->setSpacing(8);
        if (k.id == adlandirilan_ && k.aktif) {
            auto *g = new DpxGirdi({.metin = adMetni_,
                                    .degisti = [this](const QString &m) { adMetni_ = m; },
                                    .enter =
                                        [ben, k] {
                                            if (ben)
                                                ben->adlandir(k);
                                        }},
                                   satir);
            g->setObjectName(QStringLiteral("yeniAd"));
            sd->addWidget(g, 1);
            finSonra(g, [g] { g->alan()->setFocus(); });
            if (mesgul_ == k.id) {
                sd->addWidget(
                    dpxPikselEtiketi(QStringLiteral("Kaydediliyor…"), 11, QFont::Normal, gri500, satir));
            } else {
                auto *kaydet = new DpxDugme({.simge = Ikon{0xf00c},
                                             .eylem =
                                                 [ben, k] {
                                                     if (ben)
                                                         ben->adlandir(k);
                                                 },
                                             .ipucu = QStringLiteral("Kaydet")},
                                            satir);
                auto *vazgec = new DpxDugme({.simge = Ikon{0xf00d},
                                             .eylem =
                                                 [ben] {
                                                     if (!ben)
                                                         return;
                                                     ben->adlandirilan_ = 0;
                                                     ben->yenile();
                                                 },
                                             .ipucu = QStringLiteral("Vazgeç")},
                                            satir);
                sd->addWidget(kaydet);
                sd->addWidget(vazgec);
            }
        } else {
            auto *ad = dpxPikselEtiketi(k.ad, 13, QFont::DemiBold, gri900, satir);
            sd->addWidget(ad);
            sd->addWidget(dpxPikselEtiketi(kullanimMetni(k), 11, QFont::Normal, gri500, satir));
            if (!k.aktif)
                sd->addWidget(dpxPikselEtiketi(QStringLiteral("Pasif"), 11, QFont::DemiBold, gri500, satir));
            sd->addStretch(1);
            if (mesgul_ == k.id) {
                sd->addWidget(
                    dpxPikselEtiketi(QStringLiteral("İşleniyor…"), 11, QFont::Normal, gri500, satir));
            } else if (k.aktif && yetki_.edit) {
                auto *adlandir = new DpxDugme({.simge = Ikon{0xf304},
                                               .eylem =
                                                   [ben, k] {
                                                       if (ben)
                                                           ben->adlandirmayaBasla(k);
                                                   },
                                               .ipucu = QStringLiteral("Yeniden adlandır")},
                                              satir);
                adlandir->setObjectName(QStringLiteral("adlandir"));
                auto *kaldir = new DpxDugme({.simge = Ikon{0xf1f8},
                                             .eylem =
                                                 [ben, k] {
                                                     if (ben)
                                                         ben->kaldirSor(k);
                                                 },
                                             .ipucu = QStringLiteral("Kaldır")},
                                            satir);
                kaldir->setObjectName(QStringLiteral("kaldir"));
                sd->addWidget(adlandir);
                sd->addWidget(kaldir);
            }
            if (!k.aktif) {
                auto *soluk = new QGraphicsOpacityEffect(satir);
                soluk->setOpacity(0.55);
                satir->setGraphicsEffect(soluk);
            }
        }
        l->addWidget(satir);
    }
    l->addStretch(1);
}

QCoro::Task<> MasrafKalemleriPenceresi::ekle() {
    if (ekleniyor_ || !yeni_)
        co_return;
    const QString ad = yeni_->metin().trimmed();
    if (ad.isEmpty()) {
        hata_ = QStringLiteral("Kalem adı zorunludur.");
        yenile();
        co_return;
    }
    QPointer<MasrafKalemleriPenceresi> ben(this);
    ekleniyor_ = true;
    hata_.clear();
    yenile();
    std::optional<MasrafYazmaSonucu> sonuc;
    Json govde{{"ad", ad.toStdString()}};
    const std::optional<QString> hata =
        co_await yaz(oturum_, MasrafYazici::Tur::kalemEkle, 0, std::move(govde), &sonuc);
    if (!ben)
        co_return;
    ekleniyor_ = false;
    if (hata) {
        hata_ = *hata;
    } else {
        yeni_->setMetin(QString());
        dpxBildirim(this, QStringLiteral("Kalem eklendi"), {.alt = ad});
    }
    yenile();
}

QCoro::Task<> MasrafKalemleriPenceresi::adlandir(MasrafKalemi k) {
    if (mesgul_)
        co_return;
    const QString ad = adMetni_.trimmed();
    if (ad.isEmpty() || ad == k.ad) {
        adlandirilan_ = 0;
        yenile();
        co_return;
    }
    QPointer<MasrafKalemleriPenceresi> ben(this);
    mesgul_ = k.id;
    hata_.clear();
    yenile();
    std::optional<MasrafYazmaSonucu> sonuc;
    Json govde{{"ad", ad.toStdString()}};
    const std::optional<QString> hata =
        co_await yaz(oturum_, MasrafYazici::Tur::kalemGuncelle, k.id, std::move(govde), &sonuc);
    if (!ben)
        co_return;
    mesgul_ = 0;
    if (hata)
        hata_ = *hata;
    else
        adlandirilan_ = 0;
    yenile();
}

QCoro::Task<> MasrafKalemleriPenceresi::kaldirSor(MasrafKalemi k) {
    QPointer<MasrafKalemleriPenceresi> ben(this);
    DpxOnayAyari ayar{.metin = QStringLiteral("«") + k.ad + QStringLiteral("»"), .tehlike = true};
    if (k.kullanim > 0)
        ayar.maddeler << crSayi(double(k.kullanim), 0) +
                             QStringLiteral(
                                 " masrafta kullanılıyor: silinmez, listeden kaldırılır (pasife alınır).");
    ayar.maddeler << QStringLiteral("Mevcut masrafların kalemi değişmez.");
    const QString baslik = QStringLiteral("Kalem kaldırılsın mı?");
    const QString dugme = QStringLiteral("Kaldır");
    const bool evet = co_await dpxOnay(this, baslik, dugme, std::move(ayar));
    if (evet && ben)
        co_await ben->kaldir(std::move(k));
}

QCoro::Task<> MasrafKalemleriPenceresi::kaldir(MasrafKalemi k) {
    if (mesgul_)
        co_return;
    QPointer<MasrafKalemleriPenceresi> ben(this);
    mesgul_ = k.id;
    hata_.clear();
    yenile();
    std::optional<MasrafYazmaSonucu> sonuc;
    Json govde{{"sil", k.id}};
    const std::optional<QString> hata =
        co_await yaz(oturum_, MasrafYazici::Tur::kalemSil, k.id, std::move(govde), &sonuc);
    if (!ben)
        co_return;
    mesgul_ = 0;
    if (hata) {
        hata_ = *hata;
    } else {
        const QString mesaj =
            sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj : QStringLiteral("Kalem kaldırıldı");
        dpxBildirim(this, mesaj, {.alt = k.ad});
    }
    yenile();
}

QCoro::Task<> masrafKalemleriPenceresi(QWidget *baglam, Kapsayici &oturum, FinYetki yetki) {
    auto *govde = new MasrafKalemleriPenceresi(oturum, yetki);
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Masraf Kalemleri");
    ayar.govde = govde;
    ayar.enFazlaGenislik = 520;
    auto *pencere = new DpxPencere(std::move(ayar));
    DpxDiyalogAyari diyalog;
    co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
}

} // namespace tarvix
