#include "app/ekranlar/kasa/ayar/kasa_ayar_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/kasa/kasa_yazici.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kDisli{0xF013, IkonStili::Dolu};
constexpr Ikon kYazici{0xF02F, IkonStili::Dolu};
constexpr Ikon kOnay{0xF00C, IkonStili::Dolu};

const QString kVarsayilanYazici = QStringLiteral("Bu bilgisayarın varsayılan yazıcısı");

QLabel *etiket(const QString &metin, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setFont(dpxYazi(13, QFont::DemiBold));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    return l;
}

QLabel *not_(const QString &metin, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setWordWrap(true);
    l->setFont(dpxYazi(12));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    return l;
}

// A switch with its title (and an optional note) to its left.
KasaAnahtar *anahtarSatiri(const QString &baslik, const QString &aciklama, bool acik, QVBoxLayout *dizi,
                           QWidget *ust) {
    auto *satir = new QWidget(ust);
    auto *s = new QHBoxLayout(satir);
    s->setContentsMargins(0, 4, 0, 4);
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    auto *b = new QLabel(baslik, satir);
    b->setWordWrap(true);
    b->setFont(dpxYazi(13.5));
    b->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    metinler->addWidget(b);
    if (!aciklama.isEmpty())
        metinler->addWidget(not_(aciklama, satir));
    s->addLayout(metinler, 1);
    auto *a = new KasaAnahtar(satir);
    a->acikAyarla(acik);
    s->addWidget(a, 0, Qt::AlignVCenter);
    dizi->addWidget(satir);
    return a;
}

QString kipNotu(KasaBaskiKipi kip) {
    return kip == KasaBaskiKipi::escpos
               ? QStringLiteral(
                     "Fiş doğrudan ESC/POS komutlarıyla gider (PC857 Türkçe kod sayfası). Termal fiş "
                     "yazıcılarında en hızlısı.")
               : QStringLiteral("Fiş görüntü olarak yazıcı sürücüsüyle basılır; her yazıcıda çalışır.");
}

} // namespace

// ---- KasaIkiliSecim ----

KasaIkiliSecim::KasaIkiliSecim(const QString &sol, const QString &sag, QWidget *ust) : QWidget(ust) {
    auto *s = new QHBoxLayout(this);
    s->setContentsMargins(0, 0, 0, 0);
    s->setSpacing(0);
    auto *grup = new QButtonGroup(this);
    grup->setExclusive(true);
    int sira = 0;
    for (const QString &metin : {sol, sag}) {
        auto *d = new QPushButton(metin, this);
        d->setCheckable(true);
        d->setCursor(Qt::PointingHandCursor);
        d->setFixedHeight(34);
        d->setFont(dpxYazi(13, QFont::Medium));
        const QString kose =
            sira == 0 ? QStringLiteral("border-top-left-radius: 8px; border-bottom-left-radius: 8px;")
                      : QStringLiteral("border-top-right-radius: 8px; border-bottom-right-radius: 8px;"
                                       " border-left: none;");
        d->setStyleSheet(
            QStringLiteral("QPushButton { background: %5; color: %1; border: 1px solid %2; %3"
                           " padding: 0 14px; }"
                           "QPushButton:checked { background: %4; color: %5; border-color: %4; }")
                .arg(Tema::stilRengi(Tema::Palet::gri700), Tema::stilRengi(Tema::Palet::gri300), kose,
                     Tema::stilRengi(Tema::Palet::mavi600), Tema::stilRengi(Tema::Palet::beyaz)));
        grup->addButton(d, sira);
        s->addWidget(d, 1);
        dugmeler_.append(d);
        ++sira;
    }
    dugmeler_.first()->setChecked(true);
    connect(grup, &QButtonGroup::idClicked, this, [this](int id) {
        secili_ = id;
        Q_EMIT secildi(id);
    });
}

void KasaIkiliSecim::seciliAyarla(int secili) {
    secili_ = secili == 1 ? 1 : 0;
    dugmeler_.at(secili_)->setChecked(true);
}

QAbstractButton *KasaIkiliSecim::dugme(int sira) const {
    return dugmeler_.value(sira);
}

// ---- KasaAyarPenceresi ----

KasaAyarPenceresi::KasaAyarPenceresi(Kapsayici &oturum, QList<KasaTanim> kasalar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kasalar_(std::move(kasalar)),
      calisma_(kasaAyarProvider(oturum).deger()) {
    setObjectName(QStringLiteral("kasa-ayar-penceresi"));
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    auto *kaydirma = new QScrollArea(this);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dis->addWidget(kaydirma);
    auto *icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("kasa-ayar-icerik"));
    icerik->setStyleSheet(
        QStringLiteral("#kasa-ayar-icerik { background: %1; }").arg(Tema::stilRengi(Tema::Palet::beyaz)));
    kaydirma->setWidget(icerik);
    auto *d = new QVBoxLayout(icerik);
    d->setContentsMargins(20, 16, 20, 16);
    d->setSpacing(8);

    // 1. The till of this computer, when the company has more than one.
    kasaSatiri_ = new QWidget(icerik);
    auto *ks = new QVBoxLayout(kasaSatiri_);
    ks->setContentsMargins(0, 0, 0, 8);
    ks->setSpacing(6);
    ks->addWidget(etiket(QStringLiteral("Kasa"), kasaSatiri_));
    kasa_ = new QComboBox(kasaSatiri_);
    kasa_->setObjectName(QStringLiteral("kasa-ayar-kasa"));
    kasa_->setPlaceholderText(QStringLiteral("Kasa seçin"));
    ks->addWidget(kasa_);
    d->addWidget(kasaSatiri_);
    connect(kasa_, &QComboBox::activated, this, [this](int sira) {
        const qint64 id = sira >= 0 ? kasa_->itemData(sira).toLongLong() : 0;
        calisma_ = calisma_.kasaSec(firma_, id);
    });
    KasaOturumNotifier &oturumNotu = kasaOturumProvider(oturum_);
    firma_ = oturumNotu.deger().firma;
    connect(&oturumNotu, &KasaOturumNotifier::degisti, this, [this](const KasaOturum &o) {
        firma_ = o.firma;
        kasalariKur();
    });
    kasalariKur();

    // 2. The printer: the installed ones, read once.
    d->addWidget(etiket(QStringLiteral("Fiş yazıcısı"), icerik));
    QList<DpxSecenek<QString>> yazicilar{{QString(), kVarsayilanYazici}};
    for (const QString &ad : kasaYazdiriciProvider(oturum_).yazicilar())
        if (!ad.trimmed().isEmpty())
            yazicilar.append({ad, ad});
    yazici_ = new DpxSecici<QString>(
        calisma_.yazici(), yazicilar,
        [this](const QString &ad) {
            KasaAyar::Degisiklik dg;
            dg.yazici = ad;
            calisma_ = calisma_.copyWith(dg);
        },
        icerik);
    yazici_->setObjectName(QStringLiteral("kasa-ayar-yazici"));
    yazici_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    yazici_->setMinimumContentsLength(20);
    d->addWidget(yazici_);

    // 3. How it prints; the cut follows the mode.
    d->addSpacing(6);
    d->addWidget(etiket(QStringLiteral("Baskı yöntemi"), icerik));
    kip_ = new KasaIkiliSecim(QStringLiteral("Sürücü ile"), QStringLiteral("ESC/POS ham"), icerik);
    kip_->setObjectName(QStringLiteral("kasa-ayar-kip"));
    kip_->seciliAyarla(calisma_.kip() == KasaBaskiKipi::escpos ? 1 : 0);
    d->addWidget(kip_);
    kipNotu_ = not_(QString(), icerik);
    d->addWidget(kipNotu_);
    connect(kip_, &KasaIkiliSecim::secildi, this, [this](int sira) {
        KasaAyar::Degisiklik dg;
        dg.kip = sira == 1 ? KasaBaskiKipi::escpos : KasaBaskiKipi::surucu;
        dg.kes = sira == 1;
        calisma_ = calisma_.copyWith(dg);
        kes_->acikAyarla(calisma_.kes());
        kipGoster();
    });

    // 4. The paper.
    d->addSpacing(6);
    d->addWidget(etiket(QStringLiteral("Kağıt genişliği"), icerik));
    kagit_ = new KasaIkiliSecim(QStringLiteral("80 mm"), QStringLiteral("58 mm"), icerik);
    kagit_->setObjectName(QStringLiteral("kasa-ayar-kagit"));
    kagit_->seciliAyarla(calisma_.kagitMm() == 58 ? 1 : 0);
    d->addWidget(kagit_);
    connect(kagit_, &KasaIkiliSecim::secildi, this, [this](int sira) {
        KasaAyar::Degisiklik dg;
        dg.kagitMm = sira == 1 ? 58 : 80;
        calisma_ = calisma_.copyWith(dg);
    });

    // 5, 6. Cut and automatic printing.
    d->addSpacing(6);
    kes_ = anahtarSatiri(
        QStringLiteral("Fişten sonra kağıdı kes (ESC/POS)"),
        QStringLiteral("Sürücü zaten kesiyorsa kapatın. Sürücü kipinde kesme ayrı ham iş olarak gider."),
        calisma_.kes(), d, icerik);
    kes_->setObjectName(QStringLiteral("kasa-ayar-kes"));
    connect(kes_, &KasaAnahtar::degisti, this, [this](bool acik) {
        KasaAyar::Degisiklik dg;
        dg.kes = acik;
        calisma_ = calisma_.copyWith(dg);
    });
    otomatik_ = anahtarSatiri(QStringLiteral("Satıştan sonra fişi otomatik yazdır"), QString(),
                              calisma_.otomatikYazdir(), d, icerik);
    otomatik_->setObjectName(QStringLiteral("kasa-ayar-otomatik"));
    connect(otomatik_, &KasaAnahtar::degisti, this, [this](bool acik) {
        KasaAyar::Degisiklik dg;
        dg.otomatikYazdir = acik;
        calisma_ = calisma_.copyWith(dg);
    });

    // 7. The theme, saved at once.
    d->addSpacing(6);
    d->addWidget(etiket(QStringLiteral("Satış ekranı teması"), icerik));
    tema_ = new KasaIkiliSecim(QStringLiteral("Açık"), QStringLiteral("Koyu"), icerik);
    tema_->setObjectName(QStringLiteral("kasa-ayar-tema"));
    tema_->seciliAyarla(calisma_.koyuTema() ? 1 : 0);
    d->addWidget(tema_);
    connect(tema_, &KasaIkiliSecim::secildi, this, [this](int sira) {
        KasaAyar::Degisiklik dg;
        dg.koyuTema = sira == 1;
        calisma_ = calisma_.copyWith(dg);
        kasaAyarProvider(oturum_).temaSec(sira == 1);
    });

    // 8. Scan sounds.
    d->addSpacing(6);
    ses_ = anahtarSatiri(QStringLiteral("Okutma sesleri"), QString(), calisma_.ses(), d, icerik);
    ses_->setObjectName(QStringLiteral("kasa-ayar-ses"));
    connect(ses_, &KasaAnahtar::degisti, this, [this](bool acik) {
        KasaAyar::Degisiklik dg;
        dg.ses = acik;
        calisma_ = calisma_.copyWith(dg);
    });

    // 9. Idle lock. A stored value the list lacks shows as 5 yet stays until one is picked.
    d->addSpacing(6);
    d->addWidget(etiket(QStringLiteral("Boşta kalınca kilitle"), icerik));
    QList<DpxSecenek<int>> dakikalar;
    for (const int dk : kBostaDakikalari)
        dakikalar.append(
            {dk, dk == 0 ? QStringLiteral("Kapalı") : QString::number(dk) + QStringLiteral(" dakika")});
    const int gosterilen = kBostaDakikalari.contains(calisma_.bostaKilitDk()) ? calisma_.bostaKilitDk() : 5;
    bosta_ = new DpxSecici<int>(
        gosterilen, dakikalar,
        [this](const int &dk) {
            KasaAyar::Degisiklik dg;
            dg.bostaKilitDk = dk;
            calisma_ = calisma_.copyWith(dg);
        },
        icerik);
    bosta_->setObjectName(QStringLiteral("kasa-ayar-bosta"));
    d->addWidget(bosta_);

    d->addSpacing(12);
    test_ = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Test fişi yazdır"),
                                       .simge = kYazici,
                                       .eylem =
                                           [this] {
                                               testYazdir();
                                           }},
                         icerik);
    test_->setObjectName(QStringLiteral("kasa-ayar-test"));
    d->addWidget(test_, 0, Qt::AlignLeft);
    d->addStretch(1);

    vazgec_ = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Vazgeç"), .eylem = [this] {
                                             dpxDiyalogKapat(this);
                                         }});
    vazgec_->setObjectName(QStringLiteral("kasa-ayar-vazgec"));
    kaydetDugme_ = new DpxDugme(
        DpxDugmeAyari{.etiket = QStringLiteral("Kaydet"), .simge = kOnay, .birincil = true, .eylem = [this] {
                          kaydet();
                      }});
    kaydetDugme_->setObjectName(QStringLiteral("kasa-ayar-kaydet"));
    kipGoster();
}

void KasaAyarPenceresi::kasalariKur() {
    kasa_->clear();
    for (const KasaTanim &k : kasalar_)
        kasa_->addItem(k.ad, QVariant::fromValue(k.id));
    const int sira = kasa_->findData(QVariant::fromValue(calisma_.kasaId(firma_)));
    kasa_->setCurrentIndex(calisma_.kasaId(firma_) > 0 ? sira : -1);
    kasaSatiri_->setVisible(kasalar_.size() >= 2);
}

void KasaAyarPenceresi::kipGoster() {
    kipNotu_->setText(kipNotu(calisma_.kip()));
}

QCoro::Task<> KasaAyarPenceresi::kaydet() {
    QPointer<KasaAyarPenceresi> ben(this);
    KasaAyarNotifier &ayar = kasaAyarProvider(oturum_);
    KasaAyar kopya = calisma_;
    co_await ayar.kaydet(std::move(kopya));
    if (ben)
        dpxDiyalogKapat(ben, true);
}

QCoro::Task<> KasaAyarPenceresi::testYazdir() {
    if (testSuruyor_)
        co_return;
    testSuruyor_ = true;
    test_->setEnabled(false);
    test_->setEtiket(QStringLiteral("Gönderiliyor…"));
    QPointer<KasaAyarPenceresi> ben(this);
    KasaFis fis = ksTestFisi(calisma_);
    std::optional<KasaAyar> ayar = calisma_;
    const KsBaskiSonucu sonuc = co_await ksFisYazdir(oturum_, std::move(fis), std::move(ayar));
    if (!ben)
        co_return;
    testSuruyor_ = false;
    test_->setEnabled(true);
    test_->setEtiket(QStringLiteral("Test fişi yazdır"));
    if (sonuc.hata)
        dpxBildirim(this, QStringLiteral("Test fişi basılamadı"),
                    DpxBildirimAyari{.alt = *sonuc.hata, .hata = true});
    else
        dpxBildirim(this, QStringLiteral("Test fişi gönderildi"),
                    DpxBildirimAyari{.alt = sonuc.uyari.value_or(QString()), .hata = false});
}

KasaFis ksTestFisi(const KasaAyar &ayar) {
    KasaFis fis;
    fis.tur = QStringLiteral("satis");
    fis.baslik = QStringLiteral("Tarvix test fişi");
    fis.ustSatirlar = {QStringLiteral("Türkçe: ÇĞİÖŞÜ çğıöşü")};
    fis.tarih = QDateTime::currentDateTime().toString(Qt::ISODate);
    fis.kalemler = {KasaFisKalemi{
        .ad = QStringLiteral("Deneme ürünü"), .miktar = 2, .birim = {}, .birimFiyat = 12.5, .tutar = 25.0}};
    fis.toplam = 25.0;
    fis.altSatirlar = {ayar.kip() == KasaBaskiKipi::escpos ? QStringLiteral("ESC/POS ham basım")
                                                           : QStringLiteral("Sürücü ile basım"),
                       QString::number(ayar.kagitMm()) + QStringLiteral(" mm")};
    return fis;
}

QCoro::Task<> ksAyarAc(QWidget *baglam, Kapsayici &oturum, QList<KasaTanim> kasalar) {
    auto *govde = new KasaAyarPenceresi(oturum, std::move(kasalar));
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Kasa ayarları (bu bilgisayar)");
    ayar.simge = kDisli;
    ayar.govde = govde;
    ayar.genislik = 520;
    ayar.yukseklik = 720;
    ayar.eylemler = {govde->vazgecDugmesi(), govde->kaydetDugmesi()};
    auto *pencere = new KsPencere(std::move(ayar));
    pencere->setObjectName(QStringLiteral("kasa-ayar-cercevesi"));
    DpxDiyalogAyari diyalog;
    co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
}

} // namespace tarvix
