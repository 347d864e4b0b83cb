#include "app/ekranlar/kafe/kafe_qr_paneli.h"

#include "app/ekranlar/kafe/kafe_hata_metni.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_qr_sigdir.h"
#include "app/ekranlar/kafe/kafe_z_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

// Named, not anonymous: the unity build joins this file with others.
namespace qrpanel {

constexpr Ikon kQr{0xF029};
constexpr Ikon kYenile{0xF2F1};
constexpr Ikon kKapat{0xF00D};
constexpr Ikon kFis{0xF543};
constexpr Ikon kZil{0xF0F3};
constexpr Ikon kSaat{0xF017};
constexpr Ikon kArti{0x2B};

QWidget *baslik(const QString &metin) {
    auto *y = new KfYazi(kfBuyukHarf(metin), dpxYazi(11.5, QFont::Bold), kfRenk(KfPalet::silik));
    y->harfAraligiAyarla(0.8);
    y->setContentsMargins(0, 8, 0, 2);
    return y;
}

// A card of the list: the tone's border of the given width on white or the tone's ground.
class Kart : public QWidget {
public:
    Kart(KfTon ton, qreal kalinlik, bool zeminli) : ton_(ton), kalinlik_(kalinlik), zeminli_(zeminli) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(QPen(kfRenk(ton_.kenar == kfTonNotr.kenar ? ton_.kenar : ton_.on), kalinlik_));
        r.setBrush(kfRenk(zeminli_ ? ton_.zemin : KfPalet::beyaz));
        const qreal y = kalinlik_ / 2;
        r.drawRoundedRect(QRectF(rect()).adjusted(y, y, -y, -y), 12, 12);
    }

private:
    KfTon ton_;
    qreal kalinlik_;
    bool zeminli_;
};

// A tappable text area.
class Dokunulur : public QWidget {
public:
    explicit Dokunulur(std::function<void()> eylem) : eylem_(std::move(eylem)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *) override {
        if (eylem_)
            eylem_();
    }

private:
    std::function<void()> eylem_;
};

QString masa(const QString &ad) {
    return ad.isEmpty() ? QStringLiteral("Masa") : ad;
}

QString tirnakli(const QString &metin) {
    return QStringLiteral("“") + metin + QStringLiteral("”");
}

} // namespace qrpanel

using namespace qrpanel;

int KafeQrPaneli::genislik(int posGenisligi) {
    return std::clamp(int(posGenisligi * 0.4), 340, 440);
}

KafeQrPaneli::KafeQrPaneli(Ortam ortam, QWidget *ust) : QWidget(ust), o_(std::move(ortam)) {
    setObjectName(QStringLiteral("kafe-qr-paneli"));
    if (!o_.saat)
        o_.saat = [] {
            return QDateTime::currentDateTime();
        };
    auto *d = dpxDikeyDuzen(this, 8, {14, 12, 14, 12});
    auto *ustW = new QWidget;
    ust_ = dpxDikeyDuzen(ustW);
    d->addWidget(ustW);
    auto *ic = new QWidget;
    liste_ = dpxDikeyDuzen(ic, 8, {0, 0, 6, 0});
    d->addWidget(kafe::kaydirilan(ic), 1);
    d->addWidget(
        kfEtiket(QStringLiteral("Yeni QR sipariş ve çağrıda bildirim kartı ve sipariş sesi çalar (Ayarlar › "
                                "Bildirim sesleri)."),
                 dpxYazi(11.5), KfPalet::silik));
    connect(&o_.qr, &KafeQrDenetleyici::degisti, this, [this] { ciz(); });
    ciz();
}

void KafeQrPaneli::paintEvent(QPaintEvent *) {
    QPainter r(this);
    r.fillRect(rect(), kfRenk(KfPalet::zemin));
    r.setPen(QPen(kfRenk(KfPalet::cizgi), 1));
    r.drawLine(0, 0, 0, height());
}

qint64 KafeQrPaneli::bekleme(const QDateTime &olusturma) const {
    return kafeQrBekleme(olusturma, o_.qr.durum().kuyruk.sunucuZamani, o_.saat(), o_.qr.yanitZamani());
}

void KafeQrPaneli::ciz() {
    const KafeQrDurumu &d = o_.qr.durum();
    const KafeQrKuyruk &k = d.kuyruk;
    QPointer<KafeQrPaneli> ben(this);
    kafe::bosalt(ust_);
    auto *bas = new QWidget;
    auto *bh = dpxYatayDuzen(bas, 8);
    bh->addWidget(new IkonEtiketi(kQr, 18, kfRenk(kfTonLacivert.on)));
    auto *t = new KfYazi(QStringLiteral("QR siparişleri · ") + QString::number(d.bekleyen()),
                         dpxYazi(15, QFont::Bold), kfRenk(KfPalet::murekkep));
    t->setObjectName(QStringLiteral("kafe-qr-panel-baslik"));
    // Whole: the mode badge beside it is the one that gives way (kafeQrSigdir).
    t->setMinimumWidth(t->sizeHint().width());
    bh->addWidget(t, 1);
    auto *mod = new KfRozet({.metin = QStringLiteral("Mod: ") + kafeQrModEtiketi(k.mod),
                             .ton = k.mod == KafeQrMod::kapali ? kfTonNotr : kfTonLacivert});
    mod->setObjectName(QStringLiteral("kafe-qr-mod"));
    bh->addWidget(kafeQrSigdir(mod), 0);
    bh->addWidget(new KfIkonDugme({.simge = kYenile, .ipucu = QStringLiteral("Yenile"), .eylem = [ben] {
                                       if (ben)
                                           ben->o_.qr.yenile();
                                   }}));
    auto *kapat = new KfIkonDugme({.simge = kKapat, .ipucu = QStringLiteral("Kapat"), .eylem = [ben] {
                                       if (ben)
                                           ben->o_.qr.panel(false);
                                   }});
    kapat->setObjectName(QStringLiteral("kafe-qr-panel-kapat"));
    bh->addWidget(kapat);
    ust_->addWidget(bas);
    if (!d.hata.isEmpty()) {
        auto *h = new kafe::ZBant(d.hata, kfTonTehlike);
        h->setObjectName(QStringLiteral("kafe-qr-hata"));
        ust_->addWidget(h);
    }
    if (!d.bilgi.isEmpty()) {
        auto *b = new kafe::ZBant(d.bilgi, kfTonBilgi);
        b->setObjectName(QStringLiteral("kafe-qr-bilgi"));
        ust_->addWidget(b);
    }

    // The cards stay for reuse; the rest of the list goes.
    while (QLayoutItem *oge = liste_->takeAt(0)) {
        if (QWidget *w = oge->widget()) {
            if (!w->property("kafeQrKart").toBool()) {
                w->hide();
                w->deleteLater();
            }
        }
        delete oge;
    }
    kullanilan_.clear();
    const KafeYetki yetki = o_.yetki ? o_.yetki() : KafeYetki{};
    const QString yetkiImzasi = QString::number(yetki.garson || yetki.kasiyer);
    if (!k.cagrilar.isEmpty()) {
        liste_->addWidget(baslik(QStringLiteral("Çağrılar")));
        for (const KafeQrCagri &c : k.cagrilar) {
            const bool islem = d.islemde.contains(-c.id);
            const QString imza = QStringList{c.tur,
                                             c.odemeEtiketi,
                                             c.not_,
                                             c.durum,
                                             c.masaAdi,
                                             c.salonAdi,
                                             c.goren,
                                             QString::number(bekleme(c.olusturma)),
                                             QString::number(islem),
                                             yetkiImzasi}
                                     .join(QChar(0x1F));
            liste_->addWidget(onbellekten(QStringLiteral("c") + QString::number(c.id), imza,
                                          [this, &c, islem] { return cagriKarti(c, islem); }));
        }
    }
    liste_->addWidget(baslik(QStringLiteral("Onay bekleyen")));
    const QList<KafeQrSiparis> bekleyenler = k.bekleyenler();
    if (bekleyenler.isEmpty()) {
        auto *bos =
            new kafe::ZBant(k.mod == KafeQrMod::kapali
                                ? QStringLiteral("QR sipariş bu işletmede kapalı; QR yalnız menü gösterir.")
                                : QStringLiteral("Onay bekleyen QR sipariş yok."),
                            kfTonNotr);
        bos->setObjectName(QStringLiteral("kafe-qr-bos"));
        liste_->addWidget(bos);
        const KafeYetki y = o_.yetki ? o_.yetki() : KafeYetki{};
        if (k.mod == KafeQrMod::kapali && y.qrYonetici) {
            auto *ayar = new KfDugme({.etiket = QStringLiteral("QR Ayarları"),
                                      .eylem =
                                          [ben] {
                                              if (ben && ben->o_.git)
                                                  ben->o_.git(QStringLiteral("/zelpa-kafem/qr-ayarlar"));
                                          },
                                      .tur = KfDugmeTuru::hayalet});
            ayar->setObjectName(QStringLiteral("kafe-qr-ayarlar"));
            liste_->addWidget(ayar, 0, Qt::AlignRight);
        }
    }
    for (const KafeQrSiparis &s : bekleyenler) {
        const bool islem = d.islemde.contains(s.id);
        QStringList parcalar{s.no,
                             s.masaAdi,
                             s.salonAdi,
                             QString::number(s.toplam, 'f', 2),
                             s.not_,
                             QString::number(bekleme(s.olusturma)),
                             QString::number(islem),
                             yetkiImzasi};
        for (const KafeQrKalem &kl : s.kalemler)
            parcalar << kl.ad << QString::number(kl.adet) << QString::number(kl.tutar, 'f', 2) << kl.secenek
                     << kl.not_;
        liste_->addWidget(onbellekten(QStringLiteral("s") + QString::number(s.id), parcalar.join(QChar(0x1F)),
                                      [this, &s, islem] { return siparisKarti(s, islem); }));
    }
    QList<KafeQrSiparis> verilen;
    for (const KafeQrSiparis &s : k.siparisler)
        if (!s.bekliyor())
            verilen << s;
    if (!verilen.isEmpty()) {
        liste_->addWidget(baslik(QStringLiteral("Son 3 saat")));
        auto *sonlar = new QWidget;
        sonlar->setObjectName(QStringLiteral("kafe-qr-son"));
        auto *sd = dpxDikeyDuzen(sonlar, 4);
        for (const KafeQrSiparis &s : verilen.mid(0, 30)) {
            auto *satir = new QWidget;
            auto *h = dpxYatayDuzen(satir, -1, {0, 2, 0, 2});
            h->addWidget(new KfYazi(s.no + QStringLiteral(" · ") + masa(s.masaAdi), dpxYazi(13),
                                    kfRenk(KfPalet::soluk)),
                         1);
            const bool red = s.durum == u"cancelled";
            h->addWidget(new KfRozet({.metin = red ? QStringLiteral("Reddedildi") : s.durumEtiket,
                                      .ton = red ? kfTonTehlike : kfTonBasari}));
            h->addWidget(new KfYazi(ksSayi(s.toplam) + QStringLiteral(" ₺"), dpxYazi(13, QFont::DemiBold),
                                    kfRenk(KfPalet::murekkep)));
            sd->addWidget(satir);
        }
        liste_->addWidget(sonlar);
    }
    liste_->addStretch(1);
    for (auto it = kartlar_.begin(); it != kartlar_.end();) {
        if (kullanilan_.contains(it.key())) {
            ++it;
            continue;
        }
        if (it->widget) {
            it->widget->hide();
            it->widget->deleteLater();
        }
        it = kartlar_.erase(it);
    }
}

QWidget *KafeQrPaneli::onbellekten(const QString &anahtar, const QString &imza,
                                   const std::function<QWidget *()> &kur) {
    kullanilan_.insert(anahtar);
    auto it = kartlar_.find(anahtar);
    if (it != kartlar_.end() && it->widget && it->imza == imza) {
        it->widget->show();
        return it->widget;
    }
    if (it != kartlar_.end() && it->widget) {
        it->widget->hide();
        it->widget->deleteLater();
    }
    QWidget *w = kur();
    w->setProperty("kafeQrKart", true);
    kartlar_.insert(anahtar, OnbellekKarti{imza, w});
    return w;
}

QWidget *KafeQrPaneli::cagriKarti(const KafeQrCagri &c, bool islem) {
    const bool acik = c.acik();
    auto *kart = new Kart(acik ? kfTonUyari : kfTonNotr, acik ? 1.5 : 1.0, acik);
    kart->setObjectName(QStringLiteral("kafe-qr-cagri-") + QString::number(c.id));
    auto *d = dpxYatayDuzen(kart, 10, {12, 10, 12, 10});
    d->addWidget(new IkonEtiketi(c.hesap() ? kFis : kZil, 18, kfRenk(acik ? kfTonUyari.on : KfPalet::silik)),
                 0, Qt::AlignTop);
    QPointer<KafeQrPaneli> ben(this);
    const qint64 masaId = c.masaId;
    auto *yazilar = new Dokunulur([ben, masaId] {
        if (ben && ben->o_.masayaGit)
            ben->o_.masayaGit(masaId);
    });
    auto *yd = dpxDikeyDuzen(yazilar, 2);
    // On two lines where the buttons beside it leave it short ("Bahçe 4 garson çağırdı").
    auto *baslik =
        kfEtiket(masa(c.masaAdi) + QLatin1Char(' ') +
                     (c.hesap() ? QStringLiteral("hesap istiyor") : QStringLiteral("garson çağırdı")),
                 dpxYazi(14, QFont::Bold), KfPalet::murekkep);
    baslik->setObjectName(QStringLiteral("kafe-qr-cagri-baslik-") + QString::number(c.id));
    yd->addWidget(baslik);
    QStringList parcalar;
    if (!c.odemeEtiketi.isEmpty())
        parcalar << c.odemeEtiketi;
    if (!c.salonAdi.isEmpty())
        parcalar << c.salonAdi;
    const qint64 dk = bekleme(c.olusturma);
    parcalar << (dk > 0 ? QString::number(dk) + QStringLiteral(" dk") : QStringLiteral("şimdi"));
    if (!acik && !c.goren.isEmpty())
        parcalar << QStringLiteral("gördü: ") + c.goren;
    yd->addWidget(kfEtiket(parcalar.join(QStringLiteral(" · ")), dpxYazi(12), KfPalet::soluk));
    if (!c.not_.isEmpty())
        yd->addWidget(kfEtiket(tirnakli(c.not_), dpxYazi(12.5), KfPalet::murekkep));
    d->addWidget(yazilar, 1);
    const KafeYetki y = o_.yetki ? o_.yetki() : KafeYetki{};
    if (y.garson || y.kasiyer) {
        const KafeQrCagri cagri = c;
        if (acik) {
            auto *gordum =
                new KfDugme({.etiket = QStringLiteral("Gördüm"),
                             .eylem = islem ? std::function<void()>() : std::function<void()>([ben, cagri] {
                                 if (ben)
                                     ben->cagri(cagri, false);
                             }),
                             .tur = KfDugmeTuru::ikincil,
                             .yukseklik = 36});
            gordum->setObjectName(QStringLiteral("kafe-qr-gordum-") + QString::number(c.id));
            d->addWidget(gordum, 0, Qt::AlignVCenter);
        }
        auto *kapat =
            new KfDugme({.etiket = QStringLiteral("Kapat"),
                         .eylem = islem ? std::function<void()>() : std::function<void()>([ben, cagri] {
                             if (ben)
                                 ben->cagri(cagri, true);
                         }),
                         .tur = KfDugmeTuru::hayalet,
                         .yukseklik = 36});
        kapat->setObjectName(QStringLiteral("kafe-qr-cagri-kapat-") + QString::number(c.id));
        d->addWidget(kapat, 0, Qt::AlignVCenter);
    }
    return kart;
}

QWidget *KafeQrPaneli::siparisKarti(const KafeQrSiparis &s, bool islem) {
    const qint64 dk = bekleme(s.olusturma);
    const bool gec = dk >= 3;
    const KfTon ton = gec ? kfTonUyari : kfTonLacivert;
    auto *kart = new Kart(ton, gec ? 2.0 : 1.5, false);
    kart->setObjectName(QStringLiteral("kafe-qr-siparis-") + QString::number(s.id));
    auto *d = dpxDikeyDuzen(kart, 6, {12, 10, 12, 10});
    QPointer<KafeQrPaneli> ben(this);
    const qint64 masaId = s.masaId;
    auto *ust = new Dokunulur([ben, masaId] {
        if (ben && ben->o_.masayaGit)
            ben->o_.masayaGit(masaId);
    });
    auto *uh = dpxYatayDuzen(ust);
    uh->addWidget(new KfYazi(masa(s.masaAdi) + QStringLiteral(" · ") + s.no, dpxYazi(14, QFont::Bold),
                             kfRenk(KfPalet::murekkep)),
                  1);
    auto *zaman = new KfRozet(
        {.metin = dk > 0 ? QString::number(dk) + QStringLiteral(" dk önce") : QStringLiteral("şimdi"),
         .ton = ton,
         .simge = kSaat});
    zaman->setObjectName(QStringLiteral("kafe-qr-bekleme-") + QString::number(s.id));
    zaman->setProperty("gec", gec);
    uh->addWidget(kafeQrSigdir(zaman));
    d->addWidget(ust);
    if (!s.salonAdi.isEmpty())
        d->addWidget(new KfYazi(s.salonAdi, dpxYazi(12), kfRenk(KfPalet::silik)));
    for (const KafeQrKalem &k : s.kalemler) {
        auto *satir = new QWidget;
        auto *h = dpxYatayDuzen(satir, 6);
        auto *adet = new KfYazi(QString::number(k.adet) + QStringLiteral("×"), dpxYazi(13, QFont::Bold),
                                kfRenk(KfPalet::murekkep));
        adet->setFixedWidth(30);
        h->addWidget(adet, 0, Qt::AlignTop);
        auto *ad = new QVBoxLayout;
        ad->setSpacing(0);
        ad->addWidget(new KfYazi(k.ad, dpxYazi(13), kfRenk(KfPalet::murekkep)));
        QStringList alt;
        if (!k.secenek.isEmpty())
            alt << k.secenek;
        if (!k.not_.isEmpty())
            alt << tirnakli(k.not_);
        if (!alt.isEmpty())
            ad->addWidget(kfEtiket(alt.join(QStringLiteral(" · ")), dpxYazi(11.5), KfPalet::soluk));
        h->addLayout(ad, 1);
        h->addWidget(
            new KfYazi(ksSayi(k.tutar) + QStringLiteral(" ₺"), dpxYazi(13), kfRenk(KfPalet::murekkep)), 0,
            Qt::AlignTop);
        d->addWidget(satir);
    }
    if (!s.not_.isEmpty())
        d->addWidget(new kafe::ZBant(QStringLiteral("Not: ") + s.not_, kfTonLacivert));
    const KafeYetki y = o_.yetki ? o_.yetki() : KafeYetki{};
    if (!(y.garson || y.kasiyer)) {
        d->addWidget(kfEtiket(QStringLiteral("Onay için garson ya da kasiyer yetkisi gerekir."), dpxYazi(12),
                              KfPalet::silik));
        return kart;
    }
    const KafeQrSiparis siparis = s;
    auto *eylemler = new QHBoxLayout;
    eylemler->setSpacing(8);
    auto *reddet =
        new KfDugme({.etiket = QStringLiteral("Reddet"),
                     .eylem = islem ? std::function<void()>()
                                    : std::function<void()>(kfBagli(ben, &KafeQrPaneli::reddet, siparis)),
                     .tur = KfDugmeTuru::ikincil,
                     .ipucu = QStringLiteral("Siparişi reddet (sebep müşteriye gösterilir)")});
    reddet->setObjectName(QStringLiteral("kafe-qr-reddet-") + QString::number(s.id));
    eylemler->addWidget(reddet);
    auto *ekle =
        new KfIkonDugme({.simge = kArti,
                         .ipucu = QStringLiteral("Adisyona ekle, mutfağa gönderme"),
                         .eylem = islem ? std::function<void()>() : std::function<void()>([ben, siparis] {
                             if (ben)
                                 ben->onayla(siparis, false);
                         }),
                         .kenarli = true});
    ekle->setObjectName(QStringLiteral("kafe-qr-ekle-") + QString::number(s.id));
    eylemler->addWidget(ekle);
    auto *onay = new KfDugme({.etiket = QStringLiteral("Onayla · ") + kfPara(s.toplam),
                              .eylem =
                                  [ben, siparis] {
                                      if (ben)
                                          ben->onayla(siparis, true);
                                  },
                              .mesgul = islem,
                              .tamGenislik = true,
                              .ipucu = QStringLiteral("Onayla ve mutfağa gönder")});
    onay->setObjectName(QStringLiteral("kafe-qr-onayla-") + QString::number(s.id));
    eylemler->addWidget(onay, 1);
    d->addLayout(eylemler);
    return kart;
}

QCoro::Task<> KafeQrPaneli::onayla(KafeQrSiparis siparis, bool mutfaga) {
    QPointer<KafeQrPaneli> ben(this);
    KafeQrDenetleyici *qr = &o_.qr;
    std::optional<KafeAdisyonVeFisler> sonuc;
    std::exception_ptr hata;
    try {
        sonuc = co_await qr->onayla(siparis, mutfaga);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || !isVisible())
        co_return;
    if (hata) {
        if (o_.bildirim)
            o_.bildirim(this, kfHataMetni(hata), QString(), true);
        co_return;
    }
    if (!sonuc)
        co_return;
    if (o_.bildirim)
        o_.bildirim(this,
                    masa(siparis.masaAdi) + (mutfaga ? QStringLiteral(": QR sipariş mutfağa gönderildi.")
                                                     : QStringLiteral(": QR sipariş adisyona eklendi.")),
                    mutfaga ? QString() : QStringLiteral("Mutfağa göndermeyi unutmayın."), false);
    if (o_.masayaGit)
        o_.masayaGit(siparis.masaId);
}

QCoro::Task<> KafeQrPaneli::reddet(KafeQrSiparis siparis) {
    if (!o_.sebep)
        co_return;
    QPointer<KafeQrPaneli> ben(this);
    const QString baslik =
        siparis.no + QStringLiteral(" · ") + masa(siparis.masaAdi) + QStringLiteral(" — reddet");
    const QStringList hazir{QStringLiteral("Ürün tükendi"), QStringLiteral("Mutfak kapandı"),
                            QStringLiteral("Lütfen garsona seslenin")};
    const QString alt = QStringLiteral("Müşteri bu nedeni telefonunda görür.");
    const QString onay = QStringLiteral("Reddet");
    const std::optional<QString> sebep = co_await o_.sebep(this, baslik, hazir, alt, onay);
    if (!ben || !sebep || sebep->trimmed().size() < 3 || !isVisible())
        co_return;
    KafeQrDenetleyici *qr = &o_.qr;
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(qr->reddet(siparis, sebep->trimmed()));
    const auto [hata] = co_await std::move(gorev);
    if (hata && ben && ben->isVisible() && ben->o_.bildirim)
        ben->o_.bildirim(ben, kfHataMetni(hata), QString(), true);
}

QCoro::Task<> KafeQrPaneli::cagri(KafeQrCagri cagri, bool kapat) {
    QPointer<KafeQrPaneli> ben(this);
    KafeQrDenetleyici *qr = &o_.qr;
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(qr->cagri(cagri, kapat));
    const auto [hata] = co_await std::move(gorev);
    if (hata && ben && ben->isVisible() && ben->o_.bildirim)
        ben->o_.bildirim(ben, kfHataMetni(hata), QString(), true);
}

} // namespace tarvix
